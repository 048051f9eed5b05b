// The command line's texts for the user: the usage and the reasons an argument is refused (GBK).
#include "core/convert.h"
#include "ui/command_line.h"

namespace ui {
namespace {

// One usage line: the option in the spelling of the system, then what it does.
void AddLine(core::Text& usage, bool windows, std::string_view shortName, std::string_view longName,
             std::string_view value, std::string_view what) {
    core::Text line = "  ";
    if (windows) {
        line += "/";
        line += longName;
        if (!shortName.empty()) line += core::JoinTexts({" /", shortName});
    } else {
        if (!shortName.empty()) line += core::JoinTexts({"-", shortName, ", "});
        line += core::JoinTexts({"--", longName});
    }
    if (!value.empty()) line += core::JoinTexts({" ", value});
    if (line.size() < 28) line.resize(28, ' ');
    usage += core::JoinTexts({line, " ", what, "\n"});
}

}  // namespace

core::Text CommandLineUsage(bool windows) {
    core::Text usage = "用法：HezhouTimer [选项]\n不带选项时照常打开窗口。选项可按任意顺序给出";
    usage += windows ? "，/x、-x 与 --x 写法相同。\n" : "。\n";
    usage += "时间（给出时间即按下“启动”）：\n";
    AddLine(usage, windows, "", "at", "\"YYYY-MM-DD HH:MM:SS\"", "定时任务：在这一时刻执行（今年或明年）");
    AddLine(usage, windows, "t", "in", "H:MM:SS|秒数", "倒计时任务：在这段时间后执行");
    usage += "任务（不给时保持窗口默认的“关闭计算机”）：\n";
    AddLine(usage, windows, "s", "shutdown", "", "关闭计算机");
    AddLine(usage, windows, "r", "restart", "", "重启计算机");
    AddLine(usage, windows, "l", "logoff", "", "注销计算机");
    AddLine(usage, windows, "", "run", "路径", "运行文件");
    AddLine(usage, windows, "", "message", "", "只弹出信息");
    usage += "其他：\n";
    AddLine(usage, windows, "c", "text", "文字", "勾选“弹出信息框”，信息框内容为这段文字");
    AddLine(usage, windows, "", "warn", "N", "任务执行前提示，提前 N 秒（1 到 60）");
    AddLine(usage, windows, "", "no-warn", "", "任务执行前不提示");
    AddLine(usage, windows, "", "minimized", "", "主窗口启动时最小化");
    AddLine(usage, windows, "a", "cancel", "", "中止本会话中所有运行中的本程序的定时任务");
    AddLine(usage, windows, windows ? "?" : "h", "help", "", "显示本说明");
    usage += "退出码：0 成功；1 --cancel 没有可中止的任务；2 参数有误。\n";
    return usage;
}

core::Text CommandErrorReason(CommandError error, const CommandLineRules& rules) {
    switch (error) {
        case CommandError::None:
            return {};
        case CommandError::UnknownOption:
            return "不是本程序的选项。";
        case CommandError::UnexpectedValue:
            return "不属于任何选项。";
        case CommandError::MissingValue:
            return "缺少这个选项的值。";
        case CommandError::UnreadableValue:
            return "含有本程序无法显示的字符。";
        case CommandError::BadMoment:
            return "时刻应写作“YYYY-MM-DD HH:MM:SS”，并且是一个存在的日期和时间。";
        case CommandError::MomentOutOfRange:
            return core::JoinTexts({"年份不在年份列表中，只能是", core::IntToText(rules.firstYear), "年或",
                                    core::IntToText(rules.firstYear + 1), "年。"});
        case CommandError::BadCountdown:
            return "倒计时应写作“H:MM:SS”（分、秒各两位，小于60）或秒数。";
        case CommandError::CountdownTooShort:
            return "倒计时至少为1秒。";
        case CommandError::CountdownTooLong:
            return core::JoinTexts({"倒计时最多为", core::IntToText(kMaxCountdownHours), ":59:59。"});
        case CommandError::BadWarning:
            return "提醒时间应为1到60的整数秒。";
        case CommandError::TwoTimes:
            return "只能给出一个时间（定时或倒计时）。";
        case CommandError::TwoTasks:
            return "只能给出一个任务。";
        case CommandError::Repeated:
            return "与前面的选项重复或矛盾。";
        case CommandError::CancelWithOthers:
            return "中止任务时不能带其他选项。";
        case CommandError::NotApplied:
            return "窗口未能按参数设置（例如年份列表已换成下一年）。";
    }
    return {};
}

core::Text CommandErrorText(const CommandLine& parsed, std::span<const CommandArgument> shown,
                            const CommandLineRules& rules) {
    core::Text text = "参数有误：";
    if (parsed.argument < shown.size()) {
        text += shown[parsed.argument].text;
        if (parsed.withValue && parsed.argument + 1 < shown.size())
            text += core::JoinTexts({" ", shown[parsed.argument + 1].text});
    }
    return core::JoinTexts({text, "\n", CommandErrorReason(parsed.error, rules), "\n\n",
                            CommandLineUsage(rules.windowsSpellings)});
}

}  // namespace ui

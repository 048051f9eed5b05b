// The command line's texts for the user: the usage and the reasons an argument is refused (GBK).
#include <iterator>

#include "core/convert.h"
#include "ui/command_line.h"

namespace ui {
namespace {

// The usage after its first words ("用法：" and the program's name), with its option prefixes left open:
// \1 before a long name, \2 before a one-letter name; \3 stands for where --cancel looks for instances.
constexpr char kUsage[] =
    " [选项]\n"
    "不带选项时照常打开窗口。选项可按任意顺序给出。\n"
    "时间（给出时间即按下“启动”）：\n"
    "  \1at \"YYYY-MM-DD HH:MM:SS\"　定时任务，在这一时刻执行（今年或明年，尚未到来）\n"
    "  \1in, \2t H:MM:SS 或秒数　倒计时任务，在这段时间后执行\n"
    "任务（给出时间时必须给出；只给任务时仅填好窗口，不启动）：\n"
    "  \1shutdown, \2s　关闭计算机\n"
    "  \1restart, \2r　重启计算机\n"
    "  \1logoff, \2l　注销计算机\n"
    "  \1run 路径　运行文件（须是存在的可执行文件；相对路径从当前文件夹算起）\n"
    "  \1message　只弹出信息\n"
    "其他：\n"
    "  \1text, \2c 文字　勾选“弹出信息框”，内容为这段文字\n"
    "  \1warn N　任务执行前提示，提前 N 秒（1 到 60）\n"
    "  \1no-warn　任务执行前不提示\n"
    "  \1minimized　主窗口启动时最小化\n"
    "  \1cancel, \2a　中止\3本程序的所有待执行任务（已在执行的任务不能中止）\n"
    "  \1help, \2h　显示本说明\n"
    "退出码：0 已按参数打开窗口、已中止任务或显示本说明；1 \1cancel "
    "没有中止任何任务（原因写在标准错误上）；\n"
    "2 参数被拒绝，什么也没有做。\n";

// Indexed by CommandError.
constexpr const char* kReasons[] = {
    "",
    "不是本程序的选项。",
    "不属于任何选项。",
    "缺少这个选项的值。",
    "含有本程序无法显示的字符。",
    "时刻应写作“YYYY-MM-DD HH:MM:SS”，并且是一个存在的日期和时间。",
    "年份不在年份列表中，只能是今年或明年。",
    "倒计时应写作“H:MM:SS”（分、秒各两位，小于60）或秒数。",
    "倒计时至少为1秒。",
    "倒计时最多为9999:59:59。",
    "提醒时间应为1到60的整数秒。",
    "只能给出一个时间（定时或倒计时）。",
    "只能给出一个任务。",
    "与前面的选项重复或矛盾。",
    "中止任务时不能带其他选项。",
    "给出时间时必须同时给出任务（关机、重启、注销、运行文件或只弹出信息）。",
    "这一时刻已经过去。",
    "这一时刻离现在太近，程序启动完成前就会过去（至少要在3秒以后）。",
    "本地时间中没有这一时刻（时钟拨快时跳过的时间）。",
    "要运行的文件路径为空。",
    "路径中不能有换行。",
    "没有这个文件。",
    "这是文件夹，不是文件。",
    "这个文件不能执行（没有执行权限或无法访问）。",
    "这个文件不是程序，也不是批处理文件（.bat、.cmd），不能运行。",
    "批处理文件的路径中有“%”，命令解释器会把它当作变量读，不能运行。",
    "路径长达260个字符或更长，无法运行。",
    "窗口未能按参数设置（例如年份列表已换成下一年）。",
};
static_assert(std::size(kReasons) == static_cast<size_t>(CommandError::NotApplied) + 1);
static_assert(kMaxCountdownHours == 9999);
static_assert(kStartupLeadSeconds == 3);

}  // namespace

core::Text CommandLineUsage(const CommandLineRules& rules) {
    const bool windows = rules.windowsSpellings;
    core::Text usage = core::JoinTexts({"用法：", rules.programName});
    for (const char* c = kUsage; *c != '\0'; ++c) {
        if (*c == '\3') {
            usage += windows ? "本会话中" : "用户会话总线上";
            continue;
        }
        const bool prefix = *c == '\1' || *c == '\2';
        if (*c == '\1' && !windows) usage += '-';
        usage += !prefix ? *c : windows ? '/' : '-';
    }
    return core::JoinTexts({usage, windows ? "/x、-x 与 --x 写法相同，字母不分大小写。\n" : ""});
}

std::string_view CommandErrorReason(CommandError error) {
    return kReasons[static_cast<size_t>(error)];
}

core::Text CommandErrorText(const CommandLine& parsed, std::span<const CommandArgument> shown,
                            const CommandLineRules& rules) {
    std::string_view argument;
    std::string_view value;
    if (parsed.argument < shown.size()) argument = shown[parsed.argument].text;
    const bool withValue = parsed.withValue && parsed.argument + 1 < shown.size();
    if (withValue) value = shown[parsed.argument + 1].text;
    // An empty value is shown as the two quotes that give one.
    if (withValue && value.empty()) value = "\"\"";
    return core::JoinTexts({"参数有误：", argument, value.empty() ? "" : " ", value, "\n",
                            CommandErrorReason(parsed.error), "\n\n", CommandLineUsage(rules)});
}

}  // namespace ui

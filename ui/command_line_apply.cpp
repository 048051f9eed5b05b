// The command line's request carried out as the user's clicks, choices and typing.
#include "ui/command_line_apply.h"

#include "core/convert.h"

namespace ui {
namespace {

using model::ControlId;
using C = ControlId;

constexpr ControlId kTaskButtons[] = {C::单选框_关闭计算机, C::单选框_注销计算机, C::单选框_重启计算机,
                                      C::单选框_运行文件, C::单选框1};

ControlId TaskButton(CommandTask task) {
    switch (task) {
        case CommandTask::None:
            return C::None;
        case CommandTask::ShutDown:
            return C::单选框_关闭计算机;
        case CommandTask::Restart:
            return C::单选框_重启计算机;
        case CommandTask::LogOff:
            return C::单选框_注销计算机;
        case CommandTask::Run:
            return C::单选框_运行文件;
        case CommandTask::Message:
            return C::单选框1;
    }
    return C::None;
}

ControlId CheckedTask(const model::Controls& controls) {
    for (ControlId id : kTaskButtons) {
        if (controls.Checked(id)) return id;
    }
    return C::None;
}

class Steps {
  public:
    Steps(model::UserInput& input, const model::Controls& controls) : input_(input), controls_(controls) {}

    bool ok() const { return ok_; }
    void Click(ControlId id) { ok_ = ok_ && input_.Click(id); }
    void Type(ControlId id, std::string_view text) { ok_ = ok_ && input_.Type(id, text); }
    void DropFiles(std::string_view text) { ok_ = ok_ && input_.DropFiles(text); }
    // Chooses item `index` and checks that the list then shows `expected`: the date lists are filled
    // from the clock at start-up, so an index means the item only when the text says so.
    void Choose(ControlId list, int32_t index, std::string_view expected) {
        ok_ = ok_ && input_.Choose(list, index) && controls_.GetText(list) == expected;
    }
    void Choose(ControlId list, int32_t index, int32_t number, std::string_view unit) {
        Choose(list, index, core::JoinTexts({core::IntToText(number), unit}));
    }
    void Fail() { ok_ = false; }

  private:
    model::UserInput& input_;
    const model::Controls& controls_;
    bool ok_ = true;
};

// The year list holds this year and the next: the first item's number says which index is which. The
// month comes before the day, as a user must take them: choosing a month rebuilds the day list for
// the year and month shown.
void ChooseMoment(Steps& steps, model::UserInput& input, const model::Controls& controls,
                  const CommandRequest& r) {
    steps.Click(C::单选框_定时);
    if (!steps.ok() || !input.Choose(C::组合框_年, 0)) return steps.Fail();
    const int32_t firstYear = core::TextToInt(controls.GetText(C::组合框_年));
    steps.Choose(C::组合框_年, r.year - firstYear, r.year, "年");
    steps.Choose(C::组合框_月, r.month - 1, r.month, "月");
    steps.Choose(C::组合框_日, r.day - 1, r.day, "日");
    steps.Choose(C::组合框_时, r.hour, r.hour, "时");
    steps.Choose(C::组合框_分, r.minute, r.minute, "分");
    steps.Choose(C::组合框_秒, r.second, r.second, "秒");
}

}  // namespace

CommandError ApplyCommandRequest(const CommandRequest& r, model::UserInput& input,
                                 const model::Controls& controls) {
    Steps steps(input, controls);
    if (r.time == CommandTime::At) ChooseMoment(steps, input, controls, r);
    if (r.time == CommandTime::In) {
        steps.Click(C::单选框_倒计时);
        steps.Type(C::编辑框_时, core::IntToText(r.hours));
        steps.Type(C::编辑框_分, core::IntToText(r.minutes));
        steps.Type(C::编辑框_秒, core::IntToText(r.seconds));
    }
    // The check box can be ticked only while 只弹出信息 or 运行文件 is chosen: for another task the user
    // passes through 只弹出信息 and comes back, and the box stays ticked (disabled) with its text.
    if (r.hasText) {
        const ControlId before = CheckedTask(controls);
        if (controls.Disabled(C::选择框_弹出信息框)) steps.Click(C::单选框1);
        if (!controls.Checked(C::选择框_弹出信息框)) steps.Click(C::选择框_弹出信息框);
        steps.Type(C::编辑框_自定义信息框内容, r.text);
        if (r.task == CommandTask::None && before != C::None && before != CheckedTask(controls))
            steps.Click(before);
    }
    if (r.task != CommandTask::None) steps.Click(TaskButton(r.task));
    // The path box takes no typing: a path reaches it as a dropped file does.
    if (r.task == CommandTask::Run) steps.DropFiles(r.path);
    if (r.warning == CommandWarning::Warn) {
        steps.Choose(C::组合框_是否提示, 0, "是");
        steps.Choose(C::组合框_倒计时提示, 60 - r.warnSeconds, r.warnSeconds, "秒");
        steps.Click(C::按钮_倒计时提示设置);
    }
    if (r.warning == CommandWarning::NoWarn) steps.Choose(C::组合框_是否提示, 1, "否");
    if (r.time != CommandTime::None) steps.Click(C::按钮_启动);
    return steps.ok() ? CommandError::None : CommandError::NotApplied;
}

}  // namespace ui

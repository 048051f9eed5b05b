// The command line's request carried out as the user's clicks, choices and typing.
#include "ui/command_line_apply.h"

#include "core/convert.h"
#include "scheduler/program_variables.h"

namespace ui {
namespace {

using model::ControlId;
using C = ControlId;

// In the order of CommandTask, from ShutDown.
constexpr ControlId kTaskButtons[] = {C::单选框_关闭计算机, C::单选框_重启计算机, C::单选框_注销计算机,
                                      C::单选框_运行文件, C::单选框1};

ControlId CheckedTask(const model::Controls& controls) {
    for (ControlId id : kTaskButtons) {
        if (controls.Checked(id)) return id;
    }
    return C::None;
}

class Steps {
  public:
    explicit Steps(model::UserInput& input) : input_(input) {}

    bool ok() const { return ok_; }
    void Click(ControlId id) { ok_ = ok_ && input_.Click(id); }
    void Type(ControlId id, std::string_view text) { ok_ = ok_ && input_.Type(id, text); }
    void DropFiles(std::string_view text) { ok_ = ok_ && input_.DropFiles(text); }
    void Choose(ControlId list, int32_t index) { ok_ = ok_ && input_.Choose(list, index); }
    void Fail() { ok_ = false; }

  private:
    model::UserInput& input_;
    bool ok_ = true;
};

// A list and the index to choose, or a countdown box and the number to type.
struct ControlValue {
    ControlId id;
    int32_t value;
};

// The year list holds this year and the next, filled from the clock at start-up: the first item's
// number says which index is the year, and the list must then show it. The month comes before the
// day, as a user must take them: choosing a month rebuilds the day list for the year and month
// shown. The other lists hold fixed items, and the parser let through only days that exist.
void ChooseMoment(Steps& steps, model::UserInput& input, const model::Controls& controls,
                  const CommandRequest& r) {
    steps.Click(C::单选框_定时);
    if (!steps.ok() || !input.Choose(C::组合框_年, 0)) return steps.Fail();
    steps.Choose(C::组合框_年, r.year - core::TextToInt(controls.GetText(C::组合框_年)));
    if (core::TextToInt(controls.GetText(C::组合框_年)) != r.year) steps.Fail();
    const ControlValue lists[] = {{C::组合框_月, r.month - 1},
                                  {C::组合框_日, r.day - 1},
                                  {C::组合框_时, r.hour},
                                  {C::组合框_分, r.minute},
                                  {C::组合框_秒, r.second}};
    for (const ControlValue& list : lists) steps.Choose(list.id, list.value);
}

}  // namespace

CommandError ApplyCommandRequest(const CommandRequest& r, model::UserInput& input,
                                 const model::Controls& controls, bool start) {
    Steps steps(input);
    if (r.time == CommandTime::At) ChooseMoment(steps, input, controls, r);
    if (r.time == CommandTime::In) {
        steps.Click(C::单选框_倒计时);
        const ControlValue boxes[] = {
            {C::编辑框_时, r.hours}, {C::编辑框_分, r.minutes}, {C::编辑框_秒, r.seconds}};
        for (const ControlValue& box : boxes) steps.Type(box.id, core::IntToText(box.value));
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
    if (r.task != CommandTask::None) steps.Click(kTaskButtons[static_cast<int>(r.task) - 1]);
    // The path box takes no typing: a path reaches it as a dropped file does.
    if (r.task == CommandTask::Run) steps.DropFiles(r.path);
    if (r.warning == CommandWarning::Warn) {
        steps.Choose(C::组合框_是否提示, 0);  // 是
        steps.Choose(C::组合框_倒计时提示,
                     scheduler::ItemOfWarningLead(r.warnSeconds));  // "60秒" down to "1秒"
        steps.Click(C::按钮_倒计时提示设置);
    }
    if (r.warning == CommandWarning::NoWarn) steps.Choose(C::组合框_是否提示, 1);  // 否
    if (r.time != CommandTime::None && start) steps.Click(C::按钮_启动);
    return steps.ok() ? CommandError::None : CommandError::NotApplied;
}

}  // namespace ui

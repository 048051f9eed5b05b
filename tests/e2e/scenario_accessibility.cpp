// What a screen reader gets from the running program, read from this process as an assistive
// technology does: the controls' accessible names and roles (MSAA), and the live-region signals of a
// countdown (a WinEvent hook).
#include <ole2.h>
#include <oleacc.h>

#include <string>
#include <vector>

#include "tests/e2e/e2e.h"
#include "tests/helpers/accessible_client.h"

namespace e2e {
namespace {

using accessible_client::ClientObject;
using accessible_client::ReadName;
using accessible_client::RoleOf;
using accessible_client::Self;
using accessible_client::StandardRole;

// EVENT_OBJECT_LIVEREGIONCHANGED (declared by the headers only for Windows 8 and later).
constexpr DWORD kLiveRegionChanged = 0x8019;

// COM for this thread, as any assistive technology has it.
class ComScope {
  public:
    ComScope() : ok_(SUCCEEDED(OleInitialize(nullptr))) {}
    ~ComScope() {
        if (ok_) OleUninitialize();
    }
    bool Ok() const { return ok_; }

  private:
    bool ok_;
};

// Checks the name (exactly, or its beginning) and that the role is the class's standard one.
void CheckNamed(HWND hwnd, const std::wstring& what, const std::wstring& expected, bool prefixOnly) {
    IAccessible* object = ClientObject(hwnd);
    if (!Check(object != nullptr, what + L": AccessibleObjectFromWindow")) return;
    std::wstring name;
    const bool read = ReadName(object, &name);
    const bool matches = prefixOnly ? name.compare(0, expected.size(), expected) == 0 : name == expected;
    Check(read && matches, Format(L"%ls is named \"%ls\"%ls", what.c_str(), name.c_str(),
                                  prefixOnly ? (L" (begins \"" + expected + L"\")").c_str() : L""));
    const LONG role = RoleOf(object);
    Check(role > 0 && role == StandardRole(hwnd), Format(L"%ls has role %ld", what.c_str(), role));
    object->Release();
}

struct Named {
    ControlId id;
    const wchar_t* name;
    bool prefixOnly;  // the label's own text, which begins with what it is
};

// Every control a screen reader could not name from its caption, and the labels the program writes.
const Named kNamed[] = {
    {ControlId::组合框_年, L"年", false},
    {ControlId::组合框_月, L"月", false},
    {ControlId::组合框_日, L"日", false},
    {ControlId::组合框_时, L"时", false},
    {ControlId::组合框_分, L"分", false},
    {ControlId::组合框_秒, L"秒", false},
    {ControlId::编辑框_时, L"倒计时小时数", false},
    {ControlId::编辑框_分, L"倒计时分钟数", false},
    {ControlId::编辑框_秒, L"倒计时秒数", false},
    {ControlId::编辑框_文件路径, L"要运行的文件", false},
    {ControlId::编辑框_自定义信息框内容, L"信息框内容", false},
    {ControlId::组合框_是否提示, L"任务执行前是否提示", false},
    {ControlId::组合框_倒计时提示, L"任务执行前提醒时间", false},
    {ControlId::超文本浏览框1, L"公告", false},
    {ControlId::标签_倒计时显示, L"剩余时间", false},  // idle: no text
    {ControlId::标签_倒计时读秒, L"剩余秒数：55", false},
    {ControlId::标签_当前时间, L"当前电脑时间：", true},
    {ControlId::标签_关机时间, L"设定操作时间：", true},
    {ControlId::按钮_启动, L"启动", false},
};

// The seconds a countdown line or the warning's digits name: "…：1时2分3秒后执行任务" gives 3723,
// "…：1分9秒 执行任务" 69, "…：9秒 执行任务" and "…：9" 9; -1 without a number.
int SecondsNamed(const std::wstring& name) {
    const size_t colon = name.find(L'：');
    if (colon == std::wstring::npos) return -1;
    int total = -1;
    int number = -1;
    for (size_t i = colon + 1; i < name.size(); ++i) {
        const wchar_t c = name[i];
        if (c >= L'0' && c <= L'9') {
            number = (number < 0 ? 0 : number * 10) + (c - L'0');
            continue;
        }
        if (number < 0) continue;
        const int unit = c == L'时' ? 3600 : c == L'分' ? 60 : 1;
        total = (total < 0 ? 0 : total) + number * unit;
        number = -1;
    }
    return number >= 0 ? (total < 0 ? 0 : total) + number : total;
}

// A signal as the hook got it, and what a screen reader heard: which control, and the name it read then.
struct Signal {
    HWND hwnd;
    LONG object, child;
    SYSTEMTIME at;
};
struct Heard {
    ControlId id;
    std::wstring name;
    SYSTEMTIME at;
};
std::vector<Signal>* g_signals = nullptr;

// Only notes the signal: the name is read once the callback has returned (ReadSignals), so that no call
// into the program runs inside the hook.
void CALLBACK OnLiveRegion(HWINEVENTHOOK, DWORD, HWND hwnd, LONG object, LONG child, DWORD, DWORD) {
    if (g_signals != nullptr) g_signals->push_back({hwnd, object, child, LocalNow()});
}

// Reads the name of each signal noted since the last call, as a screen reader does on the signal.
void ReadSignals(std::vector<Signal>& signals, std::vector<Heard>& heard) {
    // Taken out first: a call into the program dispatches messages, and a new signal may come meanwhile.
    std::vector<Signal> batch;
    batch.swap(signals);
    for (const Signal& signal : batch) {
        Heard h{ControlOfWindow(signal.hwnd), L"", signal.at};
        IAccessible* accessible = nullptr;
        VARIANT childId;
        VariantInit(&childId);
        if (SUCCEEDED(AccessibleObjectFromEvent(signal.hwnd, static_cast<DWORD>(signal.object),
                                                static_cast<DWORD>(signal.child), &accessible, &childId))) {
            ReadName(accessible, &h.name);
            accessible->Release();
        }
        heard.push_back(h);
    }
}

// Dispatches this thread's messages (the hook's events arrive as messages) until `done` holds.
bool PumpUntil(const std::function<bool()>& done, DWORD timeoutMs) {
    const ULONGLONG deadline = GetTickCount64() + timeoutMs;
    for (;;) {
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
        if (done()) return true;
        if (GetTickCount64() >= deadline) return false;
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 25, QS_ALLINPUT);
    }
}

std::wstring Joined(const std::vector<std::wstring>& texts) {
    std::wstring out;
    for (const std::wstring& t : texts) out += t + L" ";
    return out;
}

int Finish(Program& program) {
    const DWORD code = program.End();
    Check(code == 0, Format(L"exit code %lu", code));
    return FailureCount() == 0 ? 0 : 1;
}

}  // namespace

int AccessibleNames(const Arguments& args) {
    ComScope com;
    if (!Check(com.Ok(), L"COM for the client")) return 1;
    Program program(args.exe);
    if (!program.Started()) return 1;
    for (const Named& n : kNamed) CheckNamed(program.Control(n.id), NameOf(n.id), n.name, n.prefixOnly);
    // A combo box with an edit field gives the keyboard focus to the field: it carries the name too.
    for (ControlId id : {ControlId::组合框_月, ControlId::组合框_秒}) {
        HWND field = FindWindowExW(program.Control(id), nullptr, L"Edit", nullptr);
        if (Check(field != nullptr, NameOf(id) + L" has an edit field")) {
            CheckNamed(field, NameOf(id) + L"'s edit field", id == ControlId::组合框_月 ? L"月" : L"秒",
                       false);
        }
    }

    // A client that keeps the warning's digits while the user dismisses the warning: its next call
    // fails, the program goes on.
    IAccessible* digits = ClientObject(program.Control(ControlId::标签_倒计时读秒));
    if (!Check(digits != nullptr, L"the warning's digits before the warning")) return Finish(program);
    ChooseMessageTask(program, L"");
    ChooseCountdownMode(program, 0, 0, 8);
    Click(program.Control(ControlId::按钮_启动));
    HWND warning = nullptr;
    const bool shown = WaitFor(
        [&] {
            warning = program.Warning();
            return warning != nullptr && IsWindowVisible(warning);
        },
        5000);
    if (Check(shown, L"the warning window comes up")) {
        std::wstring name;
        ReadName(digits, &name);
        const int named = SecondsNamed(name);
        Check(named >= 1 && named <= 7 && name.rfind(L"剩余秒数：", 0) == 0,
              L"the held object names the seconds shown: \"" + name + L"\"");
        PostKey(program.Control(ControlId::按钮_取消任务), VK_ESCAPE);
        Check(WaitFor([&] { return !IsWindow(warning); }, 3000), L"Esc destroys the warning window");
        HRESULT result = S_OK;
        const bool readAfter = ReadName(digits, &name, &result);
        Check(!readAfter, Format(L"the held object fails once its control is gone (0x%08lX)",
                                 static_cast<unsigned long>(result)));
        CheckNamed(program.Control(ControlId::标签_倒计时显示), L"the countdown line after Esc",
                   L"剩余时间：", true);
    }
    digits->Release();
    WaitIdle(program, 10000);
    return Finish(program);
}

// A 70-second countdown with the warning from 59 seconds: a screen reader is told when the schedule
// starts, when the warning appears (its digits), and at 30, 10, 5, 4, 3, 2 and 1 seconds left; never
// at the other seconds.
int LiveRegion(const Arguments& args) {
    ComScope com;
    if (!Check(com.Ok(), L"COM for the client")) return 1;
    Program program(args.exe);
    if (!program.Started()) return 1;
    std::vector<Signal> signals;
    std::vector<Heard> heard;
    g_signals = &signals;
    HWINEVENTHOOK hook = SetWinEventHook(kLiveRegionChanged, kLiveRegionChanged, nullptr, OnLiveRegion,
                                         program.ProcessId(), 0, WINEVENT_OUTOFCONTEXT);
    if (!Check(hook != nullptr, L"a live-region hook on the program")) return Finish(program);
    ChooseMessageTask(program, L"");
    ChooseCountdownMode(program, 0, 1, 10);
    const SYSTEMTIME startedAt = LocalNow();
    Click(program.Control(ControlId::按钮_启动));
    HWND start = program.Control(ControlId::按钮_启动);
    HWND line = program.Control(ControlId::标签_倒计时显示);
    Check(PumpUntil([&] { return !IsEnabledCtl(start); }, 3000), L"启动 starts the countdown");
    // Pending until the countdown ends and the program is idle again.
    PumpUntil(
        [&] {
            ReadSignals(signals, heard);
            return IsEnabledCtl(start) && TextOf(line).empty();
        },
        80000);
    PumpUntil(  // signals still on their way
        [&] {
            ReadSignals(signals, heard);
            return false;
        },
        500);
    UnhookWinEvent(hook);
    g_signals = nullptr;
    ReadSignals(signals, heard);

    // What a screen reader heard: L<seconds> for the countdown line, D<seconds> for the digits.
    std::vector<std::wstring> moments;
    for (const Heard& h : heard) {
        const bool lineHeard = h.id == ControlId::标签_倒计时显示;
        const bool digitsHeard = h.id == ControlId::标签_倒计时读秒;
        moments.push_back(Format(L"%lc%d",
                                 lineHeard     ? L'L'
                                 : digitsHeard ? L'D'
                                               : L'?',
                                 SecondsNamed(h.name)));
        const std::wstring prefix = lineHeard ? L"剩余时间：" : L"剩余秒数：";
        Check(h.name.rfind(prefix, 0) == 0, L"heard \"" + h.name + L"\"");
    }
    Note(L"heard: " + Joined(moments));
    const std::vector<std::wstring> rest = {L"D59", L"L30", L"L10", L"L5", L"L4", L"L3", L"L2", L"L1"};
    Check(moments.size() == rest.size() + 1,
          Format(L"%zu signals over 70 seconds, 9 by the rule", moments.size()));
    if (!moments.empty()) {
        // The first tick comes a second after 启动: 69 seconds left, 68 if that tick came late.
        const int first = moments.front()[0] == L'L' ? _wtoi(moments.front().c_str() + 1) : -1;
        Check(first >= 68 && first <= 70, L"the start is announced: " + moments.front());
        Check(std::vector<std::wstring>(moments.begin() + 1, moments.end()) == rest,
              L"then the warning at 59 and the last seconds: " + Joined(rest));
    }
    // Each signal came at the moment its text names (the clock and the name agree to a second).
    const SYSTEMTIME target = AddSeconds(startedAt, 70);
    for (const Heard& h : heard) {
        const int64_t left = SecondsBetween(h.at, target);
        const int named = SecondsNamed(h.name);
        Check(named >= left - 2 && named <= left + 1,
              Format(L"\"%ls\" heard with %lld s left", h.name.c_str(), static_cast<long long>(left)));
    }
    return Finish(program);
}

}  // namespace e2e

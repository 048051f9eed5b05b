// A schedule from 启动 to its task: countdown line, warning window, message box, run file; stop and cancel.
#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "tests/e2e/e2e.h"

namespace e2e {
namespace {

// StartSchedule expects the target line to be exactly this prefix followed by DateTimeText of the
// target second, with nothing in between.
const std::wstring kTargetPrefix = L"设定操作时间：";
// Given to the message task and expected back word for word in the message box by
// AnswerMessageBox.
const std::wstring kMessage = L"该休息了：保存工作 OK";

// A null handle counts as hidden, so this is false before the warning window exists as well as
// after it is hidden.
bool WarningVisible(const Program& program) {
    HWND warning = program.Warning();
    return warning != nullptr && IsWindowVisible(warning);
}

// Presses 启动 and checks the pending state and the target line; returns the target the line names.
bool StartSchedule(const Program& program, const SYSTEMTIME& earliest, const SYSTEMTIME& latest,
                   SYSTEMTIME* target) {
    // The 启动 click comes first, and the wait below allows it up to 3 s to take effect: 启动 must go
    // disabled and 中止 enabled before the target line is read.
    Click(program.Control(ControlId::按钮_启动));
    HWND start = program.Control(ControlId::按钮_启动);
    HWND stop = program.Control(ControlId::按钮_中止);
    Check(WaitFor([&] { return !IsEnabledCtl(start) && IsEnabledCtl(stop); }, 3000),
          L"启动 disables itself and enables 中止");
    // Read once, after the state change, so the line already holds the target the program chose on
    // the click.
    const std::wstring line = TextOf(program.Control(ControlId::标签_关机时间));
    // The program fixes its target at some moment between the caller's two times, so every whole
    // second from earliest to latest is tried. For example, earliest = before+8 and latest = now+9
    // usually gives two or three candidates. If latest were before earliest, the loop would not
    // run and the check below would fail.
    for (int64_t s = 0; s <= SecondsBetween(earliest, latest); ++s) {
        const SYSTEMTIME candidate = AddSeconds(earliest, static_cast<int>(s));
        if (line == kTargetPrefix + DateTimeText(candidate)) {
            *target = candidate;
            Check(true, L"target line \"" + line + L"\"");
            return true;
        }
    }
    // No candidate second matched: the failure names the line and the range tried, and the
    // caller's target is left untouched.
    Check(false, Format(L"target line \"%ls\" (expected %ls .. %ls)", line.c_str(),
                        DateTimeText(earliest).c_str(), DateTimeText(latest).c_str()));
    return false;
}

// Everything WatchCountdown sees in one pass; the checks of each scenario are made afterwards from
// these fields.
struct Observed {
    std::vector<std::wstring> lines;  // distinct countdown lines, in order
    std::vector<int> digits;          // distinct warning numbers, in order
    bool warningTopmost = false;
    RECT warningRect{};     // outer rect when it first came up
    // Stays -1 if the warning never came up; it is taken from the countdown line, not from the
    // warning's own number.
    int firstWarning = -1;  // seconds left when the warning first came up (from the line)
    // Cleared by any line more than a second away from the clock; mismatch keeps only the last
    // such line.
    bool lineMatchedClock = true;
    std::wstring mismatch;
};

// Watches the countdown line and the warning window until the message box appears (or the line ends).
Observed WatchCountdown(const Program& program, const SYSTEMTIME& target, DWORD timeoutMs) {
    Observed seen;
    HWND line = program.Control(ControlId::标签_倒计时显示);
    // The lambda is the condition WaitFor waits on and also does the recording; the result of the
    // wait is not used, because a timeout simply ends the watch.
    WaitFor(
        [&] {
            const std::wstring text = TextOf(line);
            // Only changes are recorded, so each shown second counts once; an empty line (cleared
            // after the task) is skipped.
            if (!text.empty() && (seen.lines.empty() || seen.lines.back() != text)) {
                seen.lines.push_back(text);
                // One second of slack either way covers the tick and the poll falling on different
                // sides of a second: with 5 s left, a shown 4, 5 or 6 passes.
                const int64_t left = SecondsBetween(LocalNow(), target);
                const int shown = LeadingNumber(text);
                if (shown < left - 1 || shown > left + 1) {
                    seen.lineMatchedClock = false;
                    seen.mismatch =
                        Format(L"\"%ls\" with %lld s left", text.c_str(), static_cast<long long>(left));
                }
            }
            HWND warning = program.Warning();
            if (warning != nullptr && IsWindowVisible(warning)) {
                const int number = LeadingNumber(TextOf(program.Control(ControlId::标签_倒计时读秒)));
                // The first sighting alone fixes topmost, rect and firstWarning, so later moves or
                // style changes are not seen.
                if (seen.digits.empty()) {
                    seen.warningTopmost = (ExStyleOf(warning) & WS_EX_TOPMOST) != 0;
                    GetWindowRect(warning, &seen.warningRect);
                    seen.firstWarning = LeadingNumber(TextOf(line));
                }
                // Like the lines, only a change of the warning's number is added.
                if (seen.digits.empty() || seen.digits.back() != number) seen.digits.push_back(number);
            }
            // Watching ends as soon as the message box exists, i.e. at the target second.
            return program.MessageBoxWindow() != nullptr;
        },
        timeoutMs);
    return seen;
}

// For Note output only; each text is quoted and followed by a space.
std::wstring Joined(const std::vector<std::wstring>& texts) {
    std::wstring out;
    for (const std::wstring& t : texts) out += L"\"" + t + L"\" ";
    return out;
}

std::wstring Joined(const std::vector<int>& numbers) {
    std::wstring out;
    for (int n : numbers) out += Format(L"%d ", n);
    return out;
}

// An empty or one-element list passes; a repeated number fails, as well as a rise.
bool StrictlyFalling(const std::vector<int>& numbers) {
    for (size_t i = 1; i < numbers.size(); ++i) {
        if (numbers[i] >= numbers[i - 1]) return false;
    }
    return true;
}

// The task may show up to 2 s after the target, never before it; SecondsBetween(target, shownAt)
// is negative if it came early.
void CheckTaskRanAt(const SYSTEMTIME& shownAt, const SYSTEMTIME& target) {
    const int64_t late = SecondsBetween(target, shownAt);
    Check(late >= 0 && late <= 2, Format(L"the task ran at %ls, target %ls", DateTimeText(shownAt).c_str(),
                                         DateTimeText(target).c_str()));
}

// Ends the program and expects exit code 0; the return is 1 if any check so far has failed, not
// only this one.
int Finish(Program& program) {
    DWORD code = program.End();
    Check(code == 0, Format(L"exit code %lu", code));
    return FailureCount() == 0 ? 0 : 1;
}

}  // namespace

int CountdownMessage(const Arguments& args) {
    Program program(args.exe);
    if (!program.Started()) return 1;
    ChooseMessageTask(program, kMessage);
    // An 8 s countdown, matching the 8..9 s range handed to StartSchedule below.
    ChooseCountdownMode(program, 0, 0, 8);
    const SYSTEMTIME before = LocalNow();
    SYSTEMTIME target{};
    // before is taken ahead of the click and the second LocalNow at the call, so the two bound the
    // moment the program picks its target.
    if (!StartSchedule(program, AddSeconds(before, 8), AddSeconds(LocalNow(), 9), &target))
        return Finish(program);

    // 15 s leaves room past the 8 s countdown for the message box to appear.
    const Observed seen = WatchCountdown(program, target, 15000);
    Note(L"countdown lines: " + Joined(seen.lines));
    Note(L"warning numbers: " + Joined(seen.digits));
    Check(seen.lines.size() >= 4 && seen.lineMatchedClock,
          L"the countdown line counts down with the clock " + seen.mismatch);
    // A line passes only if it is exactly its own leading number plus "秒 执行任务": "7秒 执行任务" passes,
    // "07秒 执行任务" or extra text does not.
    const bool formatOk = std::all_of(seen.lines.begin(), seen.lines.end(), [](const std::wstring& l) {
        return l == Format(L"%d秒 执行任务", LeadingNumber(l));
    });
    Check(formatOk, L"every line reads \"N秒 执行任务\"");
    // The last number must be at least 1: the warning never shows 0 before the box replaces it.
    Check(seen.digits.size() >= 4 && StrictlyFalling(seen.digits) && seen.digits.back() >= 1,
          L"the warning counts down from the first tick");
    Check(seen.warningTopmost, L"the warning window is topmost");
    const RECT& w = seen.warningRect;
    const int width = w.right - w.left, height = w.bottom - w.top;
    const int dpi = DpiOf(program.Main());
    // At 96 dpi the size must be exact; at any other scale one pixel either way is allowed.
    const int slack = dpi == 96 ? 0 : 1;  // a pixel of rounding at another scale
    // Centring is checked against the primary screen's size, within one pixel.
    const int centreLeft = (GetSystemMetrics(SM_CXSCREEN) - width) / 2;
    const int centreTop = (GetSystemMetrics(SM_CYSCREEN) - height) / 2;
    // Scaled(124, dpi) and Scaled(136, dpi) are the expected outer width and height at the main
    // window's dpi.
    Check(std::abs(width - Scaled(124, dpi)) <= slack && std::abs(height - Scaled(136, dpi)) <= slack &&
              std::abs(w.left - centreLeft) <= 1 && std::abs(w.top - centreTop) <= 1,
          Format(L"the warning window is %dx%d and centred: %dx%d at %ld,%ld", Scaled(124, dpi),
                 Scaled(136, dpi), width, height, w.left, w.top));
    // In an 8 s countdown the warning must come up with 6 s or more left, and its first number
    // must equal the line's number at that moment.
    Check(seen.firstWarning >= 6 && !seen.digits.empty() && seen.digits.front() == seen.firstWarning,
          Format(L"the warning comes up with the line's number (%d, line %d)",
                 seen.digits.empty() ? -1 : seen.digits.front(), seen.firstWarning));

    SYSTEMTIME shownAt{};
    HWND box = program.MessageBoxWindow();
    // By the time the box exists, the warning must already be hidden.
    Check(box != nullptr && !WarningVisible(program), L"at the target second the warning is hidden");
    // The timing is checked only if the box was found with the expected text, since shownAt comes
    // from it.
    if (AnswerMessageBox(program, kMessage, 5000, &shownAt)) CheckTaskRanAt(shownAt, target);
    WaitIdle(program);
    // Both tick timers are stopped: nothing writes the line or shows the warning again.
    HWND line = program.Control(ControlId::标签_倒计时显示);
    // The negated wait passes only if for the whole 2.5 s the line stays empty and the warning
    // hidden.
    Check(!WaitFor([&] { return !TextOf(line).empty() || WarningVisible(program); }, 2500),
          L"after the task the countdown line stays empty and the warning hidden");
    return Finish(program);
}

int AbsoluteMode(const Arguments& args) {
    Program program(args.exe);
    if (!program.Started()) return 1;
    ChooseMessageTask(program, kMessage);
    // today is read after target, so the year index is the target year's offset from the current
    // year.
    const SYSTEMTIME target = AddSeconds(LocalNow(), 12);
    const SYSTEMTIME today = LocalNow();
    // The lists are indexed from zero: a month or day item is its value minus one, while hour,
    // minute and second items equal their values. For example, 14:05:59 selects items 14, 5 and
    // 59.
    const struct {
        ControlId id;
        int index;
    } choices[] = {
        {ControlId::组合框_年, target.wYear - today.wYear},
        {ControlId::组合框_月, target.wMonth - 1},
        {ControlId::组合框_日, target.wDay - 1},
        {ControlId::组合框_时, target.wHour},
        {ControlId::组合框_分, target.wMinute},
        {ControlId::组合框_秒, target.wSecond},
    };
    for (const auto& choice : choices) {
        HWND combo = program.Control(choice.id);
        // Only a list that does not already show the wanted item is changed.
        if (ComboSelection(combo) != choice.index) ChooseComboItem(combo, choice.index);
        Check(ComboSelection(combo) == choice.index,
              Format(L"list shows \"%ls\" (item %d, wanted %d)", TextOf(combo).c_str(), ComboSelection(combo),
                     choice.index));
    }
    // Setting six lists takes time; with less than 2 s left the target could pass before 启动 is
    // pressed.
    const int64_t ahead = SecondsBetween(LocalNow(), target);
    if (!Check(ahead >= 2, Format(L"the lists are set %lld s ahead", static_cast<long long>(ahead)))) {
        return Finish(program);
    }
    SYSTEMTIME named{};
    // In absolute mode the target line must name exactly the chosen second, so the range is that
    // one second.
    if (!StartSchedule(program, target, target, &named)) return Finish(program);
    SYSTEMTIME shownAt{};
    if (AnswerMessageBox(program, kMessage, 20000, &shownAt)) CheckTaskRanAt(shownAt, target);
    WaitIdle(program);
    return Finish(program);
}

int StopAfterStart(const Arguments& args) {
    Program program(args.exe);
    if (!program.Started()) return 1;
    ChooseMessageTask(program, kMessage);
    ChooseCountdownMode(program, 0, 0, 30);
    SYSTEMTIME target{};
    const SYSTEMTIME before = LocalNow();
    // The result is not checked here; on failure target stays zeroed and only the later checks
    // report it.
    StartSchedule(program, AddSeconds(before, 30), AddSeconds(LocalNow(), 31), &target);
    // Kept so the target line can be compared after 中止.
    const std::wstring targetLine = TextOf(program.Control(ControlId::标签_关机时间));
    Click(program.Control(ControlId::按钮_中止));
    WaitIdle(program, 3000);
    // Both timers stopped: for the next two and a half seconds no tick writes the line again.
    HWND line = program.Control(ControlId::标签_倒计时显示);
    // The negated wait passes only if no tick writes the line or shows the warning for 2.5 s.
    Check(!WaitFor([&] { return !TextOf(line).empty() || WarningVisible(program); }, 2500),
          L"after 中止 the countdown line stays empty");
    Check(TextOf(program.Control(ControlId::标签_关机时间)) == targetLine,
          L"the target line keeps the target");
    return Finish(program);
}

int CancelInWarning(const Arguments& args) {
    Program program(args.exe);
    if (!program.Started()) return 1;
    ChooseMessageTask(program, kMessage);
    ChooseCountdownMode(program, 0, 0, 20);
    SYSTEMTIME target{};
    StartSchedule(program, AddSeconds(LocalNow(), 20), AddSeconds(LocalNow(), 21), &target);
    // In a 20 s countdown the warning is expected within 5 s of the start.
    if (!Check(WaitFor([&] { return WarningVisible(program); }, 5000), L"the warning window comes up")) {
        return Finish(program);
    }
    HWND cancel = program.Control(ControlId::按钮_取消任务);
    Check(TextOf(cancel) == L"取消任务", L"the warning's button reads \"" + TextOf(cancel) + L"\"");
    const bool focused = Check(WaitFor([&] { return FocusOf(program.ThreadId()) == cancel; }, 2000),
                               L"取消任务 has the focus");
    // Space is pressed only when 取消任务 has the focus and the warning is in the foreground, since a
    // key press goes to the foreground window; otherwise the mouse clicks the button's centre.
    if (focused && GetForegroundWindow() == program.Warning()) {
        Note(L"pressing Space");
        KeyPress(VK_SPACE);
    } else {
        Note(L"clicking 取消任务");
        MouseClickCentre(cancel);
    }
    WaitIdle(program, 3000);
    // Neither the warning nor the message box may appear for 2.5 s, so the task was dropped rather
    // than only hidden.
    Check(!WaitFor([&] { return WarningVisible(program) || program.MessageBoxWindow() != nullptr; }, 2500),
          L"after 取消任务 the warning stays hidden");
    return Finish(program);
}

int Threshold(const Arguments& args) {
    Program program(args.exe);
    if (!program.Started()) return 1;
    HWND lead = program.Control(ControlId::组合框_倒计时提示);
    // The check below expects item 55 of this list to read "5秒"; 按钮_倒计时提示设置 is then pressed to
    // apply it.
    ChooseComboItem(lead, 55);
    Check(TextOf(lead) == L"5秒", L"组合框_倒计时提示 shows \"" + TextOf(lead) + L"\"");
    Click(program.Control(ControlId::按钮_倒计时提示设置));
    ChooseMessageTask(program, kMessage);
    ChooseCountdownMode(program, 0, 0, 10);
    SYSTEMTIME target{};
    StartSchedule(program, AddSeconds(LocalNow(), 10), AddSeconds(LocalNow(), 11), &target);
    const Observed seen = WatchCountdown(program, target, 16000);
    Note(L"countdown lines: " + Joined(seen.lines));
    Note(L"warning numbers: " + Joined(seen.digits));
    // In a 10 s countdown with the threshold at 5, both the warning's first number and the line's
    // number when it came up must be 5.
    Check(!seen.digits.empty() && seen.digits.front() == 5 && seen.firstWarning == 5,
          L"with the threshold 5 the warning first shows 5");
    SYSTEMTIME shownAt{};
    if (AnswerMessageBox(program, kMessage, 5000, &shownAt)) CheckTaskRanAt(shownAt, target);
    WaitIdle(program);
    return Finish(program);
}

int RunFile(const Arguments& args) {
    // The helper writes this marker next to itself; deleting it first keeps a marker from an
    // earlier run from passing the check.
    const std::wstring marker = FolderOf(args.helper) + L"\\e2e-marker.txt";
    DeleteFileW(marker.c_str());
    // Started from another folder: neither that folder nor the program's is the helper's.
    Program program(args.exe, args.workFolder);
    if (!program.Started()) return 1;
    Click(program.Control(ControlId::单选框_运行文件));
    HWND path = program.Control(ControlId::编辑框_文件路径);
    Check(WaitFor([&] { return IsEnabledCtl(path); }, 3000), L"运行文件 enables the path box");
    SetText(path, args.helper);  // what a drop of the helper onto the box leaves there
    ChooseCountdownMode(program, 0, 0, 5);
    SYSTEMTIME target{};
    StartSchedule(program, AddSeconds(LocalNow(), 5), AddSeconds(LocalNow(), 6), &target);
    const bool ran =
        WaitFor([&] { return GetFileAttributesW(marker.c_str()) != INVALID_FILE_ATTRIBUTES; }, 15000);
    // Taken when the marker is noticed, so polling delay counts against the 2 s that
    // CheckTaskRanAt allows.
    const SYSTEMTIME at = LocalNow();
    if (Check(ran, L"the helper program ran (its marker file appeared)")) CheckTaskRanAt(at, target);
    // The helper wrote its current directory first: its own folder, as Explorer starts a program, not
    // the timer's (whose folder would be in its DLL search path).
    FILE* in = _wfopen(marker.c_str(), L"rb");
    // If the marker cannot be opened, the folder check is skipped; only the ran check above
    // reports.
    if (in != nullptr) {
        char buffer[1024] = "";
        // At most 1023 bytes are read, leaving room for the terminator written after them.
        const size_t n = std::fread(buffer, 1, sizeof buffer - 1, in);
        std::fclose(in);
        buffer[n] = '\0';
        wchar_t wide[1024] = L"";
        // With -1 the terminator is converted too, so wide ends up NUL-terminated within its 1024
        // characters.
        MultiByteToWideChar(CP_UTF8, 0, buffer, -1, wide, 1024);
        const std::wstring text = wide;
        // Only the first line is the directory; with no newline, find gives npos and the whole
        // text is taken.
        const std::wstring directory = text.substr(0, text.find(L'\n'));
        Check(_wcsicmp(directory.c_str(), FolderOf(args.helper).c_str()) == 0,
              L"the helper ran in its own folder: " + directory);
    }
    WaitIdle(program);
    return Finish(program);
}

namespace {

// The system's own words for an error, as this prefix's user language has them, on one line.
std::wstring SystemText(DWORD errorCode) {
    wchar_t* buffer = nullptr;
    // With ALLOCATE_BUFFER the system allocates the text and stores its address through the cast
    // pointer; language 0 lets the system choose.
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
        errorCode, 0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
    // A zero length gives an empty text instead of reading the buffer.
    std::wstring text = length > 0 ? std::wstring(buffer, length) : L"";
    LocalFree(buffer);
    // System message texts end with a line break; trimming it leaves the one line this program is
    // expected to show.
    while (!text.empty() && (text.back() == L'\n' || text.back() == L'\r' || text.back() == L' '))
        text.pop_back();
    return text;
}

}  // namespace

// The program chosen for a run-file task is deleted after 启动: at the target second the failure is
// said, naming the path, and the window returns to idle.
int RunFileGone(const Arguments& args) {
    const std::wstring doomed = args.workFolder + L"\\即将删除的程序.exe";
    const std::wstring marker = args.workFolder + L"\\e2e-marker.txt";  // the helper writes it next to itself
    DeleteFileW(marker.c_str());
    // FALSE lets the copy overwrite a file of the same name left from an earlier run.
    if (!Check(CopyFileW(args.helper.c_str(), doomed.c_str(), FALSE) != FALSE,
               L"a copy of the helper to run")) {
        return 1;
    }
    Program program(args.exe);
    if (!program.Started()) return 1;
    Click(program.Control(ControlId::单选框_运行文件));
    HWND path = program.Control(ControlId::编辑框_文件路径);
    Check(WaitFor([&] { return IsEnabledCtl(path); }, 3000), L"运行文件 enables the path box");
    SetText(path, doomed);  // what a drop of the file onto the box leaves there
    ChooseCountdownMode(program, 0, 0, 6);
    SYSTEMTIME target{};
    // If the schedule did not start, the copy is removed before finishing.
    if (!StartSchedule(program, AddSeconds(LocalNow(), 6), AddSeconds(LocalNow(), 7), &target)) {
        DeleteFileW(doomed.c_str());
        return Finish(program);
    }
    // The file must be gone with at least 2 s still left, so the program meets a missing file at
    // the target second.
    Check(DeleteFileW(doomed.c_str()) != FALSE && SecondsBetween(LocalNow(), target) >= 2,
          L"the file is deleted before the target second");

    // The expected box text is the failure prefix, the path, CR LF, and the system's text for file
    // not found.
    const std::wstring expected = L"运行文件失败：" + doomed + L"\r\n" + SystemText(ERROR_FILE_NOT_FOUND);
    Note(L"expected message: " + expected);
    SYSTEMTIME shownAt{};
    if (AnswerMessageBox(program, expected, 15000, &shownAt)) CheckTaskRanAt(shownAt, target);
    WaitIdle(program);
    // Only one message box may follow the failure.
    Check(!WaitFor([&] { return program.MessageBoxWindow() != nullptr; }, 2000), L"no second message box");
    // The copy would write its marker in workFolder; no marker means the deleted program never
    // ran.
    Check(GetFileAttributesW(marker.c_str()) == INVALID_FILE_ATTRIBUTES, L"nothing ran");
    return Finish(program);
}

int EscInWarning(const Arguments& args) {
    Program program(args.exe);
    if (!program.Started()) return 1;
    ChooseMessageTask(program, kMessage);
    ChooseCountdownMode(program, 0, 0, 8);
    SYSTEMTIME target{};
    StartSchedule(program, AddSeconds(LocalNow(), 8), AddSeconds(LocalNow(), 9), &target);
    if (!Check(WaitFor([&] { return WarningVisible(program); }, 5000), L"the warning window comes up")) {
        return Finish(program);
    }
    HWND warning = program.Warning();
    HWND focus = FocusOf(program.ThreadId());
    // Esc is pressed as a key only when the warning is in the foreground and the focus lies inside
    // it; otherwise it is posted straight to 取消任务.
    if (GetForegroundWindow() == warning && focus != nullptr && GetAncestor(focus, GA_ROOT) == warning) {
        KeyPress(VK_ESCAPE);
    } else {
        Note(L"the warning is not in the foreground: posting Esc to its button");
        PostKey(program.Control(ControlId::按钮_取消任务), VK_ESCAPE);
    }
    // Either a destroyed or a hidden warning window counts.
    Check(WaitFor([&] { return !IsWindow(warning) || !IsWindowVisible(warning); }, 2000),
          L"Esc makes the warning window disappear");
    SYSTEMTIME shownAt{};
    // Esc only dismisses the warning: the task still runs, so the message box must still come at
    // the target.
    if (AnswerMessageBox(program, kMessage, 12000, &shownAt)) CheckTaskRanAt(shownAt, target);
    WaitIdle(program);
    return Finish(program);
}

}  // namespace e2e

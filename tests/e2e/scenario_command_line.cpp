// The program started with arguments: from a shortcut, a script or the task scheduler.
#include <cstdio>

#include "platform/win32/private_messages.h"
#include "tests/e2e/e2e.h"

namespace e2e {
namespace {

const std::wstring kTargetPrefix = L"设定操作时间：";

// The target the line names, looked for from `earliest` to `latest`; false (and a failed check) if none.
bool TargetInLine(const Program& program, const SYSTEMTIME& earliest, const SYSTEMTIME& latest,
                  SYSTEMTIME* target) {
    const std::wstring line = TextOf(program.Control(ControlId::标签_关机时间));
    for (int64_t s = 0; s <= SecondsBetween(earliest, latest); ++s) {
        const SYSTEMTIME candidate = AddSeconds(earliest, static_cast<int>(s));
        if (line == kTargetPrefix + DateTimeText(candidate)) {
            *target = candidate;
            return Check(true, L"target line \"" + line + L"\"");
        }
    }
    return Check(false, Format(L"target line \"%ls\" (expected %ls .. %ls)", line.c_str(),
                               DateTimeText(earliest).c_str(), DateTimeText(latest).c_str()));
}

bool Pending(const Program& program) {
    return WaitFor(
        [&] {
            return !IsEnabledCtl(program.Control(ControlId::按钮_启动)) &&
                   IsEnabledCtl(program.Control(ControlId::按钮_中止));
        },
        5000);
}

void CheckRanAt(const SYSTEMTIME& at, const SYSTEMTIME& target) {
    const int64_t late = SecondsBetween(target, at);
    Check(late >= 0 && late <= 2,
          Format(L"the task ran at %ls, target %ls", DateTimeText(at).c_str(), DateTimeText(target).c_str()));
}

// The first number the warning window shows, watched until the program's message box appears; -1 if the
// warning never showed.
int FirstWarning(const Program& program, DWORD timeoutMs, bool* mainStayedMinimised = nullptr) {
    int first = -1;
    WaitFor(
        [&] {
            HWND warning = program.Warning();
            if (first < 0 && warning != nullptr && IsWindowVisible(warning)) {
                first = LeadingNumber(TextOf(program.Control(ControlId::标签_倒计时读秒)));
                Check((ExStyleOf(warning) & WS_EX_TOPMOST) != 0 && !IsIconic(warning),
                      L"the warning window is shown, on top");
                if (mainStayedMinimised != nullptr) *mainStayedMinimised = IsIconic(program.Main()) != FALSE;
            }
            return program.MessageBoxWindow() != nullptr;
        },
        timeoutMs);
    return first;
}

int Finish(Program& program) {
    const DWORD code = program.End();
    Check(code == 0, Format(L"exit code %lu", code));
    return FailureCount() == 0 ? 0 : 1;
}

// A run of the program that is expected to open no main window: a refusal, the usage, or --cancel.
class Run {
  public:
    // Where its standard output and error go: files of their own, as a script's redirections take
    // them, or the null device, which counts as nowhere.
    enum class Streams { Files, NullDevice };

    Run(const std::wstring& exe, const std::wstring& arguments, Streams streams = Streams::Files) {
        std::wstring commandLine = L"\"" + exe + L"\" " + arguments;
        SECURITY_ATTRIBUTES inherited{sizeof inherited, nullptr, TRUE};
        auto open = [&](std::wstring& name) {
            if (streams == Streams::NullDevice)
                return CreateFileW(L"NUL", GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherited,
                                   OPEN_EXISTING, 0, nullptr);
            wchar_t folder[MAX_PATH];
            GetTempPathW(MAX_PATH, folder);
            wchar_t file[MAX_PATH];
            GetTempFileNameW(folder, L"hze", 0, file);
            name = file;
            return CreateFileW(file, GENERIC_WRITE, FILE_SHARE_READ, &inherited, CREATE_ALWAYS, 0, nullptr);
        };
        HANDLE output = open(outputFile_);
        HANDLE error = open(errorFile_);
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        startup.dwFlags = STARTF_USESTDHANDLES;
        startup.hStdOutput = output;
        startup.hStdError = error;
        PROCESS_INFORMATION info{};
        const BOOL made = CreateProcessW(exe.c_str(), commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr,
                                         nullptr, &startup, &info);
        CloseHandle(output);
        CloseHandle(error);
        if (!made) {
            Check(false, Format(L"CreateProcess %ls failed, error %lu", commandLine.c_str(), GetLastError()));
            return;
        }
        CloseHandle(info.hThread);
        process_ = info.hProcess;
        pid_ = info.dwProcessId;
    }
    ~Run() {
        if (!outputFile_.empty()) DeleteFileW(outputFile_.c_str());
        if (!errorFile_.empty()) DeleteFileW(errorFile_.c_str());
        if (process_ == nullptr) return;
        if (WaitForSingleObject(process_, 0) != WAIT_OBJECT_0) TerminateProcess(process_, 99);
        CloseHandle(process_);
    }
    // What it wrote to its standard output and error (GBK, the program's text), once it has ended.
    std::wstring OutputText() const { return TextOfFile(outputFile_); }
    std::wstring ErrorText() const { return TextOfFile(errorFile_); }
    Run(const Run&) = delete;
    Run& operator=(const Run&) = delete;

    // Waits for a visible message box of the process; notes whether a main window appeared meanwhile.
    HWND WaitBox(DWORD timeoutMs) {
        HWND box = nullptr;
        WaitFor(
            [&] {
                NoteMainWindow();
                for (HWND w : TopWindowsOf(pid_, L"#32770")) {
                    if (IsWindowVisible(w)) box = w;
                }
                return box != nullptr || WaitForSingleObject(process_, 0) == WAIT_OBJECT_0;
            },
            timeoutMs);
        return box;
    }
    // The exit code once the process ended, watching for a main window meanwhile and dispatching the
    // driver's own messages; -1 if it did not end.
    long WaitExit(DWORD timeoutMs) {
        if (process_ == nullptr) return -1;
        const bool ended = WaitFor(
            [&] {
                MSG message;
                while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
                NoteMainWindow();
                return WaitForSingleObject(process_, 0) == WAIT_OBJECT_0;
            },
            timeoutMs);
        DWORD code = 0;
        GetExitCodeProcess(process_, &code);
        return ended ? static_cast<long>(code) : -1;
    }
    bool MadeMainWindow() const { return madeMainWindow_; }

    // Whether a message box of the process showed while WaitBox or WaitExit watched.
    bool ShowedBox() const { return showedBox_; }

  private:
    static std::wstring TextOfFile(const std::wstring& name) {
        if (name.empty()) return L"";
        std::string bytes;
        HANDLE file = CreateFileW(name.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                  OPEN_EXISTING, 0, nullptr);
        if (file == INVALID_HANDLE_VALUE) return L"";
        char buffer[4096];
        DWORD read = 0;
        while (ReadFile(file, buffer, sizeof buffer, &read, nullptr) && read > 0) bytes.append(buffer, read);
        CloseHandle(file);
        std::wstring text(bytes.size(), L'\0');
        text.resize(MultiByteToWideChar(936, 0, bytes.data(), static_cast<int>(bytes.size()), text.data(),
                                        static_cast<int>(text.size())));
        return text;
    }
    void NoteMainWindow() {
        if (!TopWindowsOf(pid_, platform::win32::kMainWindowClass).empty()) madeMainWindow_ = true;
        for (HWND w : TopWindowsOf(pid_, L"#32770")) {
            if (IsWindowVisible(w)) showedBox_ = true;
        }
    }

    HANDLE process_ = nullptr;
    DWORD pid_ = 0;
    bool madeMainWindow_ = false;
    bool showedBox_ = false;
    std::wstring outputFile_;
    std::wstring errorFile_;
};

// Runs the program with `arguments` and its standard streams going nowhere (the null device, as for a
// double-click), expects its box with a text that begins with `textStart`, presses OK and expects
// `exitCode`, with no main window at any time.
void ExpectBox(const Arguments& args, const std::wstring& arguments, const std::wstring& textStart,
               long exitCode) {
    Note(L"arguments, nowhere to write: " + arguments);
    Run run(args.exe, arguments, Run::Streams::NullDevice);
    HWND box = run.WaitBox(15000);
    if (Check(box != nullptr, L"a message box appears")) {
        const std::wstring text = TextOf(GetDlgItem(box, 0xFFFF));
        Check(TextOf(box) == L"禾舟定时关机1.0", L"its caption is the program's title");
        Check(text.compare(0, textStart.size(), textStart) == 0,
              L"its text begins \"" + textStart + L"\": \"" + text.substr(0, 80) + L"\"");
        Check(text.find(L"用法：HezhouTimer") != std::wstring::npos, L"with the usage");
        PostMessageW(GetDlgItem(box, IDOK), BM_CLICK, 0, 0);
    }
    const long code = run.WaitExit(5000);
    Check(code == exitCode, Format(L"exit code %ld (expected %ld)", code, exitCode));
    Check(!run.MadeMainWindow(), L"no main window");
}

// Runs the program with `arguments` as a script does, its standard output and error going to files:
// it ends at once with `exitCode` and no window at all, having written a text that begins with
// `textStart` and holds the usage to its standard error (to its standard output with `onOutput`).
void ExpectWritten(const Arguments& args, const std::wstring& arguments, const std::wstring& textStart,
                   long exitCode, bool onOutput = false) {
    Note(L"arguments, from a script: " + arguments);
    Run run(args.exe, arguments);
    const long code = run.WaitExit(10000);
    Check(code == exitCode,
          Format(L"exit code %ld (expected %ld), without waiting for anyone", code, exitCode));
    Check(!run.ShowedBox() && !run.MadeMainWindow(), L"no box and no window");
    const std::wstring text = onOutput ? run.OutputText() : run.ErrorText();
    const std::wstring other = onOutput ? run.ErrorText() : run.OutputText();
    Check(text.compare(0, textStart.size(), textStart) == 0,
          L"it wrote \"" + textStart + L"\": \"" + text.substr(0, 80) + L"\"");
    Check(text.find(L"用法：HezhouTimer") != std::wstring::npos, L"with the usage");
    Check(other.empty(), L"and nothing on the other stream: \"" + other.substr(0, 80) + L"\"");
}

std::wstring ArgumentMoment(const SYSTEMTIME& m) {
    return Format(L"%04d-%02d-%02d %02d:%02d:%02d", m.wYear, m.wMonth, m.wDay, m.wHour, m.wMinute, m.wSecond);
}

}  // namespace

int CommandLineCountdown(const Arguments& args) {
    const SYSTEMTIME before = LocalNow();
    Program program(args.exe, L"", true, L"--in 0:00:12 --message --text 你好 --warn 5");
    if (!program.Started()) return 1;
    Check(Pending(program), L"the arguments pressed 启动: the schedule is pending");
    const SYSTEMTIME after = LocalNow();  // 启动 was pressed by now
    Check(IsChecked(program.Control(ControlId::单选框_倒计时)) &&
              IsChecked(program.Control(ControlId::单选框1)) &&
              IsChecked(program.Control(ControlId::选择框_弹出信息框)),
          L"倒计时任务, 只弹出信息 and 弹出信息框 are chosen");
    Check(TextOf(program.Control(ControlId::编辑框_时)) == L"0" &&
              TextOf(program.Control(ControlId::编辑框_分)) == L"0" &&
              TextOf(program.Control(ControlId::编辑框_秒)) == L"12",
          L"the countdown boxes hold 0, 0, 12");
    Check(TextOf(program.Control(ControlId::编辑框_自定义信息框内容)) == L"你好",
          L"the message text is 你好");
    Check(ComboSelection(program.Control(ControlId::组合框_是否提示)) == 0 &&
              TextOf(program.Control(ControlId::组合框_倒计时提示)) == L"5秒",
          L"是 and 5秒 are chosen");
    SYSTEMTIME target{};
    if (!TargetInLine(program, AddSeconds(before, 12), AddSeconds(after, 12), &target))
        return Finish(program);
    const int first = FirstWarning(program, 20000);
    Check(first == 5, Format(L"the warning first shows %d (expected 5)", first));
    SYSTEMTIME shownAt{};
    if (AnswerMessageBox(program, L"你好", 5000, &shownAt)) CheckRanAt(shownAt, target);
    WaitIdle(program);
    return Finish(program);
}

// A shut-down a minute ahead, scheduled by the arguments and then ended by a second run with --cancel.
// The shut-down never runs: should the second run fail, the driver presses 中止 itself at once.
int CommandLineScheduleAndCancel(const Arguments& args) {
    const SYSTEMTIME at = AddSeconds(LocalNow(), 60);
    Program program(args.exe, L"", true, L"--at \"" + ArgumentMoment(at) + L"\" --shutdown");
    if (!program.Started()) return 1;
    HWND stop = program.Control(ControlId::按钮_中止);
    struct StopGuard {
        HWND stop;
        ~StopGuard() {
            if (IsWindow(stop) && IsWindowEnabled(stop)) SendMessageW(stop, BM_CLICK, 0, 0);
        }
    } guard{stop};
    Check(Pending(program), L"the arguments pressed 启动: the schedule is pending");
    Check(IsChecked(program.Control(ControlId::单选框_定时)) &&
              IsChecked(program.Control(ControlId::单选框_关闭计算机)),
          L"定时任务 and 关闭计算机 are chosen");
    Check(TextOf(program.Control(ControlId::组合框_秒)) == Format(L"%d秒", at.wSecond) &&
              TextOf(program.Control(ControlId::组合框_日)) == Format(L"%d日", at.wDay),
          L"the lists show the moment");
    SYSTEMTIME target{};
    TargetInLine(program, at, at, &target);

    {
        Run cancel(args.exe, L"--cancel");
        const long code = cancel.WaitExit(15000);
        Check(code == 0, Format(L"--cancel ended a schedule: exit code %ld (expected 0)", code));
        Check(!cancel.MadeMainWindow(), L"--cancel opened no window");
        Check(cancel.ErrorText().empty(), L"--cancel said nothing: \"" + cancel.ErrorText() + L"\"");
    }
    WaitIdle(program);
    {
        Run again(args.exe, L"/a");
        const long code = again.WaitExit(15000);
        Check(code == 1, Format(L"/a with nothing pending: exit code %ld (expected 1)", code));
        Check(again.ErrorText().empty(), L"nothing pending is no fault: /a said nothing");
    }
    Check(!IsEnabledCtl(stop), L"the schedule stays ended");
    return Finish(program);
}

// The instance cannot be reached (its thread held, as a hung or unreachable program): --cancel says so
// and does not count it as having nothing pending; the schedule goes on. Once the task's message box
// is open the task is being carried out: --cancel is refused, says so, and the task goes on to its end.
int CommandLineCancelAnswers(const Arguments& args) {
    Program program(args.exe, L"", true, L"--in 0:00:20 --message --text 照常执行 --no-warn");
    if (!program.Started()) return 1;
    HWND stop = program.Control(ControlId::按钮_中止);
    Check(Pending(program), L"the schedule is pending");
    const std::wstring pid = Format(L"进程 %lu：", program.ProcessId());

    HANDLE thread = OpenThread(THREAD_SUSPEND_RESUME, FALSE, program.ThreadId());
    if (Check(thread != nullptr && SuspendThread(thread) != static_cast<DWORD>(-1),
              L"the instance's thread is held")) {
        Run cancel(args.exe, L"--cancel");
        const long code = cancel.WaitExit(20000);
        ResumeThread(thread);
        const std::wstring said = cancel.ErrorText();
        Note(L"--cancel said: " + said);
        Check(code == 1, Format(L"--cancel with no instance reached: exit code %ld (expected 1)", code));
        Check(said.rfind(pid + L"无法联系该实例（", 0) == 0, L"it says the instance could not be reached");
    }
    if (thread != nullptr) CloseHandle(thread);
    Check(WaitFor([&] { return IsEnabledCtl(stop); }, 2000), L"the schedule is still pending");

    HWND box = nullptr;
    Check(WaitFor([&] { return (box = program.MessageBoxWindow()) != nullptr; }, 25000),
          L"the task's message box is open");
    {
        Run cancel(args.exe, L"--cancel");
        const long code = cancel.WaitExit(15000);
        const std::wstring said = cancel.ErrorText();
        Note(L"--cancel said: " + said);
        Check(code == 1, Format(L"--cancel during the task: exit code %ld (expected 1)", code));
        Check(said == pid + L"任务已在执行，无法中止。\n", L"it says the task is already being carried out");
    }
    Check(program.MessageBoxWindow() != nullptr && !IsEnabledCtl(stop) &&
              !IsEnabledCtl(program.Control(ControlId::按钮_启动)),
          L"the task goes on: the box is open, 中止 disabled and 启动 too (nothing was stopped)");
    AnswerMessageBox(program, L"照常执行", 5000, nullptr);
    WaitIdle(program);
    return Finish(program);
}

// Started minimised: the window stays minimised and the warning still comes up on top.
int CommandLineMinimized(const Arguments& args) {
    Program program(args.exe, L"", true, L"/t 6 /message /c 最小化 /warn 5 /minimized");
    if (!program.Started()) return 1;
    Check(IsIconic(program.Main()) != FALSE, L"the main window is minimised");
    Check(Pending(program), L"the schedule is pending");
    bool stayedMinimised = false;
    const int first = FirstWarning(program, 15000, &stayedMinimised);
    Check(first == 5, Format(L"the warning first shows %d (expected 5)", first));
    Check(stayedMinimised, L"the main window was still minimised when the warning showed");
    AnswerMessageBox(program, L"最小化", 5000, nullptr);
    WaitIdle(program);
    return Finish(program);
}

// A path with spaces and characters outside GBK, quoted on the command line, runs exactly that file.
int CommandLineRunPath(const Arguments& args) {
    const std::wstring folder = args.workFolder + L"\\命令行 한글 😀";
    const std::wstring helper = folder + L"\\e2e_marker.exe";
    const std::wstring marker = folder + L"\\e2e-marker.txt";
    CreateDirectoryW(folder.c_str(), nullptr);
    DeleteFileW(marker.c_str());
    if (!Check(CopyFileW(args.helper.c_str(), helper.c_str(), FALSE) != FALSE,
               L"the helper copied to " + folder))
        return 1;
    Program program(args.exe, L"", true, L"/T 3 -RUN \"" + helper + L"\"");
    if (!program.Started()) return 1;
    Check(TextOf(program.Control(ControlId::编辑框_文件路径)) == helper,
          L"the path box shows the exact path");
    Check(IsChecked(program.Control(ControlId::单选框_运行文件)), L"运行文件 is chosen");
    const bool ran =
        WaitFor([&] { return GetFileAttributesW(marker.c_str()) != INVALID_FILE_ATTRIBUTES; }, 15000);
    Check(ran, L"the helper in that folder ran (its marker file appeared)");
    WaitIdle(program);
    const int result = Finish(program);
    DeleteFileW(marker.c_str());
    DeleteFileW(helper.c_str());
    RemoveDirectoryW(folder.c_str());
    return result;
}

// A window of the program's main window class in a process that is not the program (this driver): it
// would answer any stop request with "stopped" (1), and records that it was asked.
bool impostorAsked = false;
LRESULT CALLBACK ImpostorProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == platform::win32::StopRequestMessage() || message == WM_APP + 4) {
        impostorAsked = true;
        return 1;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

// Creates an empty file (or keeps it).
void MakeFile(const std::wstring& path) {
    CloseHandle(CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr));
}

// Refused arguments: the argument, the reason and the usage, no main window, exit code 2; the usage:
// exit code 0. A caller that gave somewhere to write (a script's redirection) reads them there and goes
// on at once; one that gave nowhere (a double-click: the null device here) gets a box. --cancel with
// nothing to cancel: no window at all, exit code 1, nothing said; a window of the program's class in
// another program is left alone.
int CommandLineRefused(const Arguments& args) {
    const std::wstring past = ArgumentMoment(AddSeconds(LocalNow(), -5));
    const std::wstring soon = ArgumentMoment(AddSeconds(LocalNow(), 2));  // less than 3 s ahead when read
    const std::wstring missing = args.workFolder + L"\\没有 这个.exe";
    const std::wstring document = args.workFolder + L"\\说明 文档.txt";
    const std::wstring percent = args.workFolder + L"\\备份 100%.bat";
    const std::wstring tooLong = args.workFolder + L"\\" + std::wstring(260, L'长') + L".exe";
    MakeFile(document);
    MakeFile(percent);
    const struct {
        std::wstring arguments;
        std::wstring textStart;
        long code;
    } cases[] = {
        {L"--in soon", L"参数有误：--in soon\n倒计时应写作", 2},
        // The quoted text with a space is one argument: the refusal names the option after it.
        {L"/c \"带 空格\" --bogus", L"参数有误：--bogus\n不是本程序的选项。", 2},
        {L"/s /r", L"参数有误：/r\n只能给出一个任务。", 2},
        // A time without a task: the window's default task (a forced shut-down) is never taken for one.
        {L"/t 5 /minimized", L"参数有误：/t 5\n给出时间时必须同时给出任务", 2},
        {L"/s /at \"" + past + L"\"", L"参数有误：/at " + past + L"\n这一时刻已经过去。", 2},
        // The start-up would pass it before 启动 could be pressed.
        {L"/s /at \"" + soon + L"\"", L"参数有误：/at " + soon + L"\n这一时刻离现在太近", 2},
        {L"/run \"\" /t 5", L"参数有误：/run \"\"\n要运行的文件路径为空。", 2},
        {L"/t 5 /run \"" + missing + L"\"", L"参数有误：/run " + missing + L"\n没有这个文件。", 2},
        {L"/run \"" + args.workFolder + L"\"",
         L"参数有误：/run " + args.workFolder + L"\n这是文件夹，不是文件。", 2},
        {L"/run \"" + document + L"\"", L"参数有误：/run " + document + L"\n这个文件不是程序", 2},
        {L"/run \"" + percent + L"\"", L"参数有误：/run " + percent + L"\n批处理文件的路径中有“%”", 2},
        {L"/run \"" + tooLong + L"\"", L"参数有误：/run " + tooLong + L"\n路径长达260个字符或更长", 2},
    };
    for (const auto& c : cases) ExpectWritten(args, c.arguments, c.textStart, c.code);
    ExpectWritten(args, L"/?", L"用法：HezhouTimer", 0, true);
    ExpectBox(args, L"--in soon", L"参数有误：--in soon\n倒计时应写作", 2);
    ExpectBox(args, L"/?", L"用法：HezhouTimer", 0);
    WNDCLASSW impostorClass{};
    impostorClass.lpfnWndProc = ImpostorProc;
    impostorClass.hInstance = GetModuleHandleW(nullptr);
    impostorClass.lpszClassName = platform::win32::kMainWindowClass;
    RegisterClassW(&impostorClass);
    HWND impostor = CreateWindowExW(0, platform::win32::kMainWindowClass, L"impostor", WS_OVERLAPPED, 0, 0,
                                    10, 10, nullptr, nullptr, impostorClass.hInstance, nullptr);
    Check(impostor != nullptr, L"a window of the program's class in the driver");
    const std::wstring notCounted = Format(L"进程 %lu：不是本程序，未计入。\n", GetCurrentProcessId());
    {
        Run cancel(args.exe, L"--cancel");
        const long code = cancel.WaitExit(15000);
        Check(code == 1, Format(L"--cancel with nothing pending: exit code %ld (expected 1)", code));
        Check(!cancel.MadeMainWindow(), L"--cancel opened no window");
        Check(cancel.ErrorText() == notCounted,
              L"--cancel said the window's process is not counted: \"" + cancel.ErrorText() + L"\"");
        Check(!impostorAsked, L"the window in another program was not asked");
    }
    // A renamed copy of the program (as a browser names a second download) is this program all the same.
    const std::wstring renamed = args.workFolder + L"\\HezhouTimer (1).exe";
    if (Check(CopyFileW(args.exe.c_str(), renamed.c_str(), FALSE) != FALSE, L"a renamed copy made")) {
        {
            Program copy(renamed, L"", true, L"--in 0:01:00 --message --no-warn");
            Check(copy.Started() && Pending(copy), L"the renamed copy has a schedule pending");
            Run cancel(args.exe, L"--cancel");
            const long code = cancel.WaitExit(15000);
            Check(code == 0, Format(L"--cancel stopped the renamed copy's schedule: exit code %ld", code));
            Check(cancel.ErrorText() == notCounted, L"and said only the window in another program");
            Check(copy.Started() &&
                      WaitFor([&] { return IsEnabledCtl(copy.Control(ControlId::按钮_启动)); }, 3000),
                  L"the copy is idle");
            if (copy.Started()) Finish(copy);
        }
        DeleteFileW(renamed.c_str());
    }
    DestroyWindow(impostor);
    UnregisterClassW(platform::win32::kMainWindowClass, impostorClass.hInstance);
    return FailureCount() == 0 ? 0 : 1;
}

// Run by clock_change.sh with the program's clock on the night New York's clock goes forward, a few
// seconds before 02:00 EST (libfaketime, TZ America/New_York): a --at the clock skips is refused; a
// 40-second countdown runs its box 40 real seconds after 启动 and names the local time of that instant,
// after the jump to 03:00 EDT.
int ClockChange(const Arguments& args) {
    ExpectWritten(args, L"--at \"2026-03-08 02:30:00\" --shutdown",
                  L"参数有误：--at 2026-03-08 02:30:00\n本地时间中没有这一时刻", 2);
    Program program(args.exe, L"", true, L"--in 0:00:40 --message --text 跨过时钟拨快");
    if (!program.Started()) return 1;
    Check(Pending(program), L"the arguments pressed 启动: the schedule is pending");
    const ULONGLONG pressed = GetTickCount64();
    const std::wstring line = TextOf(program.Control(ControlId::标签_关机时间));
    const std::wstring afterJump = kTargetPrefix + L"2026年3月8日3时0分";
    Check(line.compare(0, afterJump.size(), afterJump) == 0,
          L"the target line names the local time after the jump: \"" + line + L"\"");
    SYSTEMTIME shownAt{};
    if (AnswerMessageBox(program, L"跨过时钟拨快", 50000, &shownAt)) {
        const double real = static_cast<double>(GetTickCount64() - pressed) / 1000.0;
        Check(real >= 37 && real <= 43,
              Format(L"the box came %.1f real seconds after 启动 (40 asked)", real));
        Check(shownAt.wHour == 3, Format(L"the box came at %ls, summer time", DateTimeText(shownAt).c_str()));
    }
    WaitIdle(program);
    return Finish(program);
}

}  // namespace e2e

// Start-up and memory of X11 programs: the time from starting each program to the map of its first
// top-level window (the window carries the program's _NET_WM_PID), and its resident memory two seconds
// later. Runs the programs alternately, prints medians.
//   startup_bench_x11 [--runs N] PROGRAM...       (DISPLAY must name an X display without a window
//                                                   manager, so that top-level maps reach the root)
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

extern char** environ;

namespace {

double Now() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

long WindowPid(Display* display, Window window) {
    static const Atom pidAtom = XInternAtom(display, "_NET_WM_PID", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    long pid = -1;
    if (XGetWindowProperty(display, window, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &count, &after,
                           &data) == Success &&
        data != nullptr && count == 1 && format == 32)
        pid = static_cast<long>(*reinterpret_cast<unsigned long*>(data));
    if (data != nullptr) XFree(data);
    return pid;
}

// Kilobytes of resident memory (VmRSS) and of the process's proportional share (Pss).
std::pair<long, long> Memory(pid_t pid) {
    long rss = -1, pss = -1;
    char path[64];
    std::snprintf(path, sizeof path, "/proc/%d/status", pid);
    if (FILE* status = std::fopen(path, "r")) {
        char line[256];
        while (std::fgets(line, sizeof line, status))
            if (std::strncmp(line, "VmRSS:", 6) == 0) rss = std::strtol(line + 6, nullptr, 10);
        std::fclose(status);
    }
    std::snprintf(path, sizeof path, "/proc/%d/smaps_rollup", pid);
    if (FILE* smaps = std::fopen(path, "r")) {
        char line[256];
        while (std::fgets(line, sizeof line, smaps))
            if (std::strncmp(line, "Pss:", 4) == 0) pss = std::strtol(line + 4, nullptr, 10);
        std::fclose(smaps);
    }
    return {rss, pss};
}

struct Run {
    double seconds = -1;
    long rssKb = -1, pssKb = -1;
};

Run Measure(Display* display, const char* program) {
    Run run;
    while (XPending(display) > 0) {
        XEvent stale;
        XNextEvent(display, &stale);
    }
    char* argv[] = {const_cast<char*>(program), nullptr};
    pid_t pid = 0;
    const double start = Now();
    if (posix_spawn(&pid, program, nullptr, nullptr, argv, environ) != 0) return run;
    const int fd = ConnectionNumber(display);
    while (Now() - start < 20) {
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type != MapNotify || event.xmap.override_redirect) continue;
            if (WindowPid(display, event.xmap.window) != pid) continue;
            run.seconds = Now() - start;
            break;
        }
        if (run.seconds >= 0) break;
        fd_set read;
        FD_ZERO(&read);
        FD_SET(fd, &read);
        timeval wait{0, 2000};
        select(fd + 1, &read, nullptr, nullptr, &wait);
    }
    sleep(2);
    const auto memory = Memory(pid);
    run.rssKb = memory.first;
    run.pssKb = memory.second;
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    return run;
}

template <typename T>
T Median(std::vector<T> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? T{} : values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    int runs = 9;
    std::vector<const char*> programs;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--runs") == 0 && i + 1 < argc) {
            runs = std::atoi(argv[++i]);
            continue;
        }
        programs.push_back(argv[i]);
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr || programs.empty()) {
        std::fprintf(stderr, "usage: startup_bench_x11 [--runs N] PROGRAM... (with DISPLAY set)\n");
        return 2;
    }
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    std::vector<std::vector<Run>> results(programs.size());
    for (int r = 0; r < runs; ++r)
        for (size_t p = 0; p < programs.size(); ++p) results[p].push_back(Measure(display, programs[p]));
    for (size_t p = 0; p < programs.size(); ++p) {
        std::vector<double> seconds;
        std::vector<long> rss, pss;
        for (const Run& run : results[p]) {
            seconds.push_back(run.seconds);
            rss.push_back(run.rssKb);
            pss.push_back(run.pssKb);
        }
        std::printf(
            "%s: start to visible window %.0f ms (median of %d), resident %ld KB, proportional %ld KB\n",
            programs[p], Median(seconds) * 1000, runs, Median(rss), Median(pss));
    }
    XCloseDisplay(display);
    return 0;
}

// Starting exactly the file a path names, with posix_spawn and no shell.
#include "platform/qt/launch.h"

#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <system_error>
#include <thread>

#include "platform/qt/program_path.h"
#include "platform/qt/system_error.h"

extern char** environ;

namespace platform::qt {

model::RequestResult LaunchProgram(const QByteArray& file) {
    // A text with a line break is a list of dropped files, which names no one file: cut at a break it
    // would name another file than any of those dropped.
    if (file.isEmpty() || file.contains('\0') || file.contains('\n') || file.contains('\r'))
        return ErrnoFailure(ENOENT);
    // exec() of a folder says EACCES too, but only after the child was made; say it without one.
    struct stat status {};
    if (stat(file.constData(), &status) == 0 && S_ISDIR(status.st_mode)) return ErrnoFailure(EACCES);

    // The program's own signal settings are not the started program's business.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t defaults;
    sigemptyset(&defaults);
    for (int signal : {SIGCHLD, SIGPIPE, SIGINT, SIGTERM, SIGHUP}) sigaddset(&defaults, signal);
    sigset_t none;
    sigemptyset(&none);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setflags(&attributes,
                             POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSID);

    // The started program works in its own file's folder, as a file manager starts it, not in this
    // program's; the path is made absolute first, since the child moves there before its exec. It
    // inherits no descriptor beyond the standard three: whatever this program was handed without
    // close-on-exec is not the started program's business either.
    const QByteArray absolute = AbsolutePath(file);
    const QByteArray folder = absolute.left(std::max<qsizetype>(absolute.lastIndexOf('/'), 1));
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addchdir_np(&actions, folder.constData());
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);

    char* argv[] = {const_cast<char*>(file.constData()), nullptr};
    pid_t child = 0;
    // posix_spawn, not posix_spawnp: no search of PATH, and no shell for a file that is not a program
    // (glibc reports the exec's ENOEXEC instead of trying /bin/sh).
    const int error = posix_spawn(&child, absolute.constData(), &actions, &attributes, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    if (error != 0) return ErrnoFailure(error);
    // Nothing waits for the started program; a thread of its own collects it when it ends, so it
    // leaves no zombie behind. Without a thread to spare it stays a zombie until the program ends:
    // the launch itself has succeeded all the same.
    try {
        std::thread([child] { waitpid(child, nullptr, 0); }).detach();
    } catch (const std::system_error&) {
    }
    return {};
}

int RunnableFileError(const QByteArray& path) {
    if (path.isEmpty() || path.contains('\0')) return ENOENT;
    struct stat status {};
    if (stat(path.constData(), &status) != 0) return errno == ENOENT || errno == ENOTDIR ? ENOENT : EACCES;
    if (S_ISDIR(status.st_mode)) return EISDIR;
    if (!S_ISREG(status.st_mode) || access(path.constData(), X_OK) != 0) return EACCES;
    return 0;
}

}  // namespace platform::qt

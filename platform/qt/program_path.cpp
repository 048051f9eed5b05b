// The program's own path and the paths it makes absolute: the one place that asks the system for them.
#include "platform/qt/program_path.h"

#include <unistd.h>

#include <climits>
#include <cstdlib>

namespace platform::qt {

QByteArray ProgramPath() {
    char path[PATH_MAX + 1] = {};
    const ssize_t length = readlink("/proc/self/exe", path, PATH_MAX);
    if (length <= 0) return {};
    return QByteArray(path, length);
}

QByteArray ProgramFolder() {
    QByteArray path = ProgramPath();
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0) return {};
    path.truncate(slash == 0 ? 1 : slash);  // keep "/" the root
    return path;
}

QByteArray AbsolutePath(const QByteArray& path) {
    if (path.startsWith('/')) return path;
    char* folder = getcwd(nullptr, 0);
    if (folder == nullptr) return {};
    QByteArray absolute(folder);
    free(folder);
    if (!absolute.endsWith('/')) absolute += '/';
    return absolute + path;
}

}  // namespace platform::qt

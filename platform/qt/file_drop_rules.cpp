// The rules of a file drop: the drop action for the keys held, and the local paths of a text/uri-list.
#include "platform/qt/file_drop_rules.h"

#include <QList>
#include <optional>

namespace platform::qt {
namespace {

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// %XX becomes the byte 0xXX; a '%' not followed by two hex digits stays as it is.
QByteArray PercentDecoded(const QByteArray& text) {
    QByteArray bytes;
    bytes.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size() && HexValue(text[i + 1]) >= 0 &&
            HexValue(text[i + 2]) >= 0) {
            bytes.append(static_cast<char>(HexValue(text[i + 1]) * 16 + HexValue(text[i + 2])));
            i += 2;
            continue;
        }
        bytes.append(text[i]);
    }
    return bytes;
}

std::optional<QByteArray> LocalPathOf(QByteArray uri, const QByteArray& hostName) {
    if (!uri.toLower().startsWith("file:")) return std::nullopt;
    uri.remove(0, 5);
    // Neither a query nor a fragment names a part of the file.
    for (qsizetype i = 0; i < uri.size(); ++i) {
        if (uri[i] == '?' || uri[i] == '#') {
            uri.truncate(i);
            break;
        }
    }
    if (uri.startsWith("//")) {
        const qsizetype slash = uri.indexOf('/', 2);
        if (slash < 0) return std::nullopt;
        const QByteArray host = PercentDecoded(uri.mid(2, slash - 2)).toLower();
        if (!host.isEmpty() && host != "localhost" && host != hostName.toLower()) return std::nullopt;
        uri.remove(0, slash);
    }
    if (!uri.startsWith('/')) return std::nullopt;
    QByteArray path = PercentDecoded(uri);
    // The drop's text separates paths with CR LF: a name holding a line break could not be told
    // from a list, and cut at its break it would name another file.
    if (path.isEmpty() || path.contains('\0') || path.contains('\r') || path.contains('\n'))
        return std::nullopt;
    return path;
}

// A control character never belongs to a URI; taken as part of a name, or cut off as space around
// the line, it would change which file the line names.
bool HoldsControlCharacter(const QByteArray& line) {
    for (const char c : line) {
        if (static_cast<unsigned char>(c) < 0x20 || c == '\x7f') return true;
    }
    return false;
}

}  // namespace

Qt::DropAction FileDropAction(Qt::KeyboardModifiers keys, Qt::DropActions allowed) {
    const bool shift = keys.testFlag(Qt::ShiftModifier);
    const bool control = keys.testFlag(Qt::ControlModifier);
    if (shift && control) return Qt::IgnoreAction;
    if (shift) return allowed.testFlag(Qt::MoveAction) ? Qt::MoveAction : Qt::IgnoreAction;
    if (control) return allowed.testFlag(Qt::CopyAction) ? Qt::CopyAction : Qt::IgnoreAction;
    for (Qt::DropAction action : {Qt::CopyAction, Qt::MoveAction, Qt::LinkAction}) {
        if (allowed.testFlag(action)) return action;
    }
    return Qt::IgnoreAction;
}

std::vector<QByteArray> LocalPathsOfUriList(const QByteArray& uriList, const QByteArray& hostName) {
    std::vector<QByteArray> paths;
    for (QByteArray line : uriList.split('\n')) {
        if (line.endsWith('\r')) line.chop(1);
        if (line.trimmed().isEmpty() || line.startsWith('#')) continue;
        // The line as it is, raw spaces included: trimmed, "file:///tmp/a " would name /tmp/a.
        if (HoldsControlCharacter(line)) return {};
        std::optional<QByteArray> path = LocalPathOf(line, hostName);
        if (!path) return {};
        paths.push_back(std::move(*path));
    }
    return paths;
}

QByteArray DroppedFilesText(const std::vector<QByteArray>& paths) {
    if (paths.size() == 1) return paths.front();
    QByteArray text;
    for (const QByteArray& path : paths) text += path + "\r\n";
    return text;
}

}  // namespace platform::qt

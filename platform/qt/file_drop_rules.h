#pragma once

#include <QByteArray>
#include <Qt>
#include <vector>

namespace platform::qt {

// The drop action for the keys held and the actions the drag source allows: no key: copy, else move,
// else link; Shift: move only; Ctrl: copy only; both: none (Qt::IgnoreAction).
Qt::DropAction FileDropAction(Qt::KeyboardModifiers keys, Qt::DropActions allowed);

// The local paths of a text/uri-list (RFC 2483), as the file system's bytes, in the list's order:
// lines end with CR LF (a bare LF is taken too), '#' starts a comment line, and each URI must be a
// file URI on this computer (no host, "localhost", or this computer's name). Percent escapes are
// decoded byte for byte, so a name in any encoding arrives exactly; a query or fragment is not part
// of the path. Nothing is trimmed from a line but its CR. Empty when any entry is not a local file, a
// line holds a control character, or a name holds a line break (which the drop's text, CR LF between
// paths, could not carry): such a drop is refused as a whole, as a drag that offers no file list is
// on Windows.
std::vector<QByteArray> LocalPathsOfUriList(const QByteArray& uriList, const QByteArray& hostName);

// One path alone; several paths each followed by CR LF; nothing for no path.
QByteArray DroppedFilesText(const std::vector<QByteArray>& paths);

}  // namespace platform::qt

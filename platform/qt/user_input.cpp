// A user's clicks, choices, typing and drops, carried out on the program's own widgets.
#include "platform/qt/user_input.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QLineEdit>
#include <QMimeData>
#include <QUrl>

#include "platform/qt/event_loop.h"
#include "platform/qt/native_text.h"

namespace platform::qt {

using model::ControlId;

QWidget* SystemUserInput::Reachable(ControlId id) const {
    QWidget* widget = windows_.Widget(id);
    if (widget == nullptr || !widget->isVisible() || !widget->isEnabled()) return nullptr;
    // A message box of the program is modal to all of it: the windows behind it take no input.
    const QWidget* modal = QApplication::activeModalWidget();
    if (modal != nullptr && modal != widget->window()) return nullptr;
    return widget;
}

bool SystemUserInput::Click(ControlId id) {
    auto* button = qobject_cast<QAbstractButton*>(Reachable(id));
    if (button == nullptr) return false;
    button->click();
    return true;
}

// A user's choice ends in the item set current and the activation signals, in that order; ProgramWindows
// posts the chosen item's event from the activation.
bool SystemUserInput::Choose(ControlId list, int32_t index) {
    auto* combo = qobject_cast<QComboBox*>(Reachable(list));
    if (combo == nullptr || index < 0 || index >= combo->count()) return false;
    combo->setCurrentIndex(index);
    emit combo->activated(index);
    emit combo->textActivated(combo->itemText(index));
    ProcessPendingEvents();
    return true;
}

// The whole content selected and the text typed over it, as a paste would put it there.
bool SystemUserInput::Type(ControlId id, std::string_view text) {
    auto* edit = qobject_cast<QLineEdit*>(Reachable(id));
    if (edit == nullptr || edit->isReadOnly()) return false;
    edit->selectAll();
    edit->insert(windows_.DroppedPath().ToQString(text));
    edit->setCursorPosition(0);
    return true;
}

bool SystemUserInput::DropFiles(std::string_view text) {
    QWidget* box = Reachable(ControlId::编辑框_文件路径);
    if (box == nullptr || windowRequests_.DropTargetWidget() != box || text.empty()) return false;
    // The paths as a file manager offers them: one file URI a line, each name's bytes percent-escaped.
    QByteArray uriList;
    std::string_view rest = text;
    while (!rest.empty()) {
        const size_t end = rest.find("\r\n");
        const std::string_view path = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 2);
        if (path.empty()) continue;
        // A file URI names an absolute path: a relative one is taken in the current folder (the
        // program's), where the launch would look for it.
        QByteArray bytes = windows_.DroppedPath().ToLocalBytes(path);
        if (!bytes.startsWith('/')) bytes = QFile::encodeName(QDir::currentPath()) + '/' + bytes;
        uriList += "file://" + QUrl::toPercentEncoding(bytes, "/") + "\r\n";
    }
    QMimeData data;
    data.setData(QStringLiteral("text/uri-list"), uriList);
    // The drag enters the box, then is let go over it.
    const QPoint centre(box->width() / 2, box->height() / 2);
    QDragEnterEvent enter(centre, Qt::CopyAction, &data, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(box, &enter);
    if (!enter.isAccepted()) return false;
    QDropEvent drop(centre, Qt::CopyAction, &data, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(box, &drop);
    return drop.isAccepted();
}

}  // namespace platform::qt

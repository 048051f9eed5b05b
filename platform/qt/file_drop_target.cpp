// The path box's drop target: file lists from a file manager, and nothing else.
#include "platform/qt/file_drop_target.h"

#include <unistd.h>

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>

#include "platform/qt/file_drop_rules.h"

namespace platform::qt {
namespace {

const QString kUriList = QStringLiteral("text/uri-list");

QByteArray HostName() {
    char name[256] = {};
    if (gethostname(name, sizeof(name) - 1) != 0) return {};
    return QByteArray(name);
}

std::vector<QByteArray> DroppedPaths(const QMimeData* data) {
    if (data == nullptr || !data->hasFormat(kUriList)) return {};
    return LocalPathsOfUriList(data->data(kUriList), HostName());
}

}  // namespace

FileDropTarget::FileDropTarget(FilesReceived onFiles) : onFiles_(std::move(onFiles)) {}

bool FileDropTarget::Attach(QWidget* widget) {
    if (attached_) return false;
    attached_ = true;
    widget_ = widget;
    if (widget == nullptr) return false;
    widget->setAcceptDrops(true);
    widget->installEventFilter(this);
    return true;
}

void FileDropTarget::Withdraw() {
    if (!attached_) return;
    if (widget_ != nullptr) {
        widget_->removeEventFilter(this);
        widget_->setAcceptDrops(false);
    }
    widget_ = nullptr;
    attached_ = false;
}

// The widget's own drop handling (a line edit takes dropped text) never sees a drag: every drag event
// is answered here.
bool FileDropTarget::eventFilter(QObject* watched, QEvent* event) {
    if (watched != widget_) return false;
    switch (event->type()) {
        case QEvent::DragEnter:
        case QEvent::DragMove: {
            auto* drag = static_cast<QDropEvent*>(event);
            const Qt::DropAction action = widget_->isEnabled() && !DroppedPaths(drag->mimeData()).empty()
                                              ? FileDropAction(drag->modifiers(), drag->possibleActions())
                                              : Qt::IgnoreAction;
            if (action == Qt::IgnoreAction) {
                drag->ignore();
                return true;
            }
            drag->setDropAction(action);
            drag->accept();
            return true;
        }
        case QEvent::DragLeave:
            return true;
        case QEvent::Drop: {
            auto* drop = static_cast<QDropEvent*>(event);
            const std::vector<QByteArray> paths =
                widget_->isEnabled() ? DroppedPaths(drop->mimeData()) : std::vector<QByteArray>{};
            const Qt::DropAction action =
                paths.empty() ? Qt::IgnoreAction : FileDropAction(drop->modifiers(), drop->possibleActions());
            if (action == Qt::IgnoreAction) {
                drop->ignore();
                return true;
            }
            drop->setDropAction(action);
            drop->accept();
            // The program itself never moves, copies or deletes the dropped files.
            if (onFiles_) onFiles_(DroppedFilesText(paths));
            return true;
        }
        default:
            return false;
    }
}

}  // namespace platform::qt

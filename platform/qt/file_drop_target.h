#pragma once

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <functional>

namespace platform::qt {

// The drop target of the path box: takes file lists (text/uri-list of local files) dropped from a file
// manager and hands the dropped paths on as one text of file-system bytes: a single path alone,
// several paths each followed by CR LF. Text, web addresses and anything else are refused, and so is
// every drop while the box is disabled.
class FileDropTarget final : public QObject {
  public:
    using FilesReceived = std::function<void(const QByteArray& text)>;

    explicit FileDropTarget(FilesReceived onFiles);

    // Starts taking drops on `widget`. False when already attached (nothing happens).
    bool Attach(QWidget* widget);
    // Stops taking drops and forgets the widget.
    void Withdraw();
    bool Attached() const { return attached_; }
    // The widget taking drops; null when not attached.
    QWidget* Widget() const { return attached_ ? widget_.data() : nullptr; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    FilesReceived onFiles_;
    QPointer<QWidget> widget_;
    bool attached_ = false;
};

}  // namespace platform::qt

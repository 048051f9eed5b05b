#pragma once

#include <QFrame>
#include <QPointer>
#include <cstdint>

#include "model/window_description.h"

namespace platform::qt {

class ProgramWindows;

// The frame a window of the tables has on Windows with the classic metrics at 96 DPI: the tables give
// outer sizes, the client area is what the frame and caption leave. On X11 the window manager draws
// its own frame around that client area.
constexpr int32_t kFixedFrame = 3;  // each side, with or without a title bar
constexpr int32_t kCaption = 19;    // the title bar

// The client size of a window of `description` in logical pixels.
QSize ClientSizeOf(const model::WindowDescription& description);

// One top-level window of the program (the main window or the warning window) built from its table:
// its title, icon, fixed frame (the window manager's, or one of its own when it has no title bar),
// stacking and place, centred on the screen. Closing it (close button, Esc, a destruction request)
// destroys it: ProgramWindows hears of it first, while the window still exists.
class TopLevelWindow final : public QFrame {
  public:
    TopLevelWindow(ProgramWindows& owner, const model::WindowDescription& description);

    // The parent of the window's controls.
    QWidget* ClientArea() const { return clientArea_; }

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    ProgramWindows& owner_;
    model::ControlId id_;
    QPointer<QWidget> clientArea_;
};

}  // namespace platform::qt

// One top-level window of the program built from its table: title, icon, frame, stacking and place.
#include "platform/qt/top_level_window.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QScreen>

#include "platform/qt/fonts.h"
#include "platform/qt/native_text.h"
#include "platform/qt/program_windows.h"

namespace platform::qt {

QSize ClientSizeOf(const model::WindowDescription& description) {
    const int32_t caption = description.titleBar ? kCaption : 0;
    return QSize(description.outerWidth - 2 * kFixedFrame,
                 description.outerHeight - 2 * kFixedFrame - caption);
}

TopLevelWindow::TopLevelWindow(ProgramWindows& owner, const model::WindowDescription& description)
    : owner_(owner), id_(description.id), clientArea_(this) {
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QString::fromLatin1(
        description.id == model::ControlId::MainWindow ? "HezhouTimer.Main" : "HezhouTimer.Warning"));
    setWindowTitle(GbkToQString(description.title));
    setFont(ProgramFont({}));
    setAutoFillBackground(true);
    const QSize client = ClientSizeOf(description);
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint;
    if (description.titleBar) {
        // A fixed frame with the system menu, a minimize and a close button, no maximize button.
        flags |= Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint;
        setFixedSize(client);
    } else {
        // A fixed dialog frame without a title bar, drawn by the window itself since no window manager
        // frame is asked for: the window is the table's outer size, its client area inside the frame.
        flags |= Qt::FramelessWindowHint;
        setFrameStyle(QFrame::Panel | QFrame::Raised);
        setLineWidth(kFixedFrame);
        setFixedSize(description.outerWidth, description.outerHeight);
        clientArea_ = new QWidget(this);
        clientArea_->setGeometry(kFixedFrame, kFixedFrame, client.width(), client.height());
    }
    if (description.topmost) flags |= Qt::WindowStaysOnTopHint;
    setWindowFlags(flags);
    if (description.hasIcon) setWindowIcon(QIcon(QStringLiteral(":/hezhou/hezhou.ico")));

    // Centred on the screen, the table's outer size being the frame's.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        move(area.left() + (area.width() - description.outerWidth) / 2,
             area.top() + (area.height() - description.outerHeight) / 2);
    }
}

void TopLevelWindow::closeEvent(QCloseEvent* event) {
    event->accept();
    owner_.OnWindowClosing(id_);
}

}  // namespace platform::qt

// The window-level keys and the typing rules of the number boxes, seen before any widget gets them.
#include <QKeyEvent>
#include <QLineEdit>

#include "platform/qt/native_text.h"
#include "platform/qt/program_windows.h"

namespace platform::qt {

bool ProgramWindows::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::ApplicationPaletteChange:
            FollowDesktopPalette();
            return false;
        case QEvent::KeyPress:
            if (auto* widget = qobject_cast<QWidget*>(watched))
                return HandleKey(widget, static_cast<QKeyEvent*>(event));
            return false;
        case QEvent::FocusOut: {
            // A number box shows its number in plain form once it loses the focus.
            const ControlRecord* record = RecordOfWidget(watched);
            auto* edit = qobject_cast<QLineEdit*>(watched);
            if (record == nullptr || edit == nullptr || record->row->input == nullptr) return false;
            const core::Text normal = record->row->input->normalize(QStringToGbk(edit->text()));
            const QString shown = GbkToQString(normal);
            if (shown != edit->text()) {
                const int caret = edit->cursorPosition();
                edit->setText(shown);
                edit->setCursorPosition(std::min(caret, static_cast<int>(shown.size())));
            }
            return false;
        }
        default:
            return false;
    }
}

// True when the key was consumed. Only keys aimed at the program's own windows are looked at (an
// open list's popup is a window of its own and keeps Esc and Enter), and none aimed at a disabled
// control.
bool ProgramWindows::HandleKey(QWidget* target, QKeyEvent* key) {
    const ControlId window = WindowIdOfWidget(target);
    if (window == ControlId::None || !target->isEnabled()) return false;
    switch (key->key()) {
        case Qt::Key_Escape:
            if (key->modifiers() & ~Qt::KeypadModifier) return false;
            // Both windows close on Esc; the close destroys the window.
            if (QWidget* top = Widget(window)) top->close();
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // Neither window has a default button: Enter does nothing at window level.
            return true;
        default:
            break;
    }
    // Characters a number box does not take are dropped; control characters (Backspace, Ctrl+V) pass.
    const ControlRecord* record = RecordOfWidget(target);
    if (record == nullptr || record->row->input == nullptr || key->text().isEmpty()) return false;
    const char32_t character = key->text().toUcs4().value(0);
    return !record->row->input->accepts(static_cast<uint32_t>(character));
}

}  // namespace platform::qt

// The control properties over the real widgets.
#include <QAbstractButton>
#include <QAccessible>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTextBrowser>
#include <QTimer>
#include <algorithm>

#include "model/controls_rules.h"
#include "platform/qt/native_text.h"
#include "platform/qt/program_windows.h"

namespace platform::qt {

bool ProgramWindows::Visible(ControlId id) const {
    if (const WindowRecord* window = WindowOf(id))
        return window->widget != nullptr && window->widget->isVisible();
    // A control's own setting, whether or not its window is shown.
    const QWidget* widget = Widget(id);
    return widget != nullptr && !widget->isHidden();
}

void ProgramWindows::SetVisible(ControlId id, bool visible) {
    if (WindowRecord* window = WindowOf(id)) {
        if (visible) {
            ShowTopLevel(*window);
            return;
        }
        if (window->widget != nullptr) window->widget->hide();
        return;
    }
    if (QWidget* widget = Widget(id)) widget->setVisible(visible);
}

// Showing a window activates it; the warning window gives the focus to its first Tab stop.
void ProgramWindows::ShowTopLevel(WindowRecord& window) {
    if (window.widget == nullptr || window.widget->isVisible()) return;
    window.widget->show();
    window.widget->raise();
    window.widget->activateWindow();
    if (!window.description->focusFirstStopOnShow) return;
    for (const auto& row : window.description->controls) {
        QWidget* control = row.tabStop ? Widget(row.id) : nullptr;
        if (control != nullptr && control->isVisible() && control->isEnabled()) {
            control->setFocus(Qt::ActiveWindowFocusReason);
            break;
        }
    }
}

bool ProgramWindows::Disabled(ControlId id) const {
    const QWidget* widget = Widget(id);
    return widget != nullptr && !widget->isEnabled();
}

void ProgramWindows::SetDisabled(ControlId id, bool disabled) {
    if (QWidget* widget = Widget(id)) widget->setEnabled(!disabled);
}

core::Text ProgramWindows::Caption(ControlId id) const {
    const QWidget* widget = Widget(id);
    if (widget == nullptr) return {};
    if (widget->isWindow()) return QStringToGbk(widget->windowTitle());
    if (const auto* label = qobject_cast<const QLabel*>(widget)) return QStringToGbk(label->text());
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
        return QStringToGbk(button->text());
    if (const auto* group = qobject_cast<const QGroupBox*>(widget)) return QStringToGbk(group->title());
    return GetText(id);
}

void ProgramWindows::SetCaption(ControlId id, std::string_view caption) {
    QWidget* widget = Widget(id);
    if (widget == nullptr) return;
    // The countdown writes its line every second; an unchanged text is not drawn again.
    const QString text = GbkToQString(caption);
    if (widget->isWindow()) {
        widget->setWindowTitle(text);
    } else if (auto* label = qobject_cast<QLabel*>(widget)) {
        if (label->text() == text) return;
        label->setText(text);
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        if (button->text() == text) return;
        button->setText(text);
    } else if (auto* group = qobject_cast<QGroupBox*>(widget)) {
        group->setTitle(text);
    } else {
        return SetText(id, caption);
    }
    UpdateAccessibleName(*Find(id));
}

core::Text ProgramWindows::GetText(ControlId id) const {
    const QWidget* widget = Widget(id);
    if (widget == nullptr) return {};
    if (const auto* edit = qobject_cast<const QLineEdit*>(widget)) return QStringToGbk(edit->text());
    if (const auto* combo = qobject_cast<const QComboBox*>(widget)) {
        if (combo->isEditable()) return QStringToGbk(combo->currentText());
        return combo->currentIndex() < 0 ? core::Text{}
                                         : QStringToGbk(combo->itemText(combo->currentIndex()));
    }
    if (const auto* browser = qobject_cast<const QTextBrowser*>(widget))
        return QStringToGbk(browser->toPlainText());
    return Caption(id);
}

void ProgramWindows::SetText(ControlId id, std::string_view text) {
    QWidget* widget = Widget(id);
    if (widget == nullptr) return;
    const QString value = droppedPath_.ToQString(text);
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        edit->setText(value);
        edit->setCursorPosition(0);
        return;
    }
    if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        if (combo->isEditable()) combo->setEditText(value);
        return;
    }
    SetCaption(id, text);
}

int32_t ProgramWindows::SelectedItem(ControlId id) const {
    const auto* combo = qobject_cast<const QComboBox*>(Widget(id));
    if (combo == nullptr) return -1;
    return std::max(combo->currentIndex(), -1);
}

void ProgramWindows::SetSelectedItem(ControlId id, int32_t index) {
    auto* combo = qobject_cast<QComboBox*>(Widget(id));
    if (combo == nullptr) return;
    const int32_t clamped = model::ClampSelection(index, combo->count());
    if (clamped < 0) {
        combo->setCurrentIndex(-1);
        if (combo->isEditable()) combo->setEditText(QString());
        return;
    }
    combo->setCurrentIndex(clamped);
    // A selection writes the item into the field even when the index did not change.
    if (combo->isEditable()) combo->setEditText(combo->itemText(clamped));
}

void ProgramWindows::AddItem(ControlId id, std::string_view text, int32_t value) {
    auto* combo = qobject_cast<QComboBox*>(Widget(id));
    if (combo == nullptr) return;
    // Adding to an empty editable list must not put the item into its field.
    const QString field = combo->currentText();
    const bool wasEmpty = combo->count() == 0;
    combo->addItem(GbkToQString(text), value);
    if (wasEmpty) {
        combo->setCurrentIndex(-1);
        if (combo->isEditable()) combo->setEditText(field);
    }
}

void ProgramWindows::Clear(ControlId id) {
    auto* combo = qobject_cast<QComboBox*>(Widget(id));
    if (combo == nullptr) return;
    combo->clear();
    if (combo->isEditable()) combo->setEditText(QString());
}

bool ProgramWindows::Checked(ControlId id) const {
    const auto* button = qobject_cast<const QAbstractButton*>(Widget(id));
    return button != nullptr && button->isCheckable() && button->isChecked();
}

int32_t ProgramWindows::Period(ControlId id) const {
    const ControlRecord* record = Find(id);
    return record != nullptr ? record->period : 0;
}

void ProgramWindows::SetPeriod(ControlId id, int32_t milliseconds) {
    ControlRecord* record = Find(id);
    if (record == nullptr || record->row == nullptr || record->row->kind != model::ControlKind::Timer) return;
    const model::TimerWrite write = model::NextTimerPeriod(record->period, milliseconds);
    if (write.action == model::TimerWrite::Action::Keep) return;
    record->period = write.period;
    record->running = false;
    record->tickQueued = false;
    if (record->timer != nullptr) record->timer->stop();
    // A timer of a window that is gone is never armed again.
    if (write.action == model::TimerWrite::Action::Restart && Widget(record->window) != nullptr)
        ArmTimer(*record, write.period);
}

void ProgramWindows::Announce(ControlId id) {
    const ControlRecord* record = Find(id);
    if (record == nullptr || record->widget == nullptr) return;
    QAccessibleEvent event(record->widget, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
    // Screen readers that speak a name change only at the focus (Orca) hear the sentence through the
    // window's notification object.
    const WindowRecord* window = WindowOf(record->window);
    if (window != nullptr && window->announcer != nullptr) window->announcer->Say(AnnouncementText(*record));
}

}  // namespace platform::qt

// The program's windows built from their tables: loading, the controls' records and timers, colours
// and styles, closing, and what screen readers are told.
#include "platform/qt/program_windows.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QTimer>
#include <algorithm>
#include <utility>
#include <vector>

#include "model/accessible_name.h"
#include "model/controls_rules.h"
#include "platform/qt/accessibility.h"
#include "platform/qt/control_kinds.h"
#include "platform/qt/draw_colors.h"
#include "platform/qt/event_loop.h"
#include "platform/qt/high_contrast_style.h"
#include "platform/qt/native_text.h"
#include "platform/qt/top_level_window.h"

namespace platform::qt {
namespace {

using model::ControlKind;

// Posted for a timer whose period has elapsed; the tick handler runs when the loop takes it. Ticks go
// through the queue so that a handler that waits or shows a box sees its own timer tick again, nested,
// as Windows delivers WM_TIMER; at most one tick of a timer waits at a time.
const QEvent::Type kTickEvent = static_cast<QEvent::Type>(QEvent::registerEventType());
// Posted after the user chose an item from a list: the field shows the choice by then.
const QEvent::Type kItemChosenEvent = static_cast<QEvent::Type>(QEvent::registerEventType());

class ControlEvent final : public QEvent {
  public:
    ControlEvent(Type type, ControlId control) : QEvent(type), id(control) {}
    ControlId id;
};

using model::IsValidControl;

}  // namespace

ProgramWindows::ProgramWindows() : desktopPalette_(QGuiApplication::palette()) {
    highContrast_ = IsHighContrast(desktopPalette_);
    qApp->installEventFilter(this);
}

DrawColors ProgramWindows::WindowColors(const model::WindowDescription& description) const {
    DrawColors colors = ControlColors(model::kBlack, description.background, highContrast_, desktopPalette_);
    colors.textBackground = colors.fill = WindowColor(description.background, highContrast_, desktopPalette_);
    return colors;
}

// In high contrast every widget of the window, the parts of its controls too (a list's field and its
// open list), takes the high-contrast style; else the application's style.
void ProgramWindows::ApplyStyle(QWidget* window) {
    if (highContrast_ && highContrastStyle_ == nullptr) {
        highContrastStyle_ = new HighContrastStyle();
        highContrastStyle_->setParent(this);
    }
    SetStyleOfAll(window, highContrast_ ? highContrastStyle_.data() : nullptr);
}

// `style` for `window` and every widget in it; null: the application's.
void ProgramWindows::SetStyleOfAll(QWidget* window, QStyle* style) {
    if (window == nullptr) return;
    QStyle* wanted = style != nullptr ? style : QApplication::style();
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    widgets.prepend(window);
    for (QWidget* widget : widgets) {
        if (widget->style() != wanted) widget->setStyle(style);
    }
}

// Both windows at once, as the Windows edition applies a change of the system's colours.
void ProgramWindows::FollowDesktopPalette() {
    const QPalette desktop = QGuiApplication::palette();
    if (desktop == desktopPalette_) return;
    desktopPalette_ = desktop;
    highContrast_ = IsHighContrast(desktop);
    for (const WindowRecord* window : {&main_, &warning_}) {
        if (window->widget != nullptr) SetColors(window->widget, WindowColors(*window->description));
    }
    for (const ControlRecord& record : controls_) {
        if (record.widget == nullptr || record.row == nullptr) continue;
        SetColors(record.widget, ControlColors(record.row->textColor, record.row->background, highContrast_,
                                               desktopPalette_));
    }
    for (const WindowRecord* window : {&main_, &warning_}) ApplyStyle(window->widget);
}

ProgramWindows::~ProgramWindows() {
    qApp->removeEventFilter(this);
    sink_ = nullptr;
    for (WindowRecord* window : {&warning_, &main_}) delete window->widget.data();
}

QWidget* ProgramWindows::Load(const model::WindowDescription& description) {
    WindowRecord* window = WindowOf(description.id);
    if (window == nullptr || window->widget != nullptr) return nullptr;
    window->description = &description;

    auto* top = new TopLevelWindow(*this, description);
    SetColors(top, WindowColors(description));
    window->widget = top;
    window->client = top->ClientArea();
    window->announcer = new Announcer(top->ClientArea());
    if (description.title.empty()) {
        const ControlId id = description.id;
        NameWindowQuietly(top, [this, id] { return UntitledWindowName(id); });
    }

    for (const auto& row : description.controls) {
        if (!IsValidControl(row.id)) continue;
        ControlRecord& record = controls_[static_cast<size_t>(row.id)];
        if (record.timer != nullptr) record.timer->stop();
        record.widget = nullptr;
        record.row = &row;
        record.window = description.id;
        record.period = 0;
        record.running = false;
        record.tickQueued = false;
        if (row.kind == ControlKind::Timer && row.period > 0) ArmTimer(record, row.period);
    }
    CreateControls(*window);
    ApplyStyle(top);
    return top;
}

void ProgramWindows::CreateControls(const WindowRecord& window) {
    const auto& rows = window.description->controls;
    model::ForEachInCreationOrder(rows, [&](size_t, const model::ControlDescription& row) {
        if (!HasWidget(row.kind)) return;
        QWidget* parent = row.parent == window.description->id ? window.client.data() : Widget(row.parent);
        if (parent == nullptr) return;
        QWidget* widget = MakeControl(
            row, parent, ControlColors(row.textColor, row.background, highContrast_, desktopPalette_));
        controls_[static_cast<size_t>(row.id)].widget = widget;
        UpdateAccessibleName(controls_[static_cast<size_t>(row.id)]);
        ConnectEvents(row, widget);
    });
    // Stacking: an earlier row lies above a later one among controls of the same parent.
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
        if (QWidget* widget = IsValidControl(row->id) ? Widget(row->id) : nullptr) widget->raise();
    }
    // Tab order: the Tab stops in table order, the group box's children among them.
    QWidget* previous = nullptr;
    for (const auto& row : rows) {
        QWidget* widget = IsValidControl(row.id) ? Widget(row.id) : nullptr;
        if (widget == nullptr || !row.tabStop) continue;
        if (previous != nullptr) QWidget::setTabOrder(previous, widget);
        previous = widget;
    }
}

void ProgramWindows::ConnectEvents(const model::ControlDescription& row, QWidget* widget) {
    const ControlId id = row.id;
    if (row.event == model::EventKind::Clicked) {
        if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            connect(button, &QAbstractButton::clicked, this, [this, id] {
                if (sink_ != nullptr) sink_->OnEvent(id, model::EventKind::Clicked);
            });
        }
    }
    if (row.event == model::EventKind::ItemChosen) {
        if (auto* combo = qobject_cast<QComboBox*>(widget)) {
            connect(combo, &QComboBox::activated, this, [this, id] {
                QCoreApplication::postEvent(this, new ControlEvent(kItemChosenEvent, id));
            });
        }
    }
}

void ProgramWindows::NotifyCreated() {
    if (sink_ != nullptr) sink_->OnCreated();
}

QWidget* ProgramWindows::Widget(ControlId id) const {
    if (const WindowRecord* window = WindowOf(id)) return window->widget.data();
    const ControlRecord* record = Find(id);
    return record != nullptr ? record->widget.data() : nullptr;
}

bool ProgramWindows::AnyWindowAlive() const {
    return main_.widget != nullptr || warning_.widget != nullptr;
}

void ProgramWindows::ArmTimer(ControlRecord& record, int32_t period) {
    if (record.timer == nullptr) {
        record.timer = new QTimer(this);
        record.timer->setTimerType(Qt::PreciseTimer);
        const ControlId id = record.row->id;
        connect(record.timer, &QTimer::timeout, this, [this, id] { OnTimerFired(id); });
    }
    record.period = period;
    record.running = true;
    record.tickQueued = false;
    record.timer->start(period);
}

void ProgramWindows::OnTimerFired(ControlId id) {
    ControlRecord* record = Find(id);
    if (record == nullptr || !record->running || record->tickQueued) return;
    record->tickQueued = true;
    QCoreApplication::postEvent(this, new ControlEvent(kTickEvent, id));
}

void ProgramWindows::customEvent(QEvent* event) {
    if (event->type() == kTickEvent) {
        const ControlId id = static_cast<ControlEvent*>(event)->id;
        ControlRecord* record = Find(id);
        if (record == nullptr || !record->tickQueued) return;
        record->tickQueued = false;
        if (record->running && sink_ != nullptr) sink_->OnEvent(id, model::EventKind::Tick);
        return;
    }
    if (event->type() == kItemChosenEvent) {
        const ControlId id = static_cast<ControlEvent*>(event)->id;
        if (sink_ != nullptr && Widget(id) != nullptr) sink_->OnEvent(id, model::EventKind::ItemChosen);
    }
}

void ProgramWindows::OnWindowClosing(ControlId windowId) {
    WindowRecord* window = WindowOf(windowId);
    if (window == nullptr || window->widget == nullptr) return;
    if (sink_ != nullptr) sink_->OnEvent(windowId, model::EventKind::Destroyed);
    ForgetWindow(windowId);
}

// The window goes (Qt deletes it once its close has returned) with its controls and timers. When it
// was the last one, the main loop ends.
void ProgramWindows::ForgetWindow(ControlId windowId) {
    WindowRecord* window = WindowOf(windowId);
    if (window == nullptr) return;
    if (window->widget != nullptr) window->widget->hide();
    // Qt deletes the window later, maybe after this object and its style.
    SetStyleOfAll(window->widget, nullptr);
    window->widget = nullptr;
    window->client = nullptr;
    for (ControlRecord& record : controls_) {
        if (record.window != windowId) continue;
        record.widget = nullptr;
        record.running = false;
        record.tickQueued = false;
        if (record.timer != nullptr) record.timer->stop();
    }
    if (!AnyWindowAlive() && EventLoopStarted()) RequestQuit();
}

ProgramWindows::ControlRecord* ProgramWindows::Find(ControlId id) {
    return IsValidControl(id) ? &controls_[static_cast<size_t>(id)] : nullptr;
}

const ProgramWindows::ControlRecord* ProgramWindows::Find(ControlId id) const {
    return IsValidControl(id) ? &controls_[static_cast<size_t>(id)] : nullptr;
}

ProgramWindows::WindowRecord* ProgramWindows::WindowOf(ControlId id) {
    if (id == ControlId::MainWindow) return &main_;
    if (id == ControlId::WarningWindow) return &warning_;
    return nullptr;
}

const ProgramWindows::WindowRecord* ProgramWindows::WindowOf(ControlId id) const {
    if (id == ControlId::MainWindow) return &main_;
    if (id == ControlId::WarningWindow) return &warning_;
    return nullptr;
}

ControlId ProgramWindows::WindowIdOfWidget(const QWidget* widget) const {
    if (widget == nullptr) return ControlId::None;
    const QWidget* top = widget->window();
    if (top != nullptr && top == main_.widget) return ControlId::MainWindow;
    if (top != nullptr && top == warning_.widget) return ControlId::WarningWindow;
    return ControlId::None;
}

const ProgramWindows::ControlRecord* ProgramWindows::RecordOfWidget(const QObject* widget) const {
    for (const ControlRecord& record : controls_) {
        if (record.widget != nullptr && record.widget == widget) return &record;
    }
    return nullptr;
}

void ProgramWindows::UpdateAccessibleName(const ControlRecord& record) {
    if (record.widget == nullptr || record.row == nullptr || record.row->accessibleName.empty()) return;
    const QString name = GbkToQString(model::AccessibleName(*record.row, Caption(record.row->id)));
    if (auto* label = qobject_cast<QLabel*>(record.widget.data());
        label != nullptr && IsNamedQuietly(label)) {
        SetLabelReadName(label, name);
        return;
    }
    auto* combo = qobject_cast<QComboBox*>(record.widget.data());
    if (record.widget->accessibleName() != name) record.widget->setAccessibleName(name);
    // The field of an editable list is read by the same name.
    if (combo != nullptr && combo->lineEdit() != nullptr) combo->lineEdit()->setAccessibleName(name);
}

QString ProgramWindows::UntitledWindowName(ControlId window) const {
    const WindowRecord* record = WindowOf(window);
    if (record == nullptr || record->description == nullptr) return {};
    std::vector<const model::ControlDescription*> labels;
    for (const auto& row : record->description->controls) {
        if (row.kind == ControlKind::Label) labels.push_back(&row);
    }
    std::stable_sort(labels.begin(), labels.end(), [](const auto* a, const auto* b) {
        return std::pair(a->rect.top, a->rect.left) < std::pair(b->rect.top, b->rect.left);
    });
    QString text;
    for (const auto* row : labels) text += GbkToQString(Caption(row->id));
    const QString program = main_.description != nullptr ? GbkToQString(main_.description->title) : QString();
    return program + QStringLiteral("：") + text;
}

QString ProgramWindows::AnnouncementText(const ControlRecord& record) const {
    const WindowRecord* window = WindowOf(record.window);
    if (window != nullptr && window->description != nullptr && window->description->title.empty())
        return UntitledWindowName(record.window);
    return GbkToQString(model::AccessibleName(*record.row, Caption(record.row->id)));
}

}  // namespace platform::qt

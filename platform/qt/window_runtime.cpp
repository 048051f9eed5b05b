#include "platform/qt/window_runtime.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QIcon>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTimer>
#include <algorithm>
#include <utility>
#include <vector>

#include "model/accessible_name.h"
#include "platform/qt/accessibility.h"
#include "platform/qt/announcement_view.h"
#include "platform/qt/draw_colors.h"
#include "platform/qt/event_loop.h"
#include "platform/qt/fonts.h"
#include "platform/qt/high_contrast_style.h"
#include "platform/qt/text_qt.h"

namespace platform_qt {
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

bool IsValidControl(ControlId id) {
    const auto value = static_cast<int32_t>(id);
    return value >= 0 && value < model::kControlCount;
}

bool HasWidget(ControlKind kind) {
    return kind != ControlKind::Timer && kind != ControlKind::FileDropTarget;
}

Qt::Alignment AlignmentOf(model::Align align) {
    switch (align) {
        case model::Align::Left:
            return Qt::AlignLeft;
        case model::Align::Center:
            return Qt::AlignHCenter;
        case model::Align::Right:
            return Qt::AlignRight;
    }
    return Qt::AlignLeft;
}

// A label that can draw a colour of its own behind its characters only, as the Windows edition draws
// the red lines in high contrast.
class ProgramLabel final : public QLabel {
  public:
    using QLabel::QLabel;

    // Invalid: the label's fill lies behind the characters too.
    void SetTextBackground(const QColor& color) {
        if (color == textBackground_) return;
        textBackground_ = color;
        update();
    }

  protected:
    void paintEvent(QPaintEvent* event) override {
        if (textBackground_.isValid() && !text().isEmpty()) {
            QPainter painter(this);
            const QRect shown =
                style()->itemTextRect(fontMetrics(), contentsRect(), alignment(), isEnabled(), text());
            painter.fillRect(shown & contentsRect(), textBackground_);
        }
        QLabel::paintEvent(event);
    }

  private:
    QColor textBackground_;
};

// The roles the tables' colours or the desktop's replace; every other one the widget takes from its
// parent, so that leaving high contrast leaves nothing of it behind.
void SetColors(QWidget* widget, const DrawColors& colors) {
    QPalette palette;
    // A disabled control keeps the style's grey text, save in high contrast.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            palette.setColor(group, role, colors.text);
    }
    for (QPalette::ColorRole role : {QPalette::Window, QPalette::Base}) palette.setColor(role, colors.fill);
    if (colors.disabled.isValid()) {
        for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            palette.setColor(QPalette::Disabled, role, colors.disabled);
        palette.setColor(QPalette::PlaceholderText, colors.disabled);
        palette.setColor(QPalette::Button, colors.fill);
        // The raised edge of the warning window's frame.
        for (QPalette::ColorRole role : {QPalette::Light, QPalette::Midlight})
            palette.setColor(role, colors.text);
        for (QPalette::ColorRole role : {QPalette::Mid, QPalette::Dark, QPalette::Shadow})
            palette.setColor(role, colors.disabled);
    }
    widget->setPalette(palette);
    if (auto* label = dynamic_cast<ProgramLabel*>(widget))
        label->SetTextBackground(colors.textBackground == colors.fill ? QColor() : colors.textBackground);
}

// The items of a list: one pixel taller than the face's own line, as the Windows lists are.
class ListItemDelegate final : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        size.setHeight(option.fontMetrics.height() + 1);
        return size;
    }
};

// The closed field plus the open list of a combo box span at least 160 pixels: the list shows as
// many items as fit below a field of the row's height.
constexpr int32_t kComboTotalHeight = 160;

QComboBox* MakeCombo(const model::ControlDescription& row, QWidget* parent) {
    auto* combo = new QComboBox(parent);
    // Before anything changes in it: the first change makes Qt build the interface it is read through.
    if (!row.accessibleName.empty()) NameComboBoxByItsAccessibleName(combo);
    combo->setEditable(row.kind == ControlKind::EditableDropDown);
    // Items keep the order they are added in; typing into the field adds none and completes nothing.
    combo->setInsertPolicy(QComboBox::NoInsert);
    if (combo->isEditable()) combo->setCompleter(nullptr);
    combo->setItemDelegate(new ListItemDelegate(combo));
    const int itemHeight = QFontMetrics(ProgramFont(row.font)).height() + 1;
    combo->setMaxVisibleItems(std::max(1, (kComboTotalHeight - row.rect.height) / itemHeight));
    combo->view()->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The list's selected item is the chosen one also while the list is closed, as a Windows list's
    // is: a screen reader finds the choice among the items.
    QObject::connect(combo, &QComboBox::currentIndexChanged, combo, [combo](int index) {
        QItemSelectionModel* selection = combo->view()->selectionModel();
        if (selection == nullptr) return;
        if (index < 0) {
            selection->clear();
            return;
        }
        const QModelIndex item = combo->model()->index(index, combo->modelColumn(), combo->rootModelIndex());
        selection->setCurrentIndex(item, QItemSelectionModel::ClearAndSelect);
    });
    for (const core::Text& item : row.items) combo->addItem(GbkToQString(item), 0);
    combo->setCurrentIndex(row.selected < combo->count() ? row.selected : combo->count() - 1);
    return combo;
}

// A top-level window of the tables. Closing it (close button, Esc, a destruction request) destroys
// it: the runtime hears of it first, while the window still exists.
class TopLevel final : public QFrame {
  public:
    TopLevel(WindowRuntime& runtime, ControlId id) : runtime_(runtime), id_(id) {
        setAttribute(Qt::WA_DeleteOnClose);
    }

  protected:
    void closeEvent(QCloseEvent* event) override {
        event->accept();
        runtime_.OnWindowClosing(id_);
    }

  private:
    WindowRuntime& runtime_;
    ControlId id_;
};

}  // namespace

QSize ClientSizeOf(const model::WindowDescription& description) {
    const int32_t caption = description.titleBar ? kCaption : 0;
    return QSize(description.outerWidth - 2 * kFixedFrame,
                 description.outerHeight - 2 * kFixedFrame - caption);
}

WindowRuntime::WindowRuntime() : desktopPalette_(QGuiApplication::palette()) {
    highContrast_ = IsHighContrast(desktopPalette_);
    qApp->installEventFilter(this);
}

DrawColors WindowRuntime::WindowColors(const model::WindowDescription& description) const {
    DrawColors colors = ControlColors(model::kBlack, description.background, highContrast_, desktopPalette_);
    colors.textBackground = colors.fill = WindowColor(description.background, highContrast_, desktopPalette_);
    return colors;
}

// In high contrast every widget of the window, the parts of its controls too (a list's field and its
// open list), takes the high-contrast style; else the application's style.
void WindowRuntime::ApplyStyle(QWidget* window) {
    if (window == nullptr) return;
    if (highContrast_ && highContrastStyle_ == nullptr) {
        highContrastStyle_ = new HighContrastStyle();
        highContrastStyle_->setParent(this);
    }
    QStyle* wanted = highContrast_ ? highContrastStyle_.data() : QApplication::style();
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    widgets.prepend(window);
    for (QWidget* widget : widgets) {
        if (widget->style() != wanted) widget->setStyle(highContrast_ ? wanted : nullptr);
    }
}

// Both windows at once, as the Windows edition applies a change of the system's colours.
void WindowRuntime::FollowDesktopPalette() {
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

WindowRuntime::~WindowRuntime() {
    qApp->removeEventFilter(this);
    sink_ = nullptr;
    for (WindowRecord* window : {&warning_, &main_}) delete window->widget.data();
}

QWidget* WindowRuntime::Load(const model::WindowDescription& description) {
    WindowRecord* window = WindowOf(description.id);
    if (window == nullptr || window->widget != nullptr) return nullptr;
    window->description = &description;

    auto* top = new TopLevel(*this, description.id);
    top->setObjectName(QString::fromLatin1(description.id == ControlId::MainWindow ? "HezhouTimer.Main"
                                                                                   : "HezhouTimer.Warning"));
    top->setWindowTitle(GbkToQString(description.title));
    top->setFont(ProgramFont({}));
    SetColors(top, WindowColors(description));
    top->setAutoFillBackground(true);
    const QSize client = ClientSizeOf(description);
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint;
    QWidget* clientArea = top;
    if (description.titleBar) {
        // A fixed frame with the system menu, a minimize and a close button, no maximize button.
        flags |= Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint;
        top->setFixedSize(client);
    } else {
        // A fixed dialog frame without a title bar, drawn by the window itself since no window manager
        // frame is asked for: the window is the table's outer size, its client area inside the frame.
        flags |= Qt::FramelessWindowHint;
        top->setFrameStyle(QFrame::Panel | QFrame::Raised);
        top->setLineWidth(kFixedFrame);
        top->setFixedSize(description.outerWidth, description.outerHeight);
        clientArea = new QWidget(top);
        clientArea->setGeometry(kFixedFrame, kFixedFrame, client.width(), client.height());
    }
    if (description.topmost) flags |= Qt::WindowStaysOnTopHint;
    top->setWindowFlags(flags);
    if (description.hasIcon) top->setWindowIcon(QIcon(QStringLiteral(":/hezhou/hezhou.ico")));

    // Centred on the screen, the table's outer size being the frame's.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        top->move(area.left() + (area.width() - description.outerWidth) / 2,
                  area.top() + (area.height() - description.outerHeight) / 2);
    }
    window->widget = top;
    window->client = clientArea;
    window->announcer = new Announcer(clientArea);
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

void WindowRuntime::CreateControls(const WindowRecord& window) {
    const auto& rows = window.description->controls;
    // A group box may come after the controls placed in it: create the parents first.
    auto isParent = [&](const model::ControlDescription& row) {
        return std::any_of(rows.begin(), rows.end(),
                           [&](const auto& other) { return other.parent == row.id; });
    };
    for (int pass = 0; pass < 2; ++pass) {
        for (const auto& row : rows) {
            if (isParent(row) != (pass == 0) || !IsValidControl(row.id) || !HasWidget(row.kind)) continue;
            QWidget* parent =
                row.parent == window.description->id ? window.client.data() : Widget(row.parent);
            if (parent == nullptr) continue;
            QWidget* widget = CreateControl(row, parent);
            controls_[static_cast<size_t>(row.id)].widget = widget;
            UpdateAccessibleName(controls_[static_cast<size_t>(row.id)]);
            ConnectEvents(row, widget);
        }
    }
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

QWidget* WindowRuntime::CreateControl(const model::ControlDescription& row, QWidget* parent) {
    const QString content = GbkToQString(row.content);
    QWidget* widget = nullptr;
    switch (row.kind) {
        case ControlKind::Label: {
            auto* label = new ProgramLabel(parent);
            // Before its text: the first change makes Qt build the interface it is read through.
            if (!row.accessibleName.empty()) NameLabelQuietly(label, GbkToQString(row.accessibleName));
            label->setTextFormat(Qt::PlainText);
            label->setText(content);
            label->setAlignment(AlignmentOf(row.align) | Qt::AlignVCenter);
            label->setAutoFillBackground(true);
            widget = label;
            break;
        }
        case ControlKind::DropDownList:
        case ControlKind::EditableDropDown:
            widget = MakeCombo(row, parent);
            break;
        case ControlKind::EditBox: {
            auto* edit = new QLineEdit(content, parent);
            edit->setReadOnly(row.readOnly);
            edit->setAlignment(AlignmentOf(row.align) | Qt::AlignVCenter);
            edit->setCursorPosition(0);
            widget = edit;
            break;
        }
        case ControlKind::PushButton: {
            auto* button = new QPushButton(content, parent);
            button->setAutoDefault(false);
            widget = button;
            break;
        }
        case ControlKind::RadioButton: {
            auto* radio = new QRadioButton(content, parent);
            radio->setChecked(row.checked);
            // The radio buttons of one parent are one exclusive group, as a Windows group of automatic
            // radio buttons is: a click on the checked one leaves it checked. (Qt's own exclusivity
            // looks at the buttons of nested group boxes too, and lets such a click uncheck it.)
            auto* group = parent->findChild<QButtonGroup*>(QString(), Qt::FindDirectChildrenOnly);
            if (group == nullptr) group = new QButtonGroup(parent);
            group->addButton(radio);
            widget = radio;
            break;
        }
        case ControlKind::CheckBox: {
            auto* check = new QCheckBox(content, parent);
            check->setChecked(row.checked);
            widget = check;
            break;
        }
        case ControlKind::GroupBox:
            widget = new QGroupBox(content, parent);
            break;
        case ControlKind::WebView:
            widget = new AnnouncementView(parent);
            break;
        case ControlKind::Timer:
        case ControlKind::FileDropTarget:
            return nullptr;
    }
    widget->setObjectName(QString::fromUtf8(model::ControlName(row.id).data(),
                                            static_cast<qsizetype>(model::ControlName(row.id).size())));
    widget->setFont(ProgramFont(row.font));
    SetColors(widget, ControlColors(row.textColor, row.background, highContrast_, desktopPalette_));
    widget->setGeometry(row.rect.left, row.rect.top, row.rect.width, row.rect.height);
    if (row.kind == ControlKind::Label || row.kind == ControlKind::GroupBox) {
        widget->setFocusPolicy(Qt::NoFocus);
    } else {
        widget->setFocusPolicy(row.tabStop ? Qt::StrongFocus : Qt::ClickFocus);
    }
    if (row.handCursor) widget->setCursor(Qt::PointingHandCursor);
    if (row.disabled) widget->setEnabled(false);
    widget->setVisible(row.visible);
    return widget;
}

void WindowRuntime::ConnectEvents(const model::ControlDescription& row, QWidget* widget) {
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

void WindowRuntime::NotifyCreated() {
    if (sink_ != nullptr) sink_->OnCreated();
}

QWidget* WindowRuntime::Widget(ControlId id) const {
    if (const WindowRecord* window = WindowOf(id)) return window->widget.data();
    const ControlRecord* record = Find(id);
    return record != nullptr ? record->widget.data() : nullptr;
}

bool WindowRuntime::AnyWindowAlive() const {
    return main_.widget != nullptr || warning_.widget != nullptr;
}

void WindowRuntime::ArmTimer(ControlRecord& record, int32_t period) {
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

void WindowRuntime::OnTimerFired(ControlId id) {
    ControlRecord* record = Find(id);
    if (record == nullptr || !record->running || record->tickQueued) return;
    record->tickQueued = true;
    QCoreApplication::postEvent(this, new ControlEvent(kTickEvent, id));
}

void WindowRuntime::customEvent(QEvent* event) {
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

void WindowRuntime::OnWindowClosing(ControlId windowId) {
    WindowRecord* window = WindowOf(windowId);
    if (window == nullptr || window->widget == nullptr) return;
    if (sink_ != nullptr) sink_->OnEvent(windowId, model::EventKind::Destroyed);
    ForgetWindow(windowId);
}

// The window goes (Qt deletes it once its close has returned) with its controls and timers. When it
// was the last one, the main loop ends.
void WindowRuntime::ForgetWindow(ControlId windowId) {
    WindowRecord* window = WindowOf(windowId);
    if (window == nullptr) return;
    if (window->widget != nullptr) window->widget->hide();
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

WindowRuntime::ControlRecord* WindowRuntime::Find(ControlId id) {
    return IsValidControl(id) ? &controls_[static_cast<size_t>(id)] : nullptr;
}

const WindowRuntime::ControlRecord* WindowRuntime::Find(ControlId id) const {
    return IsValidControl(id) ? &controls_[static_cast<size_t>(id)] : nullptr;
}

WindowRuntime::WindowRecord* WindowRuntime::WindowOf(ControlId id) {
    if (id == ControlId::MainWindow) return &main_;
    if (id == ControlId::WarningWindow) return &warning_;
    return nullptr;
}

const WindowRuntime::WindowRecord* WindowRuntime::WindowOf(ControlId id) const {
    if (id == ControlId::MainWindow) return &main_;
    if (id == ControlId::WarningWindow) return &warning_;
    return nullptr;
}

ControlId WindowRuntime::WindowIdOfWidget(const QWidget* widget) const {
    if (widget == nullptr) return ControlId::None;
    const QWidget* top = widget->window();
    if (top != nullptr && top == main_.widget) return ControlId::MainWindow;
    if (top != nullptr && top == warning_.widget) return ControlId::WarningWindow;
    return ControlId::None;
}

const WindowRuntime::ControlRecord* WindowRuntime::RecordOfWidget(const QObject* widget) const {
    for (const ControlRecord& record : controls_) {
        if (record.widget != nullptr && record.widget == widget) return &record;
    }
    return nullptr;
}

void WindowRuntime::UpdateAccessibleName(const ControlRecord& record) {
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

QString WindowRuntime::UntitledWindowName(ControlId window) const {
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

QString WindowRuntime::AnnouncementText(const ControlRecord& record) const {
    const WindowRecord* window = WindowOf(record.window);
    if (window != nullptr && window->description != nullptr && window->description->title.empty())
        return UntitledWindowName(record.window);
    return GbkToQString(model::AccessibleName(*record.row, Caption(record.row->id)));
}

}  // namespace platform_qt

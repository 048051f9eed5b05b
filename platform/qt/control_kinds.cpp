// What each kind of control of the tables is as a Qt widget, and the colours it is drawn in.
#include "platform/qt/control_kinds.h"

#include <QAbstractItemView>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyledItemDelegate>
#include <algorithm>

#include "platform/qt/accessibility.h"
#include "platform/qt/announcement_view.h"
#include "platform/qt/fonts.h"
#include "platform/qt/native_text.h"

namespace platform::qt {
namespace {

using model::ControlKind;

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
    for (std::string_view item : row.items) combo->addItem(GbkToQString(item), 0);
    combo->setCurrentIndex(row.selected < combo->count() ? row.selected : combo->count() - 1);
    return combo;
}

QLabel* MakeLabel(const model::ControlDescription& row, QWidget* parent) {
    auto* label = new ProgramLabel(parent);
    // Before its text: the first change makes Qt build the interface it is read through.
    if (!row.accessibleName.empty()) NameLabelQuietly(label, GbkToQString(row.accessibleName));
    label->setTextFormat(Qt::PlainText);
    label->setText(GbkToQString(row.content));
    label->setAlignment(AlignmentOf(row.align) | Qt::AlignVCenter);
    label->setAutoFillBackground(true);
    return label;
}

QLineEdit* MakeEdit(const model::ControlDescription& row, QWidget* parent) {
    auto* edit = new QLineEdit(GbkToQString(row.content), parent);
    edit->setReadOnly(row.readOnly);
    edit->setAlignment(AlignmentOf(row.align) | Qt::AlignVCenter);
    edit->setCursorPosition(0);
    return edit;
}

QRadioButton* MakeRadio(const model::ControlDescription& row, QWidget* parent) {
    auto* radio = new QRadioButton(GbkToQString(row.content), parent);
    radio->setChecked(row.checked);
    // The radio buttons of one parent are one exclusive group, as a Windows group of automatic radio
    // buttons is: a click on the checked one leaves it checked. (Qt's own exclusivity looks at the
    // buttons of nested group boxes too, and lets such a click uncheck it.)
    auto* group = parent->findChild<QButtonGroup*>(QString(), Qt::FindDirectChildrenOnly);
    if (group == nullptr) group = new QButtonGroup(parent);
    group->addButton(radio);
    return radio;
}

// The widget of the row's kind with its content and first state; null for a kind without one.
QWidget* MakeWidget(const model::ControlDescription& row, QWidget* parent) {
    switch (row.kind) {
        case ControlKind::Label:
            return MakeLabel(row, parent);
        case ControlKind::DropDownList:
        case ControlKind::EditableDropDown:
            return MakeCombo(row, parent);
        case ControlKind::EditBox:
            return MakeEdit(row, parent);
        case ControlKind::PushButton: {
            auto* button = new QPushButton(GbkToQString(row.content), parent);
            button->setAutoDefault(false);
            return button;
        }
        case ControlKind::RadioButton:
            return MakeRadio(row, parent);
        case ControlKind::CheckBox: {
            auto* check = new QCheckBox(GbkToQString(row.content), parent);
            check->setChecked(row.checked);
            return check;
        }
        case ControlKind::GroupBox:
            return new QGroupBox(GbkToQString(row.content), parent);
        case ControlKind::WebView:
            return new AnnouncementView(parent);
        case ControlKind::Timer:
        case ControlKind::FileDropTarget:
            return nullptr;
    }
    return nullptr;
}

}  // namespace

bool HasWidget(ControlKind kind) {
    return kind != ControlKind::Timer && kind != ControlKind::FileDropTarget;
}

// Only the roles the colours replace are set; every other one the widget takes from its parent, so that
// leaving high contrast leaves nothing of it behind.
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

QWidget* MakeControl(const model::ControlDescription& row, QWidget* parent, const DrawColors& colors) {
    QWidget* widget = MakeWidget(row, parent);
    if (widget == nullptr) return nullptr;
    widget->setObjectName(QString::fromUtf8(model::ControlName(row.id).data(),
                                            static_cast<qsizetype>(model::ControlName(row.id).size())));
    widget->setFont(ProgramFont(row.font));
    SetColors(widget, colors);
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

}  // namespace platform::qt

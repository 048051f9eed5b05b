// The windows built from the real tables: every control where its row puts it, with its font, initial
// state, stacking, Tab order and accessible name.
#include <QAbstractButton>
#include <QAbstractTextDocumentLayout>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QSet>
#include <QStyle>
#include <QStyleFactory>
#include <QTextBlock>
#include <memory>

#include "model/accessible_name.h"
#include "model/control_id.h"
#include "platform/qt/announcement_view.h"
#include "platform/qt/draw_colors.h"
#include "platform/qt/fonts.h"
#include "tests/qt/runtime_fixture.h"

namespace qt_tests {
namespace {

using model::ControlKind;

std::vector<const model::ControlDescription*> AllRows() {
    std::vector<const model::ControlDescription*> rows;
    for (const auto* window : {&ui::MainWindowDescription(), &ui::WarningWindowDescription()})
        for (const auto& row : window->controls) rows.push_back(&row);
    return rows;
}

bool HasWidget(ControlKind kind) {
    return kind != ControlKind::Timer && kind != ControlKind::FileDropTarget;
}

std::string NameOf(ControlId id) {
    return std::string(model::ControlName(id));
}

TEST_F(RuntimeTest, EveryControlLiesWhereItsRowSaysInItsParentWithItsFont) {
    for (const auto* row : AllRows()) {
        SCOPED_TRACE(NameOf(row->id));
        QWidget* widget = runtime->Widget(row->id);
        if (!HasWidget(row->kind)) {
            EXPECT_EQ(widget, nullptr);
            continue;
        }
        ASSERT_NE(widget, nullptr);
        // The table's place in the parent's client area, the combo boxes' closed height included.
        EXPECT_EQ(widget->geometry(),
                  QRect(row->rect.left, row->rect.top, row->rect.width, row->rect.height));
        QWidget* parent = runtime->Widget(row->parent);
        ASSERT_NE(parent, nullptr);
        if (row->parent == ControlId::分组框1) {
            EXPECT_EQ(widget->parentWidget(), parent);
        } else {
            EXPECT_EQ(widget->window(), parent);
        }
        EXPECT_EQ(widget->font().family(), QString::fromLatin1(platform::qt::kUiFontFamily));
        const int pixels = row->font.height == 0 ? platform::qt::kUiFontPixels : -row->font.height;
        EXPECT_EQ(widget->font().pixelSize(), pixels);
    }
}

TEST_F(RuntimeTest, WindowsHaveTheirClientSizesFramesAndTitles) {
    QWidget* main = runtime->Widget(ControlId::MainWindow);
    QWidget* warning = runtime->Widget(ControlId::WarningWindow);
    // 357 x 284 outer on Windows: a 3-pixel frame each side and a 19-pixel caption.
    EXPECT_EQ(main->size(), QSize(351, 259));
    EXPECT_EQ(main->minimumSize(), main->maximumSize());
    EXPECT_EQ(main->windowTitle(), QStringLiteral("禾舟定时关机1.0"));
    EXPECT_FALSE(main->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(main->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(main->windowFlags() & Qt::WindowStaysOnTopHint);
    // No title bar: the window draws its own 3-pixel frame within the table's outer size.
    EXPECT_EQ(warning->size(), QSize(124, 136));
    EXPECT_TRUE(warning->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(warning->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(runtime->Widget(ControlId::按钮_取消任务)->mapTo(warning, QPoint(0, 0)), QPoint(3 + 9, 3 + 96));
    EXPECT_FALSE(runtime->Visible(ControlId::MainWindow));
    EXPECT_FALSE(runtime->Visible(ControlId::WarningWindow));
}

TEST_F(RuntimeTest, ControlsStartInTheirRowsState) {
    for (const auto* row : AllRows()) {
        if (!HasWidget(row->kind)) continue;
        SCOPED_TRACE(NameOf(row->id));
        EXPECT_EQ(runtime->Visible(row->id), row->visible);
        EXPECT_EQ(runtime->Disabled(row->id), row->disabled);
        const bool checkable = row->kind == ControlKind::RadioButton || row->kind == ControlKind::CheckBox;
        if (checkable) {
            EXPECT_EQ(runtime->Checked(row->id), row->checked);
        }
        if (row->kind == ControlKind::EditBox) {
            EXPECT_EQ(runtime->GetText(row->id), row->content);
            EXPECT_EQ(qobject_cast<QLineEdit*>(runtime->Widget(row->id))->isReadOnly(), row->readOnly);
        }
        if (row->kind == ControlKind::Label || row->kind == ControlKind::PushButton || checkable ||
            row->kind == ControlKind::GroupBox) {
            EXPECT_EQ(runtime->Caption(row->id), row->content);
        }
        if (row->kind == ControlKind::DropDownList || row->kind == ControlKind::EditableDropDown) {
            auto* combo = qobject_cast<QComboBox*>(runtime->Widget(row->id));
            ASSERT_NE(combo, nullptr);
            EXPECT_EQ(combo->isEditable(), row->kind == ControlKind::EditableDropDown);
            EXPECT_EQ(combo->count(), static_cast<int>(row->items.size()));
            EXPECT_EQ(runtime->SelectedItem(row->id), row->selected);
        }
        if (row->handCursor) {
            EXPECT_EQ(runtime->Widget(row->id)->cursor().shape(), Qt::PointingHandCursor);
        }
    }
    // Red lines on white: the countdown line and the warning's digits.
    const QPalette digits = runtime->Widget(ControlId::标签_倒计时读秒)->palette();
    EXPECT_EQ(digits.color(QPalette::Active, QPalette::WindowText), QColor(255, 0, 0));
    EXPECT_EQ(digits.color(QPalette::Active, QPalette::Window), QColor(255, 255, 255));
}

// Among controls of one parent an earlier row lies above a later one: the masks over the announcement
// view, and the controls near the band above the masks.
TEST_F(RuntimeTest, EarlierRowsLieAboveLaterOnes) {
    for (const auto* window : {&ui::MainWindowDescription(), &ui::WarningWindowDescription()}) {
        std::vector<const model::ControlDescription*> rows;
        for (const auto& row : window->controls)
            if (HasWidget(row.kind)) rows.push_back(&row);
        for (size_t i = 0; i < rows.size(); ++i) {
            for (size_t j = i + 1; j < rows.size(); ++j) {
                if (rows[i]->parent != rows[j]->parent) continue;
                QWidget* upper = runtime->Widget(rows[i]->id);
                QWidget* lower = runtime->Widget(rows[j]->id);
                const QObjectList& siblings = upper->parentWidget()->children();
                // Qt paints later children over earlier ones.
                EXPECT_GT(siblings.indexOf(upper), siblings.indexOf(lower))
                    << NameOf(rows[i]->id) << " should lie above " << NameOf(rows[j]->id);
            }
        }
    }
}

TEST_F(RuntimeTest, TabVisitsTheTabStopsInTableOrder) {
    for (const auto* window : {&ui::MainWindowDescription(), &ui::WarningWindowDescription()}) {
        std::vector<QWidget*> stops;
        for (const auto& row : window->controls) {
            QWidget* widget = runtime->Widget(row.id);
            if (widget == nullptr) continue;
            SCOPED_TRACE(NameOf(row.id));
            if (row.tabStop) {
                EXPECT_EQ(widget->focusPolicy() & Qt::TabFocus, Qt::TabFocus);
                stops.push_back(widget);
            } else {
                EXPECT_EQ(widget->focusPolicy() & Qt::TabFocus, 0);
            }
        }
        for (size_t i = 0; i + 1 < stops.size(); ++i) {
            // The next widget in the chain that takes Tab (a combo box's own field is its proxy).
            QWidget* next = stops[i]->nextInFocusChain();
            while (next != nullptr && (next->focusPolicy() & Qt::TabFocus) == 0)
                next = next->nextInFocusChain();
            while (next != nullptr && next->parentWidget() == stops[i] && next != stops[i + 1])
                next = next->nextInFocusChain();
            EXPECT_EQ(next, stops[i + 1]) << stops[i]->objectName().toStdString();
        }
    }
}

TEST_F(RuntimeTest, AccessibleNamesComeFromTheTableElseTheCaption) {
    for (const auto* row : AllRows()) {
        QWidget* widget = runtime->Widget(row->id);
        if (widget == nullptr) continue;
        SCOPED_TRACE(NameOf(row->id));
        if (row->accessibleName.empty()) {
            EXPECT_TRUE(widget->accessibleName().isEmpty());
            continue;
        }
        const QString name = Show(model::AccessibleName(*row, row->content));
        EXPECT_EQ(QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name), name);
        auto* combo = qobject_cast<QComboBox*>(widget);
        if (combo != nullptr && combo->lineEdit() != nullptr) {
            EXPECT_EQ(combo->lineEdit()->accessibleName(), name);
        }
    }
    // A named label says what it is and what it shows, also after the countdown writes it.
    runtime->SetCaption(ControlId::标签_倒计时显示, Gbk("1分9秒 执行任务"));
    QAccessibleInterface* line =
        QAccessible::queryAccessibleInterface(runtime->Widget(ControlId::标签_倒计时显示));
    EXPECT_EQ(line->role(), QAccessible::StaticText);
    EXPECT_EQ(line->text(QAccessible::Name), QStringLiteral("剩余时间：1分9秒 执行任务"));
    // A list is read by its name, not by its text (Qt's own choice on Linux), its text is its value, and
    // its chosen item is the selected one of its list, open or not.
    QAccessibleInterface* list =
        QAccessible::queryAccessibleInterface(runtime->Widget(ControlId::组合框_倒计时提示));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->role(), QAccessible::ComboBox);
    EXPECT_EQ(list->text(QAccessible::Name), QStringLiteral("任务执行前提醒时间"));
    EXPECT_EQ(list->text(QAccessible::Value), QStringLiteral("60秒"));
    runtime->SetSelectedItem(ControlId::组合框_倒计时提示, 50);
    EXPECT_EQ(list->text(QAccessible::Value), QStringLiteral("10秒"));
    QAccessibleInterface* items = list->child(0);
    ASSERT_NE(items, nullptr);
    QStringList selected;
    for (int i = 0; i < items->childCount(); ++i) {
        if (items->child(i)->state().selected) selected << items->child(i)->text(QAccessible::Name);
    }
    EXPECT_EQ(selected, QStringList{QStringLiteral("10秒")});
    // Unnamed controls are read by their caption, which Qt gives them itself.
    EXPECT_EQ(qobject_cast<QAbstractButton*>(runtime->Widget(ControlId::按钮_启动))->text(),
              QStringLiteral("启动"));
}

// A screen reader that speaks name changes only at its focus hears announcements through each window's
// invisible notification object, and the untitled warning window says what it is.
TEST_F(RuntimeTest, AnnouncementsReachAReaderWhereverItsFocusIs) {
    QWidget* warning = runtime->Widget(ControlId::WarningWindow);
    runtime->SetCaption(ControlId::标签_倒计时读秒, "15");
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(warning);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->role(), QAccessible::Window);
    EXPECT_EQ(window->text(QAccessible::Name), QStringLiteral("禾舟定时关机1.0：15秒后自动执行任务"));
    EXPECT_TRUE(warning->windowTitle().isEmpty());

    struct Case {
        ControlId window, control;
        core::Text caption;
        QString said;
    };
    const Case cases[] = {
        {ControlId::MainWindow, ControlId::标签_倒计时显示, Gbk("10秒 执行任务"),
         QStringLiteral("剩余时间：10秒 执行任务")},
        {ControlId::WarningWindow, ControlId::标签_倒计时读秒, "9",
         QStringLiteral("禾舟定时关机1.0：9秒后自动执行任务")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Show(c.caption).toStdString());
        auto* announcer =
            runtime->Widget(c.window)->findChild<QWidget*>(QStringLiteral("HezhouTimer.Announcer"));
        ASSERT_NE(announcer, nullptr);
        EXPECT_TRUE(announcer->isHidden());
        runtime->SetCaption(c.control, c.caption);
        runtime->Announce(c.control);
        QAccessibleInterface* notification = QAccessible::queryAccessibleInterface(announcer);
        EXPECT_EQ(notification->role(), QAccessible::Notification);
        EXPECT_EQ(notification->text(QAccessible::Name), c.said);
        EXPECT_FALSE(announcer->isHidden());
        EXPECT_EQ(announcer->focusPolicy(), Qt::NoFocus);
        EXPECT_TRUE(announcer->size().isEmpty());
    }
}

// Qt tells AT-SPI clients of a name change whenever a widget's accessible name, or an unnamed label's
// text, changes. The countdown line and the warning's digits keep one fixed widget name, so the clients
// hear of them only when the program announces them (the end-to-end tests listen to that); their
// accessible interface still reads what they show.
TEST_F(RuntimeTest, NamedLabelsReadWhatTheyShowUnderAFixedWidgetName) {
    for (const ControlId id : {ControlId::标签_倒计时显示, ControlId::标签_倒计时读秒}) {
        QWidget* label = runtime->Widget(id);
        ASSERT_NE(label, nullptr);
        const QString fixed = label->accessibleName();
        EXPECT_FALSE(fixed.isEmpty());
        runtime->SetCaption(id, Gbk("58"));
        EXPECT_EQ(label->accessibleName(), fixed);
        EXPECT_EQ(QAccessible::queryAccessibleInterface(label)->text(QAccessible::Name),
                  fixed + QStringLiteral("：58"));
        runtime->SetCaption(id, "");
        EXPECT_EQ(QAccessible::queryAccessibleInterface(label)->text(QAccessible::Name), fixed);
    }
}

TEST(HighContrast, TheDesktopPaletteDecides) {
    const auto palette = [](QColor window, QColor text) {
        QPalette p;
        p.setColor(QPalette::Window, window);
        p.setColor(QPalette::WindowText, text);
        return p;
    };
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    const struct {
        QPalette palette;
        bool high;
    } cases[] = {
        {fusion->standardPalette(), false},
        {palette(QColor(0xf6, 0xf5, 0xf4), QColor(0x2e, 0x34, 0x36)), false},  // Adwaita's
        {palette(QColor(0xef, 0xf0, 0xf1), QColor(0x23, 0x26, 0x27)), false},  // Breeze's
        {palette(Qt::white, Qt::black), true},
        {palette(Qt::black, Qt::white), true},
        {palette(Qt::black, Qt::yellow), true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(platform::qt::IsHighContrast(c.palette), c.high)
            << c.palette.color(QPalette::Window).name().toStdString() << " "
            << c.palette.color(QPalette::WindowText).name().toStdString();
    }
}

// The colours of the pixels of `widget` as drawn.
QSet<QRgb> ColorsDrawn(QWidget* widget) {
    const QImage image = widget->grab().toImage();
    QSet<QRgb> colors;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) colors.insert(image.pixel(x, y) | 0xff000000u);
    }
    return colors;
}

TEST_F(RuntimeTest, InHighContrastTheDesktopsColoursAndTheHighlightPairForTheRedLines) {
    const QPalette before = QApplication::palette();
    QPalette desktop = before;
    desktop.setColor(QPalette::Window, Qt::black);
    desktop.setColor(QPalette::WindowText, Qt::white);
    desktop.setColor(QPalette::Highlight, QColor(0x1a, 0xeb, 0xff));
    desktop.setColor(QPalette::HighlightedText, Qt::black);
    runtime->SetCaption(ControlId::标签_倒计时显示, Gbk("1分9秒 执行任务"));
    QWidget* line = runtime->Widget(ControlId::标签_倒计时显示);
    QWidget* fixed = runtime->Widget(ControlId::标签1);
    QWidget* main = runtime->Widget(ControlId::MainWindow);
    ASSERT_TRUE(line != nullptr && fixed != nullptr && main != nullptr);
    const QRgb red = QColor(Qt::red).rgb();

    QApplication::setPalette(desktop);
    EXPECT_TRUE(runtime->HighContrast());
    EXPECT_EQ(main->palette().color(QPalette::Window), QColor(Qt::black));
    EXPECT_EQ(fixed->palette().color(QPalette::WindowText), QColor(Qt::white));
    EXPECT_EQ(fixed->palette().color(QPalette::Window), QColor(Qt::black));
    // The red line: black on the highlight colour behind its characters, the rest of it the window's.
    const QSet<QRgb> drawn = ColorsDrawn(line);
    EXPECT_TRUE(drawn.contains(QColor(0x1a, 0xeb, 0xff).rgb()));
    EXPECT_TRUE(drawn.contains(QColor(Qt::black).rgb()));
    EXPECT_FALSE(drawn.contains(red));
    const QImage image = line->grab().toImage();
    EXPECT_EQ(QColor(image.pixel(0, 0)), QColor(Qt::black));  // left of the right-aligned text

    // Back to an everyday palette: the tables' colours.
    QApplication::setPalette(before);
    EXPECT_FALSE(runtime->HighContrast());
    EXPECT_TRUE(ColorsDrawn(line).contains(red));
    EXPECT_FALSE(ColorsDrawn(line).contains(QColor(0x1a, 0xeb, 0xff).rgb()));
    EXPECT_EQ(fixed->palette().color(QPalette::WindowText), QColor(Qt::black));
}

// Of the strip only the band 2..337 x 12..33 of the view shows between the masks; the page's line lies
// in it.
TEST_F(RuntimeTest, TheAnnouncementLineLiesInTheVisibleBand) {
    auto* view = dynamic_cast<platform::qt::AnnouncementView*>(runtime->Widget(ControlId::超文本浏览框1));
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(view->HasPage());
    runtime->SetVisible(ControlId::MainWindow, true);
    QCoreApplication::processEvents();
    EXPECT_TRUE(view->toPlainText().startsWith(QStringLiteral("禾舟定时关机")));
    const QTextBlock line = view->document()->firstBlock();
    const QRectF place = view->document()->documentLayout()->blockBoundingRect(line);
    EXPECT_GE(place.top(), 12);
    EXPECT_LE(place.bottom(), 34);
    EXPECT_GE(place.left() + line.blockFormat().leftMargin(), 2);
    EXPECT_EQ(view->palette().color(QPalette::Base), QColor(Qt::white));
}

}  // namespace
}  // namespace qt_tests

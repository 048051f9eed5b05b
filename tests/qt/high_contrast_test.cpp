// High contrast in the Linux edition: the colour disabled texts take, and every control of the windows
// drawn so that it shows against the window colour, whatever the desktop's palette derives its other
// colours from (KDE's theme derives the disabled text from the button colour: black on black).
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QPalette>
#include <QScrollBar>
#include <QStyle>
#include <map>
#include <string>

#include "model/control_id.h"
#include "platform/qt/draw_colors.h"
#include "tests/qt/runtime_fixture.h"

namespace qt_tests {
namespace {

using model::ControlKind;
using platform::qt::ContrastRatio;

constexpr double kLeast = 3.0;
// A radio button's or check box's mark, at the left of the control, short of its caption.
constexpr int kMarkWidth = 13;

QPalette DesktopPalette(QColor window, QColor text, QColor disabledText) {
    QPalette palette = QApplication::palette();
    for (QPalette::ColorRole role : {QPalette::Window, QPalette::Base, QPalette::Button}) {
        palette.setColor(role, window);
        palette.setColor(QPalette::Disabled, role, window);
    }
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        palette.setColor(role, text);
        palette.setColor(QPalette::Disabled, role, disabledText);
    }
    // What KDE's theme derives from a black button colour: every shade black.
    for (QPalette::ColorRole role :
         {QPalette::Light, QPalette::Midlight, QPalette::Mid, QPalette::Dark, QPalette::Shadow})
        palette.setColor(role, window);
    palette.setColor(QPalette::Highlight, QColor(0x1a, 0xeb, 0xff));
    palette.setColor(QPalette::HighlightedText, Qt::black);
    return palette;
}

TEST(HighContrastColors, DisabledTextReachesThreeToOneAndStaysUnlikeWindowText) {
    const struct {
        QColor window, text, given;
        bool kept;  // the palette's own disabled text is used
    } cases[] = {
        {Qt::black, Qt::white, Qt::black, false},                  // KDE's theme, white on black
        {Qt::black, Qt::yellow, QColor(0x10, 0x10, 0x00), false},  // yellow on black
        {Qt::white, Qt::black, QColor(0xf0, 0xf0, 0xf0), false},   // too light on white
        {Qt::white, Qt::black, QColor(0x80, 0x80, 0x80), true},    // KDE's theme, black on white
        {Qt::black, Qt::white, QColor(0x00, 0xff, 0x00), true},    // Windows' High Contrast Black
    };
    for (const auto& c : cases) {
        const QColor disabled = platform::qt::DisabledColor(DesktopPalette(c.window, c.text, c.given));
        const std::string what = c.window.name().toStdString() + " " + c.text.name().toStdString() + " " +
                                 c.given.name().toStdString() + " -> " + disabled.name().toStdString();
        EXPECT_GE(ContrastRatio(disabled, c.window), kLeast) << what;
        EXPECT_EQ(disabled == c.given, c.kept) << what;
        if (!c.kept) {
            EXPECT_LT(ContrastRatio(disabled, c.window), ContrastRatio(c.text, c.window) / 2) << what;
            // Between the two: no channel beyond either of them.
            for (auto channel : {&QColor::red, &QColor::green, &QColor::blue}) {
                const int low = std::min((c.window.*channel)(), (c.text.*channel)());
                const int high = std::max((c.window.*channel)(), (c.text.*channel)());
                EXPECT_TRUE((disabled.*channel)() >= low && (disabled.*channel)() <= high) << what;
            }
        }
    }
}

// How many pixels of `image` (within `area`, all of it when empty) stand out from `background` by
// `least` or more; and whether the background is among them.
struct Ink {
    int pixels = 0;
    bool background = false;
};

Ink InkOf(const QImage& image, const QColor& background, QRect area = {}, double least = kLeast) {
    if (area.isEmpty()) area = image.rect();
    area &= image.rect();
    Ink ink;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor pixel(image.pixel(x, y));
            const double ratio = ContrastRatio(pixel, background);
            ink.pixels += ratio >= least;
            ink.background = ink.background || ratio < 1.05;
        }
    }
    return ink;
}

class HighContrastRuntimeTest : public RuntimeTest {
  protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        before_ = QApplication::palette();
    }
    void TearDown() override {
        QApplication::setPalette(before_);
        RuntimeTest::TearDown();
    }

    QImage Drawn(ControlId id) const { return runtime->Widget(id)->grab().toImage(); }

    QPalette before_;
};

// Each control of the main window in the state the program starts in (中止, the path box with its hint,
// the message check box and box disabled; radio buttons unchecked), and after the ones that were disabled
// are enabled: its text, mark or frame at 3:1 or more against the window colour, the window colour
// around it.
TEST_F(HighContrastRuntimeTest, EveryControlShowsAgainstTheWindowColour) {
    QApplication::setPalette(DesktopPalette(Qt::black, Qt::white, Qt::black));
    ASSERT_TRUE(runtime->HighContrast());
    const QColor window = Qt::black;
    for (bool enableAll : {false, true}) {
        for (const auto& row : ui::MainWindowDescription().controls) {
            const ControlKind kind = row.kind;
            if (kind == ControlKind::Timer || kind == ControlKind::FileDropTarget ||
                kind == ControlKind::WebView || !row.visible ||
                (kind == ControlKind::Label && row.content.empty()))
                continue;
            if (enableAll) runtime->SetDisabled(row.id, false);
            const QImage image = Drawn(row.id);
            const std::string name(model::ControlName(row.id));
            QRect area;
            if (kind == ControlKind::GroupBox) area = QRect(0, image.height() - 4, image.width(), 4);
            const Ink ink = InkOf(image, window, area);
            EXPECT_TRUE(ink.pixels > 0 && ink.background)
                << name << (enableAll ? " enabled" : " as at start");
            if (kind == ControlKind::RadioButton || kind == ControlKind::CheckBox) {
                const Ink mark = InkOf(image, window, QRect(0, 0, kMarkWidth, image.height()));
                EXPECT_TRUE(mark.pixels > 0 && mark.background) << name << "'s mark";
            }
        }
    }
}

// Checked and unchecked, enabled and disabled look different.
TEST_F(HighContrastRuntimeTest, TheStatesOfTheControlsShow) {
    QApplication::setPalette(DesktopPalette(Qt::black, Qt::white, Qt::black));
    const QColor window = Qt::black;
    const auto mark = [&](ControlId id) {
        const QImage image = Drawn(id);
        return InkOf(image, window, QRect(0, 0, kMarkWidth, image.height())).pixels;
    };
    EXPECT_GT(mark(ControlId::单选框_关闭计算机), mark(ControlId::单选框_注销计算机) + 10);

    runtime->SetDisabled(ControlId::选择框_弹出信息框, false);
    auto* check = qobject_cast<QAbstractButton*>(runtime->Widget(ControlId::选择框_弹出信息框));
    ASSERT_NE(check, nullptr);
    const int unchecked = mark(ControlId::选择框_弹出信息框);
    check->setChecked(true);
    EXPECT_GT(mark(ControlId::选择框_弹出信息框), unchecked + 5);

    // A disabled button is drawn in the disabled colour only, an enabled one in window text.
    const double white = ContrastRatio(Qt::white, window);
    EXPECT_EQ(InkOf(Drawn(ControlId::按钮_中止), window, {}, white - 0.01).pixels, 0);
    EXPECT_GT(InkOf(Drawn(ControlId::按钮_中止), window).pixels, 0);
    runtime->SetDisabled(ControlId::按钮_中止, false);
    EXPECT_GT(InkOf(Drawn(ControlId::按钮_中止), window, {}, white - 0.01).pixels, 0);
}

// The control with the keyboard focus is drawn unlike itself without it: a radio button, a text box, a
// list, a button.
TEST_F(HighContrastRuntimeTest, TheFocusShows) {
    QApplication::setPalette(DesktopPalette(Qt::black, Qt::white, Qt::black));
    QWidget* main = runtime->Widget(ControlId::MainWindow);
    main->show();
    QApplication::setActiveWindow(main);
    runtime->SetDisabled(ControlId::编辑框_自定义信息框内容, false);
    for (ControlId id : {ControlId::单选框_关闭计算机, ControlId::编辑框_自定义信息框内容,
                         ControlId::组合框_倒计时提示, ControlId::按钮_启动}) {
        QWidget* widget = runtime->Widget(id);
        runtime->Widget(ControlId::单选框_定时)->setFocus();
        const QImage without = widget->grab().toImage();
        widget->setFocus();
        ASSERT_TRUE(widget->hasFocus() || widget->focusProxy() != nullptr) << model::ControlName(id);
        EXPECT_FALSE(widget->grab().toImage() == without) << model::ControlName(id);
    }
}

// An open list: its edge, and the slider of its scroll bar, in window text on the window colour.
TEST_F(HighContrastRuntimeTest, AnOpenListShowsItsEdgeAndItsSlider) {
    QApplication::setPalette(DesktopPalette(Qt::black, Qt::white, Qt::black));
    auto* combo = qobject_cast<QComboBox*>(runtime->Widget(ControlId::组合框_时));
    ASSERT_NE(combo, nullptr);
    for (int hour = 0; hour < 24; ++hour)
        runtime->AddItem(ControlId::组合框_时, Gbk((std::to_string(hour) + "时").c_str()), hour);
    runtime->Widget(ControlId::MainWindow)->show();
    combo->showPopup();
    QWidget* popup = combo->view()->window();
    ASSERT_TRUE(popup != nullptr && popup->isVisible());
    const QImage image = popup->grab().toImage();
    const QScrollBar* bar = combo->view()->verticalScrollBar();
    ASSERT_TRUE(bar != nullptr && bar->isVisible());
    const QRect slider = bar->geometry().translated(bar->parentWidget()->mapTo(popup, QPoint()));
    combo->hidePopup();
    const QColor window = Qt::black;
    EXPECT_GT(InkOf(image, window, QRect(0, 0, image.width(), 1)).pixels, image.width() / 2) << "top edge";
    EXPECT_GT(InkOf(image, window, QRect(0, image.height() - 1, image.width(), 1)).pixels, image.width() / 2)
        << "bottom edge";
    EXPECT_GT(InkOf(image, window, slider).pixels, slider.width() * 4) << "the slider";
}

// Leaving high contrast leaves nothing of it: every widget has the palette and style it had before.
TEST_F(HighContrastRuntimeTest, AnEverydayPaletteAgainGivesTheTablesLook) {
    std::map<ControlId, QPalette> palettes;
    std::map<ControlId, QImage> images;
    for (const auto& row : ui::MainWindowDescription().controls) {
        if (QWidget* widget = runtime->Widget(row.id)) {
            palettes[row.id] = widget->palette();
            images[row.id] = widget->grab().toImage();
        }
    }
    QApplication::setPalette(DesktopPalette(Qt::black, Qt::white, Qt::black));
    ASSERT_TRUE(runtime->HighContrast());
    QApplication::setPalette(before_);
    ASSERT_FALSE(runtime->HighContrast());
    for (const auto& [id, palette] : palettes) {
        QWidget* widget = runtime->Widget(id);
        const std::string name(model::ControlName(id));
        EXPECT_EQ(widget->style(), QApplication::style()) << name;
        EXPECT_TRUE(widget->palette() == palette) << name;
        EXPECT_TRUE(widget->grab().toImage() == images[id]) << name;
    }
}

}  // namespace
}  // namespace qt_tests

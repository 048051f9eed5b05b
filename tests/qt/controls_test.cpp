// The control properties over the widgets: the list rules the handlers rely on, texts through GBK,
// timer periods.
#include <QAbstractItemView>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "tests/qt/runtime_fixture.h"

namespace qt_tests {
namespace {

void Fill(platform::qt::ProgramWindows& runtime, ControlId list, int count) {
    for (int i = 1; i <= count; ++i) runtime.AddItem(list, std::to_string(i), i);
}

TEST_F(RuntimeTest, ListsKeepOrderClampSelectionsAndShowTheChoiceInTheirField) {
    for (ControlId list :
         {ControlId::组合框_年, ControlId::组合框_日}) {  // a drop-down list, an editable one
        SCOPED_TRACE(model::ControlName(list).data());
        // Adding items selects none and leaves the field empty.
        Fill(*runtime, list, 30);
        EXPECT_EQ(runtime->SelectedItem(list), -1);
        EXPECT_EQ(runtime->GetText(list), "");
        auto* combo = qobject_cast<QComboBox*>(runtime->Widget(list));
        EXPECT_EQ(combo->itemText(0), QStringLiteral("1"));
        EXPECT_EQ(combo->itemText(29), QStringLiteral("30"));
        // Items one pixel taller than the face's line; as many shown as fit in the 140 pixels below the
        // field, a scroll bar for the rest.
        const int itemHeight = QFontMetrics(combo->font()).height() + 1;
        EXPECT_EQ(combo->view()->sizeHintForRow(0), itemHeight);
        EXPECT_EQ(combo->maxVisibleItems(), 140 / itemHeight);
        EXPECT_EQ(combo->view()->verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);

        struct Case {
            int32_t write;
            int32_t selected;
            const char* text;
        };
        for (const Case& c :
             {Case{4, 4, "5"}, Case{40, 29, "30"}, Case{-1, -1, ""}, Case{0, 0, "1"}, Case{-7, -1, ""}}) {
            runtime->SetSelectedItem(list, c.write);
            EXPECT_EQ(runtime->SelectedItem(list), c.selected) << "after writing " << c.write;
            EXPECT_EQ(runtime->GetText(list), c.text) << "after writing " << c.write;
        }
        runtime->Clear(list);
        EXPECT_EQ(combo->count(), 0);
        EXPECT_EQ(runtime->GetText(list), "");
        runtime->SetSelectedItem(list, 3);
        EXPECT_EQ(runtime->SelectedItem(list), -1);
    }
}

TEST_F(RuntimeTest, TypingIntoAnEditableListNeitherAddsNorChoosesAnItem) {
    const ControlId list = ControlId::组合框_月;
    for (int month = 1; month <= 12; ++month)
        runtime->AddItem(list, std::to_string(month) + Gbk("月"), month);
    runtime->SetSelectedItem(list, 1);
    auto* combo = qobject_cast<QComboBox*>(runtime->Widget(list));
    runtime->SetVisible(ControlId::MainWindow, true);
    combo->lineEdit()->setFocus();
    combo->lineEdit()->setText(QStringLiteral("7"));
    QKeyEvent character(QEvent::KeyPress, 0, Qt::NoModifier, QStringLiteral("月"));
    QCoreApplication::sendEvent(combo->lineEdit(), &character);
    QTest::keyClick(combo->lineEdit(), Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(runtime->GetText(list), Gbk("7月"));
    EXPECT_EQ(combo->count(), 12);
    EXPECT_EQ(sink.Count(list, EventKind::ItemChosen), 0);
}

TEST_F(RuntimeTest, ChoosingAnItemIsHeardAfterTheFieldShowsIt) {
    const ControlId list = ControlId::组合框_月;
    for (int month = 1; month <= 12; ++month)
        runtime->AddItem(list, std::to_string(month) + Gbk("月"), month);
    runtime->SetSelectedItem(list, 0);
    core::Text fieldWhenHeard;
    sink.onEvent = [&](ControlId id, EventKind kind) {
        if (id == list && kind == EventKind::ItemChosen) fieldWhenHeard = runtime->GetText(list);
    };
    auto* combo = qobject_cast<QComboBox*>(runtime->Widget(list));
    combo->setCurrentIndex(3);
    emit combo->activated(3);                               // what the list's popup or the arrow keys raise
    EXPECT_EQ(sink.Count(list, EventKind::ItemChosen), 0);  // posted, not sent
    QCoreApplication::processEvents();
    EXPECT_EQ(sink.Count(list, EventKind::ItemChosen), 1);
    EXPECT_EQ(fieldWhenHeard, Gbk("4月"));
    // A selection written by a handler is no choice of the user's.
    runtime->SetSelectedItem(list, 5);
    QCoreApplication::processEvents();
    EXPECT_EQ(sink.Count(list, EventKind::ItemChosen), 1);
}

TEST_F(RuntimeTest, TextsCrossTheBoundaryAsGbk) {
    const core::Text caption = Gbk("设定操作时间：2011年12月27日16时56分7秒");
    runtime->SetCaption(ControlId::标签_关机时间, caption);
    EXPECT_EQ(qobject_cast<QLabel*>(runtime->Widget(ControlId::标签_关机时间))->text(),
              QStringLiteral("设定操作时间：2011年12月27日16时56分7秒"));
    EXPECT_EQ(runtime->Caption(ControlId::标签_关机时间), caption);
    runtime->SetText(ControlId::编辑框_自定义信息框内容, Gbk("到点了"));
    EXPECT_EQ(runtime->GetText(ControlId::编辑框_自定义信息框内容), Gbk("到点了"));
    // The main window's title, as the message boxes and the handlers know it.
    EXPECT_EQ(runtime->Caption(ControlId::MainWindow), Gbk("禾舟定时关机1.0"));
}

TEST_F(RuntimeTest, NumberBoxesDropOtherCharactersAndShowPlainNumbersWhenLeft) {
    runtime->SetVisible(ControlId::MainWindow, true);
    runtime->SetVisible(ControlId::编辑框_时, true);
    auto* box = qobject_cast<QLineEdit*>(runtime->Widget(ControlId::编辑框_时));
    box->selectAll();
    QTest::keyClicks(box, QStringLiteral("12a3"));
    EXPECT_EQ(box->text(), QStringLiteral("123"));
    struct Case {
        const char* typed;
        const char* shown;
    };
    for (const Case& c :
         {Case{"007", "7"}, Case{"-0", ""}, Case{"99999999999", "2147483647"}, Case{"-", ""}}) {
        box->setText(QString::fromUtf8(c.typed));
        QFocusEvent leave(QEvent::FocusOut, Qt::TabFocusReason);
        QCoreApplication::sendEvent(box, &leave);
        EXPECT_EQ(box->text(), QString::fromUtf8(c.shown)) << "typed " << c.typed;
    }
}

TEST_F(RuntimeTest, PeriodsFollowTheTimerRules) {
    // Stored with 1000 in the table: running from the load.
    EXPECT_EQ(runtime->Period(ControlId::时钟1), 1000);
    for (int32_t stop : {model::kTimerStop, model::kTimerStopAlt, 0}) {
        runtime->SetPeriod(ControlId::时钟_倒计时, 1000);
        runtime->SetPeriod(ControlId::时钟_倒计时, stop);
        EXPECT_EQ(runtime->Period(ControlId::时钟_倒计时), 0) << stop;
    }
    runtime->SetPeriod(ControlId::时钟_定时关机, model::kTimerStop);
    runtime->SetPeriod(ControlId::时钟1, model::kTimerStop);
    QTest::qWait(1300);
    EXPECT_TRUE(sink.heard.empty());
    // A write to a control that is not a timer changes nothing.
    runtime->SetPeriod(ControlId::按钮_启动, 500);
    EXPECT_EQ(runtime->Period(ControlId::按钮_启动), 0);
}

}  // namespace
}  // namespace qt_tests

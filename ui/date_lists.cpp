// The six date lists of the main window: their fills, and the day list rebuilt when a month is chosen.
#include "ui/date_lists.h"

#include "core/convert.h"
#include "core/datetime.h"

namespace ui {

using model::ControlId;
using C = ControlId;

void FillYearList(model::Controls& controls, model::Services& services) {
    controls.AddItem(C::组合框_年,
                     core::JoinTexts({core::IntToText(core::YearOf(services.CurrentTime())), "年"}), 0);
    const double nextYear = core::YearOf(services.CurrentTime()) + 1.0;
    controls.AddItem(C::组合框_年, core::JoinTexts({core::RealToText(nextYear), "年"}), 1);
    controls.SetSelectedItem(C::组合框_年, 0);
}

namespace {

// Items first..last, each the number followed by `unit`, with the number as item value.
void AddNumberedItems(model::Controls& controls, ControlId list, int32_t first, int32_t last,
                      std::string_view unit) {
    for (int32_t i = first; i <= last; ++i)
        controls.AddItem(list, core::JoinTexts({core::IntToText(i), unit}), i);
}

}  // namespace

void FillMonthList(model::Controls& controls, model::Services& services) {
    AddNumberedItems(controls, C::组合框_月, 1, 12, "月");
    controls.SetSelectedItem(C::组合框_月, core::RealToInt(core::MonthOf(services.CurrentTime()) - 1.0));
}

void FillDayList(model::Controls& controls, model::Services& services) {
    // The texts read their leading number: "2012年" gives 2012, "2月" gives 2.
    const int32_t year = core::TextToInt(controls.GetText(C::组合框_年));
    const int32_t month = core::TextToInt(controls.GetText(C::组合框_月));
    AddNumberedItems(controls, C::组合框_日, 1, core::DaysInMonth(year, month), "日");
    // Past the month's last day the list clamps the index to its last item.
    controls.SetSelectedItem(C::组合框_日, core::RealToInt(core::DayOf(services.CurrentTime()) - 1.0));
}

void FillHourList(model::Controls& controls, model::Services& services) {
    AddNumberedItems(controls, C::组合框_时, 0, 23, "时");
    controls.SetSelectedItem(C::组合框_时, core::HourOf(services.CurrentTime()));
}

void FillMinuteList(model::Controls& controls, model::Services& services) {
    AddNumberedItems(controls, C::组合框_分, 0, 59, "分");
    controls.SetSelectedItem(C::组合框_分, core::MinuteOf(services.CurrentTime()));
}

void FillSecondList(model::Controls& controls, model::Services& services) {
    AddNumberedItems(controls, C::组合框_秒, 0, 59, "秒");
    controls.SetSelectedItem(C::组合框_秒, core::SecondOf(services.CurrentTime()));
}

void OnMonthChosen(model::Controls& controls, model::Services& services) {
    controls.Clear(C::组合框_日);
    FillDayList(controls, services);
}

}  // namespace ui

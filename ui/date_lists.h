#pragma once

#include "model/controls.h"
#include "model/services.h"

namespace ui {

// The date-list fills. Each reads the clock itself; the day list is not cleared first.
void FillYearList(model::Controls& controls, model::Services& services);
void FillMonthList(model::Controls& controls, model::Services& services);
void FillDayList(model::Controls& controls, model::Services& services);
void FillHourList(model::Controls& controls, model::Services& services);
void FillMinuteList(model::Controls& controls, model::Services& services);
void FillSecondList(model::Controls& controls, model::Services& services);

// An item chosen from the month list: the day list is rebuilt for the year and month shown now.
void OnMonthChosen(model::Controls& controls, model::Services& services);

}  // namespace ui

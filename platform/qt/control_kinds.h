#pragma once

#include <QWidget>

#include "model/window_description.h"
#include "platform/qt/draw_colors.h"

namespace platform::qt {

// What each kind of control of the tables is as a Qt widget: labels, lists, edit boxes, buttons, radio
// and check boxes, the group box and the announcement view. Timers and the drop target have no widget.
bool HasWidget(model::ControlKind kind);

// The widget of `row` in `parent`: its content, font, place and size, focus, cursor and first state from
// the row, drawn in `colors`. Null for a kind without a widget.
QWidget* MakeControl(const model::ControlDescription& row, QWidget* parent, const DrawColors& colors);

// Draws `widget` in `colors` (a window or a control made by MakeControl). Only the roles the colours
// replace are set; every other one the widget takes from its parent.
void SetColors(QWidget* widget, const DrawColors& colors);

}  // namespace platform::qt

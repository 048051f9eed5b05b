#pragma once

#include <functional>

class QComboBox;
class QLabel;
class QString;
class QWidget;

namespace platform::qt {

// Gives `combo` the accessible interface that names it by its accessible name, as the Windows edition
// does. Qt's own interface for a combo box on Linux names it by its current text and leaves the name
// to a label relation; the tables name these lists themselves. The text stays the value, the items stay
// the list child, and the field (of an editable list) the second child.
void NameComboBoxByItsAccessibleName(QComboBox* combo);

// Gives `label` the accessible interface that reads it by `shownName`, the name the Windows edition
// gives it ("剩余时间：1分9秒 执行任务"), set again with each change of its text through
// SetLabelReadName. The change itself is not told to clients: Qt tells AT-SPI clients of a name change
// at every change of a label's text or name, which for the countdown line would be every second, while
// the program tells them only when it announces the line (ProgramWindows::Announce, by the sparse rule).
// The widget's own accessibleName stays `fixedName`, so Qt sends nothing as the text changes.
void NameLabelQuietly(QLabel* label, const QString& fixedName);
void SetLabelReadName(QLabel* label, const QString& shownName);
bool IsNamedQuietly(const QLabel* label);

// Gives the top-level `window`, which shows no title, the accessible name `name` computes whenever a
// client reads it, without a title that would show in a window list or a frame. Nothing is sent as the
// parts of the name change: clients hear the name when the window appears or becomes active.
void NameWindowQuietly(QWidget* window, std::function<QString()> name);

}  // namespace platform::qt

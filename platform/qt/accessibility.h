#pragma once

class QComboBox;

namespace platform_qt {

// Gives `combo` the accessible interface that names it by its accessible name, as the Windows edition
// does. Qt's own interface for a combo box on Linux names it by its current text and leaves the name
// to a label relation; the tables name these lists themselves. The text stays the value, the items stay
// the list child, and the field (of an editable list) the second child.
void NameComboBoxByItsAccessibleName(QComboBox* combo);

}  // namespace platform_qt

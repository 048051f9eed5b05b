// The list rules of a combo box (model/combo_list.h).
#include "model/combo_list.h"

#include "model/controls_rules.h"

namespace model {

void ComboList::Reset(const ControlDescription& row) {
    items_.clear();
    for (std::string_view item : row.items) items_.push_back({core::Text(item), 0});
    text_ = row.kind == ControlKind::EditableDropDown ? core::Text(row.content) : core::Text{};
    selected_ = -1;
    if (row.selected >= 0) Select(row.selected);
}

void ComboList::Add(std::string_view text, int32_t value) {
    items_.push_back({core::Text(text), value});
}

void ComboList::Select(int32_t index) {
    selected_ = ClampSelection(index, static_cast<int32_t>(items_.size()));
    if (selected_ < 0) {
        text_.clear();
        return;
    }
    text_ = items_[static_cast<size_t>(selected_)].text;
}

void ComboList::Clear() {
    items_.clear();
    selected_ = -1;
    text_.clear();
}

}  // namespace model

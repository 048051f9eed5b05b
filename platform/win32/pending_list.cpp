#include "platform/win32/pending_list.h"

#include <algorithm>

namespace platform {

void PendingList::Reset(const model::ControlDescription& row) {
    items_.clear();
    for (const auto& item : row.items) items_.push_back({item, 0});
    text_ = row.kind == model::ControlKind::EditableDropDown ? row.content : core::Text{};
    selected_ = -1;
    if (row.selected >= 0) Select(row.selected);
}

void PendingList::Add(std::string_view text, int32_t value) {
    items_.push_back({core::Text(text), value});
}

void PendingList::Select(int32_t index) {
    if (index < 0 || items_.empty()) {
        selected_ = -1;
        text_.clear();
        return;
    }
    selected_ = std::min(index, static_cast<int32_t>(items_.size()) - 1);
    text_ = items_[static_cast<size_t>(selected_)].text;
}

void PendingList::Clear() {
    items_.clear();
    selected_ = -1;
    text_.clear();
}

}  // namespace platform

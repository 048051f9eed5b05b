#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "core/text.h"
#include "model/window_description.h"

namespace platform {

// The items, selection and field text of a combo box whose window is not built yet, changed by the
// rules the built control follows, so that a list filled before it exists reads the same as after.
class PendingList {
  public:
    struct Item {
        core::Text text;
        int32_t value;
    };

    // The row's initial items (value 0), selection and field text.
    void Reset(const model::ControlDescription& row);
    // Appended: the lists do not sort.
    void Add(std::string_view text, int32_t value);
    // An index past the last item selects the last one; a negative index, or an empty list, selects
    // none and empties the field.
    void Select(int32_t index);
    void Clear();

    int32_t Selected() const { return selected_; }
    // What the field shows: the selected item, or for an editable list what was last put there.
    const core::Text& Text() const { return text_; }
    const std::vector<Item>& Items() const { return items_; }

  private:
    std::vector<Item> items_;
    int32_t selected_ = -1;
    core::Text text_;
};

}  // namespace platform

#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "core/text.h"
#include "model/window_description.h"

namespace model {

// The rules of a combo box's list: its items, the selected one and the text its field shows. The one
// home of these rules: the Win32 platform keeps a list here until the combo box's window is built, and
// the simulated platform in tests keeps every list here, so both read as the real control does.
class ComboList {
  public:
    struct Item {
        core::Text text;
        int32_t value;
    };

    // The row's initial items (value 0), selection and field text.
    void Reset(const ControlDescription& row);
    // Appended: the lists do not sort.
    void Add(std::string_view text, int32_t value);
    // An index past the last item selects the last one; a negative index, or an empty list, selects
    // none and empties the field.
    void Select(int32_t index);
    // Removes every item and empties the field.
    void Clear();
    // What the user or a handler typed into an editable list's field; the selection stays.
    void SetText(std::string_view text) { text_ = core::Text(text); }

    int32_t Selected() const { return selected_; }
    // What the field shows: the selected item, or for an editable list what was last put there.
    const core::Text& Text() const { return text_; }
    const std::vector<Item>& Items() const { return items_; }

  private:
    std::vector<Item> items_;
    int32_t selected_ = -1;
    core::Text text_;
};

}  // namespace model

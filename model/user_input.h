#pragma once

#include <cstdint>
#include <string_view>

#include "model/control_id.h"

namespace model {

// What a user does to the controls, carried out as the platform carries out real input: the control
// responds first as it does to the user (a radio button checks itself and unchecks its group, a check
// box toggles, a list selects the item, an edit box takes the text), then the event its table row binds
// is raised, so the same handler runs as for the user's own click, choice or drop. Implemented over the real
// windows by the platform and over the in-memory controls by the tests.
class UserInput {
  public:
    // Each returns false, and nothing happens, when a user could not do it now: the control or its
    // window is hidden or disabled (a task-modal message box disables the windows), the list has no
    // item `index`, or the box is read-only.
    virtual bool Click(ControlId id) = 0;
    virtual bool Choose(ControlId list, int32_t index) = 0;
    virtual bool Type(ControlId id, std::string_view text) = 0;
    // Files dropped on the path box (one path, or several each followed by CR LF, GBK): delivered, as
    // the drop target delivers them, only while it is attached to the box and the box is in reach.
    virtual bool DropFiles(std::string_view text) = 0;

  protected:
    // Not deleted through this interface: the program and the tests own their implementations.
    ~UserInput() = default;
};

}  // namespace model

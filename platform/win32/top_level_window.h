#pragma once

#include <windows.h>

#include <cstdint>

#include "model/window_description.h"
#include "platform/win32/activation_context.h"
#include "platform/win32/base_window.h"

namespace platform::win32 {

class ProgramWindows;

// One top-level window of the program (the main window or the warning window) built from its table:
// the object attached to the window, with what belongs to that window alone (its table, its display
// scale, whether its controls are built, the look they get, the focus it gives back). Its messages
// reach HandleMessage; what concerns controls and the program's handlers it passes to ProgramWindows.
class TopLevelWindow : public BaseWindow<TopLevelWindow> {
  public:
    explicit TopLevelWindow(ProgramWindows& owner) : owner_(owner) {}

    // Creates the window of `description` hidden, centred on the work area at the system's scale, with
    // the thread's activation context held for its controls. False when it could not be created.
    bool Create(const model::WindowDescription& description);

    const model::WindowDescription* Description() const { return description_; }
    model::ControlId Id() const {
        return description_ != nullptr ? description_->id : model::ControlId::None;
    }
    int32_t Dpi() const { return dpi_; }
    // Loaded, and its control windows not built yet (nor tried).
    bool AwaitsBuild() const { return Hwnd() != nullptr && !built_; }
    // From now on the controls count as built (they are being made, under Look()).
    void MarkBuilt() { built_ = true; }
    HANDLE Look() const { return look_.Handle(); }

  private:
    friend BaseWindow<TopLevelWindow>;

    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT EraseBackground(HDC dc);
    void OnActivate(bool active);
    void OnDpiChanged(int32_t dpi, const RECT* suggested);

    ProgramWindows& owner_;
    const model::WindowDescription* description_ = nullptr;
    int32_t dpi_ = 96;            // the display scale its controls and fonts are laid out for
    bool built_ = false;          // its control windows exist (or were tried)
    HeldActivationContext look_;  // the activation context in force when it was loaded
    HWND savedFocus_ = nullptr;   // the control to give the focus back to on activation
};

}  // namespace platform::win32

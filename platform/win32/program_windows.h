#pragma once

#include <windows.h>

#include <array>
#include <functional>
#include <string>
#include <utility>

#include "model/combo_list.h"
#include "model/controls.h"
#include "model/event_sink.h"
#include "model/window_description.h"
#include "platform/win32/announcement_view.h"
#include "platform/win32/dropped_path_memory.h"
#include "platform/win32/gdi_cache.h"
#include "platform/win32/message_filter.h"
#include "platform/win32/top_level_window.h"

namespace platform::win32 {

using model::ControlId;

// The program's windows built from their tables, and the control properties (model::Controls) over
// them. Controls are addressed by ControlId; the ids MainWindow and WarningWindow address the windows.
// Reads of a control that does not exist (never created, or its window destroyed) give the empty
// value; writes to it are ignored.
//
// A loaded window's timers run at once, but its control windows are built when the thread next
// processes events, or earlier when something needs one of them: under Wine they take a good part of
// the start-up, and nothing can see them while the window is hidden. Until then the combo boxes keep
// their items, selection and text in memory (model::ComboList); every other access builds the window's
// controls first, so no reader can tell.
//
// The work is spread by job: program_windows.cpp builds and lays out the controls and takes their
// notifications, control_properties.cpp reads and writes their properties, keyboard_navigation.cpp
// pre-translates the window-level keys; each window itself is a TopLevelWindow.
class ProgramWindows final : public model::Controls, public MessageFilter {
  public:
    explicit ProgramWindows(HINSTANCE instance);
    ~ProgramWindows() override;
    ProgramWindows(const ProgramWindows&) = delete;
    ProgramWindows& operator=(const ProgramWindows&) = delete;

    // Receives the controls' events; may be null (events are then dropped).
    void SetSink(model::EventSink* sink) { sink_ = sink; }
    // Answers another process's request to stop the schedule (kStopRequestMessage) with a
    // ui::StopAnswer; without one the main window answers 0, as a window that does not know it.
    void SetStopRequestHandler(std::function<int32_t()> handler) { stopRequest_ = std::move(handler); }

    // Creates the window of `description` (its id must be MainWindow or WarningWindow) with its
    // controls, hidden whatever its visible setting: the caller shows it (the main window after the
    // created handler). The controls look as standard controls created now would. Returns the
    // window, or null when it could not be created.
    HWND Load(const model::WindowDescription& description);
    // Calls the sink's created handler; the program then shows the main window.
    void NotifyCreated();

    // The window of a control or window id; null when it does not exist.
    HWND Handle(ControlId id) const;
    bool AnyWindowAlive() const;

    // The last dropped path's exact wide form, which SetText restores from its GBK form.
    DroppedPathMemory& DroppedPath() { return droppedPath_; }

    bool Visible(ControlId id) const override;
    void SetVisible(ControlId id, bool visible) override;
    bool Disabled(ControlId id) const override;
    void SetDisabled(ControlId id, bool disabled) override;
    core::Text Caption(ControlId id) const override;
    void SetCaption(ControlId id, std::string_view caption) override;
    core::Text GetText(ControlId id) const override;
    void SetText(ControlId id, std::string_view text) override;
    int32_t SelectedItem(ControlId id) const override;
    void SetSelectedItem(ControlId id, int32_t index) override;
    void AddItem(ControlId id, std::string_view text, int32_t value) override;
    void Clear(ControlId id) override;
    bool Checked(ControlId id) const override;
    int32_t Period(ControlId id) const override;
    void SetPeriod(ControlId id, int32_t milliseconds) override;
    void Announce(ControlId id) override;

    // Where the windows learn whether high contrast is on (the system's setting unless a test gives
    // another); read now and whenever the system's colours or settings change.
    void SetHighContrastQuery(bool (*query)());

    bool PreTranslate(MSG& message) override;

  private:
    friend class TopLevelWindow;

    struct ControlRecord {
        HWND hwnd = nullptr;
        const model::ControlDescription* row = nullptr;
        ControlId window = ControlId::None;  // the top-level window the control belongs to
        int32_t period = 0;                  // timers: stored period, ms
        bool running = false;                // timers: an OS timer is armed
        model::ComboList list;               // combo boxes, until their window is built
    };

    // What the windows pass on (TopLevelWindow::HandleMessage).
    void OnCommand(HWND control, UINT code);
    void OnItemChosen(ControlId id);
    LRESULT OnStopRequest() { return stopRequest_ ? stopRequest_() : 0; }
    void OnTimer(int32_t windowId);
    LRESULT OnControlColor(HWND window, UINT message, HDC dc, HWND control);
    bool OnSetCursor(HWND under, UINT hitTest);
    void OnSystemColors(bool colorsChanged);
    void OnDestroy(const TopLevelWindow& window);
    void OnNcDestroy(const TopLevelWindow& window);

    void RecordControls(const TopLevelWindow& window);
    void BuildControls(TopLevelWindow& window);
    void CreateControls(const TopLevelWindow& window);
    HWND CreateControl(const model::ControlDescription& row, HWND parent, DWORD extraStyle, int32_t dpi);
    void ApplyInitialState(ControlRecord& record, HWND hwnd, int32_t dpi);
    void FillList(ControlRecord& record, HWND combo);
    static void AppendListItem(HWND combo, std::string_view text, int32_t value);
    void FixStackingOrder(const model::WindowDescription& description);
    // Moves and sizes every control of `window` to its row at the window's scale, with its font.
    void LayOutControls(const TopLevelWindow& window);

    ControlRecord* Find(ControlId id);
    const ControlRecord* Find(ControlId id) const;
    // The control's window, built first if its window's controls are not built yet.
    HWND ControlWindow(ControlId id) const;
    // The in-memory list of a combo box whose window is not built yet; null otherwise.
    model::ComboList* UnbuiltList(ControlId id);
    const model::ComboList* UnbuiltList(ControlId id) const;
    ControlRecord* RecordOf(HWND control);
    TopLevelWindow* WindowOf(ControlId id);
    const TopLevelWindow* WindowOf(ControlId id) const;
    // The program's window `hwnd` is; null for any other window.
    const TopLevelWindow* WindowOfHandle(HWND hwnd) const;

    bool MoveFocusByTab(HWND root, bool backwards);
    void ShowTopLevel(TopLevelWindow& window);

    HINSTANCE instance_;
    model::EventSink* sink_ = nullptr;
    std::function<int32_t()> stopRequest_;
    std::array<ControlRecord, model::kControlCount> controls_{};
    TopLevelWindow main_{*this};
    TopLevelWindow warning_{*this};
    AnnouncementView webView_;
    FontCache fonts_;
    BrushCache brushes_;
    DroppedPathMemory droppedPath_;
    bool (*highContrastQuery_)();
    bool highContrast_ = false;  // draw with the system's colours
};

}  // namespace platform::win32

#pragma once

#include <windows.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "model/controls.h"
#include "model/event_sink.h"
#include "model/window_description.h"
#include "platform/win32/activation_context.h"
#include "platform/win32/event_loop_hooks.h"
#include "platform/win32/pending_list.h"
#include "platform/win32/web_view.h"
#include "platform/win32/wide_text_memory.h"

namespace platform {

using model::ControlId;

// The program's windows built from their descriptions, and the control properties over them.
// Controls are addressed by ControlId; the ids MainWindow and WarningWindow address the windows.
// Reads of a control that does not exist (never created, or its window destroyed) give the empty
// value; writes to it are ignored.
//
// A loaded window's timers run at once, but its control windows are built when the thread next
// processes events, or earlier when something needs one of them: under Wine they take a good part of
// the start-up, and nothing can see them while the window is hidden. Until then the combo boxes keep
// their items, selection and text in memory (PendingList); every other access builds the window's
// controls first, so no reader can tell.
class WindowRuntime final : public model::Controls, public MessageFilter {
  public:
    explicit WindowRuntime(HINSTANCE instance);
    ~WindowRuntime() override;
    WindowRuntime(const WindowRuntime&) = delete;
    WindowRuntime& operator=(const WindowRuntime&) = delete;

    // Receives the controls' events; may be null (events are then dropped).
    void SetSink(model::EventSink* sink) { sink_ = sink; }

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

    // The dropped path's exact wide form, which SetText restores from its GBK form.
    WideTextMemory& WideTexts() { return wideTexts_; }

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
    struct ControlRecord {
        HWND hwnd = nullptr;
        const model::ControlDescription* row = nullptr;
        ControlId window = ControlId::None;  // the top-level window the control belongs to
        int32_t period = 0;                  // timers: stored period, ms
        bool running = false;                // timers: an OS timer is armed
        PendingList list;                    // combo boxes, until their window is built
    };
    struct WindowRecord {
        HWND hwnd = nullptr;
        const model::WindowDescription* description = nullptr;
        int32_t dpi = 96;            // the display scale its controls and fonts are laid out for
        bool built = false;          // its control windows exist (or were tried)
        HeldActivationContext look;  // the activation context in force when it was loaded

        bool AwaitsBuild() const { return hwnd != nullptr && !built; }
    };
    struct FontRecord {
        model::FontDescription description;
        int32_t dpi;
        HFONT font;
        bool owned;  // made here (deleted with the runtime), not a stock object
    };

    static LRESULT CALLBACK WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT HandleMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    void OnCommand(HWND control, UINT code);
    LRESULT OnControlColor(HWND window, UINT message, HDC dc, HWND control);
    LRESULT EraseBackground(HWND hwnd, HDC dc);
    bool OnSetCursor(HWND under, UINT hitTest);
    void OnActivate(HWND hwnd, bool active);
    void OnNcDestroy(HWND hwnd);
    void OnDpiChanged(HWND hwnd, int32_t dpi, const RECT* suggested);

    bool RegisterClasses();
    HWND CreateTopLevel(const model::WindowDescription& description, int32_t dpi);
    void RecordControls(const WindowRecord& window);
    void BuildControls(WindowRecord& window);
    void CreateControls(const WindowRecord& window);
    HWND CreateControl(const model::ControlDescription& row, HWND parent, DWORD extraStyle, int32_t dpi);
    void ApplyInitialState(ControlRecord& record, HWND hwnd, int32_t dpi);
    void FillList(ControlRecord& record, HWND combo);
    static void AppendListItem(HWND combo, std::string_view text, int32_t value);
    void FixStackingOrder(const model::WindowDescription& description);
    // Moves and sizes every control of `window` to its row at the window's scale, with its font.
    void LayOutControls(const WindowRecord& window);
    HFONT FontFor(const model::ControlDescription& row, int32_t dpi);
    HBRUSH BrushFor(COLORREF color);
    void OnSystemColors(bool colorsChanged);

    ControlRecord* Find(ControlId id);
    const ControlRecord* Find(ControlId id) const;
    // The control's window, built first if its window's controls are not built yet.
    HWND ControlWindow(ControlId id) const;
    // The in-memory list of a combo box whose window is not built yet; null otherwise.
    PendingList* UnbuiltList(ControlId id);
    const PendingList* UnbuiltList(ControlId id) const;
    ControlRecord* RecordOf(HWND control);
    WindowRecord* WindowOf(ControlId id);
    const WindowRecord* WindowOf(ControlId id) const;
    ControlId WindowIdOfHandle(HWND hwnd) const;

    bool MoveFocusByTab(HWND root, bool backwards);
    void ShowTopLevel(WindowRecord& window);

    HINSTANCE instance_;
    model::EventSink* sink_ = nullptr;
    std::array<ControlRecord, model::kControlCount> controls_{};
    WindowRecord main_{};
    WindowRecord warning_{};
    WindowRecord* creating_ = nullptr;  // the window being created, until CreateWindowEx returns
    WebView webView_;
    std::vector<FontRecord> fonts_;
    std::vector<std::pair<COLORREF, HBRUSH>> brushes_;
    std::array<HWND, 2> savedFocus_{};  // focus to restore when the main / warning window is activated
    WideTextMemory wideTexts_;
    bool classesRegistered_ = false;
    bool (*highContrastQuery_)();
    bool highContrast_ = false;  // draw with the system's colours
};

}  // namespace platform

#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "core/text.h"
#include "model/control_id.h"

namespace model {

enum class ControlKind : uint8_t {
    Label,
    DropDownList,      // combo box whose field cannot be typed into
    EditableDropDown,  // combo box with an edit field
    EditBox,
    PushButton,
    RadioButton,  // automatic; grouped by parent
    CheckBox,     // automatic
    GroupBox,     // parent of the controls placed in it
    Timer,
    FileDropTarget,  // an empty slot in the table: attached to a window at run time
    WebView,
};

// A combo box: a drop-down list, with or without an edit field.
constexpr bool IsComboBox(ControlKind kind) {
    return kind == ControlKind::DropDownList || kind == ControlKind::EditableDropDown;
}

enum class Align : uint8_t { Left, Center, Right };

// Events a control or window raises to the program's handlers.
enum class EventKind : uint8_t {
    None,
    Clicked,
    ItemChosen,     // an item chosen from a combo box's list
    Tick,           // a timer's period elapsed
    FilesReceived,  // files dropped on the drop target
    Created,        // the main window and its controls exist, not yet shown
    Destroyed,      // the window is being destroyed (it still exists)
};

struct Rgb {
    uint8_t r, g, b;
    friend bool operator==(Rgb a, Rgb b) { return a.r == b.r && a.g == b.g && a.b == b.b; }
};

constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kRed{255, 0, 0};

// A control's place in its parent's client area, in pixels at 96 DPI.
struct Rect {
    int32_t left, top, width, height;
    friend bool operator==(const Rect& a, const Rect& b) {
        return a.left == b.left && a.top == b.top && a.width == b.width && a.height == b.height;
    }
};

struct FontDescription {
    std::string_view face{};  // empty: the interface font (DEFAULT_GUI_FONT)
    int32_t height = 0;       // logical height at 96 DPI (negative: character height)
    int32_t weight = 400;
};

// How an edit box treats what the user types: which characters reach it, and the text it shows
// once it loses the focus.
struct InputRule {
    bool (*accepts)(uint32_t character);
    core::Text (*normalize)(std::string_view text);
};

// One row of a window table. Fields are in the order a row is written (designated initialisers). The
// tables are constant data built by the compiler: texts are views of string literals, lists are views
// of constant arrays (all GBK).
struct ControlDescription {
    ControlId id;
    ControlKind kind;
    ControlId parent;  // the window, or the group box the control lies in
    Rect rect;
    std::string_view content{};  // caption or text
    // What assistive technology calls the control, in the interface's language; empty: the system's own
    // choice (a caption, or the label before the control). A label's name is followed by its text.
    std::string_view accessibleName{};
    bool liveRegion = false;  // a polite live region: read out when the program announces it
    std::span<const std::string_view> items{};  // initial items of a combo box
    int32_t selected = -1;                      // initial selected item of a combo box
    int32_t period = 0;                         // stored period of a timer, ms
    bool visible = true;
    bool disabled = false;
    bool checked = false;
    bool tabStop = false;              // takes the keyboard focus (a Tab stop)
    bool readOnly = false;             // edit box the user cannot type into
    const InputRule* input = nullptr;  // edit box whose typing follows a rule; null: any text
    bool handCursor = false;
    Align align = Align::Left;
    Rgb textColor = kBlack;
    Rgb background = kWhite;
    FontDescription font{};
    EventKind event = EventKind::None;  // the event the program handles for this control
};

struct WindowDescription {
    ControlId id;
    std::string_view title{};
    int32_t outerWidth, outerHeight;  // frame and title bar included; centred on the screen
    bool titleBar = true;             // with system menu and minimize button, no maximize
    bool topmost = false;
    bool visible = true;  // shown after loading
    bool hasIcon = true;
    bool focusFirstStopOnShow = false;  // showing the window moves the focus to its first Tab stop
    Rgb background = kWhite;
    std::span<const ControlDescription> controls{};  // stored order = creation and stacking order
};

}  // namespace model

// Prints the program's two window tables as JSON (UTF-8), so that the end-to-end driver checks the
// running program against the very rows the program is built from.
#include <iconv.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "model/accessible_name.h"
#include "model/control_id.h"
#include "ui/window_tables.h"

namespace {

using model::ControlDescription;
using model::ControlKind;
using model::WindowDescription;

// A text of the tables (GBK, code page 936) in UTF-8; exits on bytes GBK does not know.
std::string Utf8(std::string_view gbk) {
    if (gbk.empty()) return {};
    iconv_t cd = iconv_open("UTF-8", "CP936");
    if (cd == reinterpret_cast<iconv_t>(-1)) {
        std::perror("iconv_open CP936");
        std::exit(2);
    }
    std::string in(gbk);
    std::string out(in.size() * 3 + 4, '\0');
    char* inPtr = in.data();
    char* outPtr = out.data();
    size_t inLeft = in.size(), outLeft = out.size();
    if (iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) == static_cast<size_t>(-1)) {
        std::perror("iconv");
        std::exit(2);
    }
    iconv_close(cd);
    out.resize(out.size() - outLeft);
    return out;
}

std::string Quoted(std::string_view utf8) {
    std::string out = "\"";
    for (char c : utf8) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
            out += escaped;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

const char* KindName(ControlKind kind) {
    switch (kind) {
        case ControlKind::Label: return "label";
        case ControlKind::DropDownList: return "drop-down list";
        case ControlKind::EditableDropDown: return "editable drop-down";
        case ControlKind::EditBox: return "edit box";
        case ControlKind::PushButton: return "push button";
        case ControlKind::RadioButton: return "radio button";
        case ControlKind::CheckBox: return "check box";
        case ControlKind::GroupBox: return "group box";
        case ControlKind::Timer: return "timer";
        case ControlKind::FileDropTarget: return "file drop target";
        case ControlKind::WebView: return "web view";
    }
    return "?";
}

const char* AlignName(model::Align align) {
    switch (align) {
        case model::Align::Left: return "left";
        case model::Align::Center: return "center";
        case model::Align::Right: return "right";
    }
    return "?";
}

const char* Bool(bool value) { return value ? "true" : "false"; }

std::string Colour(model::Rgb c) {
    return "[" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + "]";
}

void PrintControl(const ControlDescription& row, bool last) {
    const model::Rect& r = row.rect;
    std::string items = "[";
    for (size_t i = 0; i < row.items.size(); ++i) items += (i ? ", " : "") + Quoted(Utf8(row.items[i]));
    items += "]";
    std::printf(
        "    {\"name\": %s, \"kind\": \"%s\", \"parent\": %s, \"rect\": [%d, %d, %d, %d],\n"
        "     \"content\": %s, \"accessibleName\": %s, \"nameShown\": %s, \"liveRegion\": %s,\n"
        "     \"items\": %s, \"selected\": %d, \"period\": %d, \"visible\": %s, \"disabled\": %s,\n"
        "     \"checked\": %s, \"tabStop\": %s, \"readOnly\": %s, \"integerInput\": %s, \"handCursor\": %s,\n"
        "     \"align\": \"%s\", \"textColor\": %s, \"background\": %s,\n"
        "     \"font\": {\"face\": %s, \"height\": %d, \"weight\": %d}}%s\n",
        Quoted(model::ControlName(row.id)).c_str(), KindName(row.kind), Quoted(model::ControlName(row.parent)).c_str(),
        r.left, r.top, r.width, r.height, Quoted(Utf8(row.content)).c_str(), Quoted(Utf8(row.accessibleName)).c_str(),
        Quoted(Utf8(model::AccessibleName(row, row.content))).c_str(), Bool(row.liveRegion), items.c_str(),
        row.selected, row.period, Bool(row.visible), Bool(row.disabled), Bool(row.checked), Bool(row.tabStop),
        Bool(row.readOnly), Bool(row.input != nullptr), Bool(row.handCursor), AlignName(row.align),
        Colour(row.textColor).c_str(), Colour(row.background).c_str(), Quoted(Utf8(row.font.face)).c_str(),
        row.font.height, row.font.weight, last ? "" : ",");
}

void PrintWindow(const char* key, const WindowDescription& window, bool last) {
    std::printf(
        "  %s: {\"name\": %s, \"title\": %s, \"outerWidth\": %d, \"outerHeight\": %d, \"titleBar\": %s,\n"
        "   \"topmost\": %s, \"visible\": %s, \"hasIcon\": %s, \"focusFirstStopOnShow\": %s, \"background\": %s,\n"
        "   \"controls\": [\n",
        Quoted(key).c_str(), Quoted(model::ControlName(window.id)).c_str(), Quoted(Utf8(window.title)).c_str(),
        window.outerWidth, window.outerHeight, Bool(window.titleBar), Bool(window.topmost), Bool(window.visible),
        Bool(window.hasIcon), Bool(window.focusFirstStopOnShow), Colour(window.background).c_str());
    for (size_t i = 0; i < window.controls.size(); ++i)
        PrintControl(window.controls[i], i + 1 == window.controls.size());
    std::printf("  ]}%s\n", last ? "" : ",");
}

}  // namespace

int main() {
    std::printf("{\n");
    PrintWindow("main", ui::MainWindowDescription(), false);
    PrintWindow("warning", ui::WarningWindowDescription(), true);
    std::printf("}\n");
    return 0;
}

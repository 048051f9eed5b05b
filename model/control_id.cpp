// The controls' names, made from the same list as the enumeration (model/control_id.h).
#include "model/control_id.h"

#include <array>

namespace model {
namespace {

// u8 keeps the names UTF-8 whatever the execution character set (GBK in the program).
#define HZ_UTF8_LITERAL(text) u8##text
#define HZ_CONTROL_ID_NAME(name) HZ_UTF8_LITERAL(#name),
constexpr std::array<std::string_view, static_cast<size_t>(ControlId::None) + 1> kNames{
    HZ_CONTROL_IDS(HZ_CONTROL_ID_NAME)};
#undef HZ_CONTROL_ID_NAME
#undef HZ_UTF8_LITERAL

}  // namespace

std::string_view ControlName(ControlId id) {
    const auto index = static_cast<size_t>(id);
    return index < kNames.size() ? kNames[index] : "?";
}

}  // namespace model

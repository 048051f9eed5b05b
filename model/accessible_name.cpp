#include "model/accessible_name.h"

#include "core/convert.h"

namespace model {

core::Text AccessibleName(const ControlDescription& row, std::string_view caption) {
    if (row.accessibleName.empty()) return {};
    if (row.kind != ControlKind::Label || caption.empty()) return core::Text(row.accessibleName);
    return core::JoinTexts({row.accessibleName, "：", caption});
}

}  // namespace model

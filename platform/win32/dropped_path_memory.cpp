// The last dropped path, kept in its wide form beside its GBK form.
#include "platform/win32/dropped_path_memory.h"

#include "platform/win32/native_text.h"

namespace platform::win32 {

void DroppedPathMemory::Remember(std::wstring wide) {
    gbk_ = WideToGbk(wide);
    wide_ = std::move(wide);
}

std::wstring DroppedPathMemory::ToWide(std::string_view gbk) const {
    if (!gbk_.empty() && gbk == gbk_) return wide_;
    return GbkToWide(gbk);
}

}  // namespace platform::win32

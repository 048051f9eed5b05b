#include "platform/win32/wide_text_memory.h"

#include "platform/win32/text_win32.h"

namespace platform {

void WideTextMemory::Remember(std::wstring wide) {
    gbk_ = WideToGbk(wide);
    wide_ = std::move(wide);
}

std::wstring WideTextMemory::ToWide(std::string_view gbk) const {
    if (!gbk_.empty() && gbk == gbk_) return wide_;
    return GbkToWide(gbk);
}

}  // namespace platform

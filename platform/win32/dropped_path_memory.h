#pragma once

#include <string>
#include <string_view>

#include "core/text.h"

namespace platform::win32 {

// The last dropped path in its exact wide form. The handlers see texts as GBK, which turns every
// character outside code page 936 into '?'; a GBK text they hand back that is the GBK form of the
// remembered path becomes that path again, so the box shows and the launch starts exactly the file
// that was dropped.
class DroppedPathMemory {
  public:
    void Remember(std::wstring wide);
    // The remembered wide text when `gbk` is its GBK form; otherwise `gbk` converted.
    std::wstring ToWide(std::string_view gbk) const;

  private:
    std::wstring wide_;
    core::Text gbk_;
};

}  // namespace platform::win32

#pragma once

#include <windows.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "model/window_description.h"
#include "platform/win32/scoped_win.h"

namespace platform::win32 {

// The fonts the controls are drawn in, one per font description and display scale, made at first use
// and deleted with the cache (the stock interface font is used, never deleted).
class FontCache {
  public:
    // Never null: the stock interface font when a font cannot be made.
    HFONT FontFor(const model::FontDescription& font, int32_t dpi);

  private:
    struct Entry {
        model::FontDescription description;
        int32_t dpi;
        HFONT font;
        ScopedFont owned;  // null for the stock font
    };
    std::vector<Entry> fonts_;
};

// Solid brushes, one per colour, made at first use and deleted with the cache.
class BrushCache {
  public:
    HBRUSH BrushFor(COLORREF color);

  private:
    std::vector<std::pair<COLORREF, ScopedBrush>> brushes_;
};

}  // namespace platform::win32

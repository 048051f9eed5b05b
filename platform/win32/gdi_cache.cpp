// The GDI objects the windows draw with: fonts by description and scale, brushes by colour.
#include "platform/win32/gdi_cache.h"

#include "model/dpi_scale.h"
#include "platform/win32/display_scale.h"
#include "platform/win32/native_text.h"

namespace platform::win32 {

HFONT FontCache::FontFor(const model::FontDescription& font, int32_t dpi) {
    for (const auto& entry : fonts_) {
        if (entry.description.face == font.face && entry.description.height == font.height &&
            entry.description.weight == font.weight && entry.dpi == dpi)
            return entry.font;
    }
    bool stock = false;
    HFONT made = font.face.empty() ? CreateInterfaceFont(dpi, &stock)
                                   : CreateFontW(model::ScaleToDpi(font.height, dpi), 0, 0, 0, font.weight,
                                                 FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                                                 CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                                                 DEFAULT_PITCH | FF_DONTCARE, GbkToWide(font.face).c_str());
    if (made == nullptr) return static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
    fonts_.push_back(Entry{font, dpi, made, ScopedFont(stock ? nullptr : made)});
    return made;
}

HBRUSH BrushCache::BrushFor(COLORREF color) {
    for (const auto& entry : brushes_) {
        if (entry.first == color) return entry.second.Get();
    }
    brushes_.emplace_back(color, ScopedBrush(CreateSolidBrush(color)));
    return brushes_.back().second.Get();
}

}  // namespace platform::win32

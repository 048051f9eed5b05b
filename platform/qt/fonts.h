#pragma once

#include <QFont>

#include "model/window_description.h"

namespace platform::qt {

// The family that draws 宋体 and the interface font: Debian's fonts-arphic-uming. At 12 pixels its
// characters are as wide as 宋体's (12 for a full-width character, 6 for a half-width one), which the
// tables' sizes are made for; a fontconfig guess for "SimSun" gives a wider sans-serif face.
inline constexpr char kUiFontFamily[] = "AR PL UMing CN";
// The interface font's character height in pixels (宋体 9 point at 96 DPI, DEFAULT_GUI_FONT on a
// Chinese Windows).
inline constexpr int kUiFontPixels = 12;

// The font of a table row: the interface font when the row names none; 宋体 and every other named
// face drawn with kUiFontFamily at the row's character height. Antialiasing off, as the Windows
// edition draws these faces.
QFont ProgramFont(const model::FontDescription& description);

}  // namespace platform::qt

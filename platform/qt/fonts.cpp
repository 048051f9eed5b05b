// The fonts of the tables' rows, mapped to the faces a Debian desktop has.
#include "platform/qt/fonts.h"

#include <cstdlib>

namespace platform::qt {

// A negative height is the character height (the em), a positive one the cell height, which for this
// face is the em as well within a pixel.
QFont ProgramFont(const model::FontDescription& description) {
    QFont font(QString::fromLatin1(kUiFontFamily));
    font.setPixelSize(description.height == 0 ? kUiFontPixels : std::abs(description.height));
    font.setWeight(description.weight >= 700 ? QFont::Bold : QFont::Normal);
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

}  // namespace platform::qt

#pragma once

#include <QProxyStyle>

namespace platform::qt {

// The style the program's windows are drawn with in high contrast, over the application's own style
// (its sizes and layout unchanged). The application's style derives its edges from the window colour
// (Fusion: the window colour darkened, invisible on black) and draws the group box frame from a
// translucent picture; here, as Windows draws a high-contrast theme, every edge and indicator is drawn
// in the control's own text colour from its palette: window text while enabled, the disabled colour
// (DisabledColor) while disabled. Checked marks are filled, the focus is a dotted rectangle and a
// thicker edge, a pressed button a thicker edge. A list's open list has an edge too, and its scroll bar
// a slider filled with the text colour.
class HighContrastStyle final : public QProxyStyle {
  public:
    // Over a new instance of the application's style.
    HighContrastStyle();

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget = nullptr) const override;

  private:
    void DrawGroupBox(const QStyleOptionComplex* option, QPainter* painter, const QWidget* widget) const;
    void DrawComboBox(const QStyleOptionComplex* option, QPainter* painter, const QWidget* widget) const;
};

}  // namespace platform::qt

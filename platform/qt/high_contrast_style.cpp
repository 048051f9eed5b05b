// The style of the program's windows in high contrast: every edge, indicator and frame in the
// control's own text colour, as a Windows high-contrast theme draws them.
#include "platform/qt/high_contrast_style.h"

#include <QApplication>
#include <QPainter>
#include <QPainterPath>
#include <QStyleFactory>
#include <QStyleOption>

namespace platform::qt {
namespace {

// The colour of `role` for the state the option describes.
QColor Ink(const QStyleOption* option, QPalette::ColorRole role = QPalette::WindowText) {
    return option->palette.color(
        option->state & QStyle::State_Enabled ? QPalette::Active : QPalette::Disabled, role);
}

// A rectangle's edge `width` pixels thick, inside it.
void DrawEdge(QPainter* painter, const QRect& rect, const QColor& color, int width) {
    for (int i = 0; i < width; ++i) {
        const QRect ring = rect.adjusted(i, i, -i, -i);
        if (ring.width() < 2 || ring.height() < 2) return;
        painter->fillRect(ring.left(), ring.top(), ring.width(), 1, color);
        painter->fillRect(ring.left(), ring.bottom(), ring.width(), 1, color);
        painter->fillRect(ring.left(), ring.top(), 1, ring.height(), color);
        painter->fillRect(ring.right(), ring.top(), 1, ring.height(), color);
    }
}

bool Focused(const QStyleOption* option) {
    return (option->state & QStyle::State_HasFocus) != 0;
}

// A text box's or list's field: its base colour inside an edge of its text colour, thicker with the
// focus.
void DrawField(const QStyleOption* option, QPainter* painter, bool edge) {
    painter->fillRect(option->rect, option->palette.color(QPalette::Base));
    if (edge) DrawEdge(painter, option->rect, Ink(option, QPalette::Text), Focused(option) ? 2 : 1);
}

void DrawRadio(const QStyleOption* option, QPainter* painter) {
    const QColor ink = Ink(option);
    const QRectF circle = QRectF(option->rect).adjusted(1, 1, -1, -1);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(QPen(ink, 1.5));
    painter->setBrush(option->palette.color(QPalette::Base));
    painter->drawEllipse(circle);
    if (option->state & QStyle::State_On) {
        painter->setPen(Qt::NoPen);
        painter->setBrush(ink);
        const qreal inset = circle.width() * 0.28;
        painter->drawEllipse(circle.adjusted(inset, inset, -inset, -inset));
    }
    painter->restore();
}

void DrawCheck(const QStyleOption* option, QPainter* painter) {
    const QColor ink = Ink(option);
    const QRect box = option->rect;
    painter->fillRect(box, option->palette.color(QPalette::Base));
    DrawEdge(painter, box, ink, 1);
    const QRectF inner = QRectF(box).adjusted(3, 3, -3, -3);
    if (option->state & QStyle::State_On) {
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(QPen(ink, 2.0, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        QPainterPath tick;
        tick.moveTo(inner.left(), inner.center().y());
        tick.lineTo(inner.left() + inner.width() * 0.4, inner.bottom());
        tick.lineTo(inner.right(), inner.top());
        painter->drawPath(tick);
        painter->restore();
    } else if (option->state & QStyle::State_NoChange) {
        painter->fillRect(inner, ink);
    }
}

void DrawButton(const QStyleOption* option, QPainter* painter) {
    painter->fillRect(option->rect, option->palette.color(QPalette::Button));
    const bool pressed = (option->state & (QStyle::State_Sunken | QStyle::State_On)) != 0;
    DrawEdge(painter, option->rect, Ink(option, QPalette::ButtonText), pressed || Focused(option) ? 2 : 1);
}

void DrawFocus(const QStyleOption* option, QPainter* painter) {
    painter->save();
    painter->setPen(QPen(option->palette.color(QPalette::Active, QPalette::WindowText), 1, Qt::DotLine));
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(option->rect.adjusted(0, 0, -1, -1));
    painter->restore();
}

// A filled triangle in `area` pointing down, or rotated by `degrees` clockwise (90: left, 180: up).
void DrawArrow(const QRect& area, const QColor& ink, QPainter* painter, int degrees = 0) {
    if (area.isEmpty()) return;
    const qreal half = std::max(2, std::min(area.width(), area.height()) / 4);
    QPainterPath arrow;
    arrow.moveTo(-half, -half / 2);
    arrow.lineTo(half, -half / 2);
    arrow.lineTo(0, half / 2 + 1);
    arrow.closeSubpath();
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->translate(QRectF(area).center());
    painter->rotate(degrees);
    painter->fillPath(arrow, ink);
    painter->restore();
}

// A list's scroll bar: the slider filled with the text colour, the arrows in it, on the base colour.
void DrawScrollBar(const QStyleOptionComplex* option, QPainter* painter, const QStyle* style,
                   const QWidget* widget) {
    const QColor ink = Ink(option);
    painter->fillRect(option->rect, option->palette.color(QPalette::Base));
    const QRect slider =
        style->subControlRect(QStyle::CC_ScrollBar, option, QStyle::SC_ScrollBarSlider, widget);
    painter->fillRect(slider.adjusted(2, 2, -2, -2), ink);
    const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option);
    const bool vertical = bar != nullptr && bar->orientation == Qt::Vertical;
    DrawArrow(style->subControlRect(QStyle::CC_ScrollBar, option, QStyle::SC_ScrollBarSubLine, widget), ink,
              painter, vertical ? 180 : 90);
    DrawArrow(style->subControlRect(QStyle::CC_ScrollBar, option, QStyle::SC_ScrollBarAddLine, widget), ink,
              painter, vertical ? 0 : 270);
}

// A menu-like panel (a list's open list): the base colour inside an edge of window text.
void DrawPanel(const QStyleOption* option, QPainter* painter) {
    painter->fillRect(option->rect, option->palette.color(QPalette::Base));
    DrawEdge(painter, option->rect, Ink(option), 1);
}

}  // namespace

HighContrastStyle::HighContrastStyle() : QProxyStyle(QStyleFactory::create(QApplication::style()->name())) {}

void HighContrastStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                      const QWidget* widget) const {
    switch (element) {
        case PE_IndicatorRadioButton:
            return DrawRadio(option, painter);
        case PE_IndicatorCheckBox:
            return DrawCheck(option, painter);
        case PE_PanelLineEdit:
            if (const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option))
                return DrawField(option, painter, frame->lineWidth > 0);
            break;
        case PE_FrameLineEdit:
            return DrawEdge(painter, option->rect, Ink(option, QPalette::Text), Focused(option) ? 2 : 1);
        case PE_PanelButtonCommand:
            return DrawButton(option, painter);
        case PE_FrameFocusRect:
            return DrawFocus(option, painter);
        case PE_FrameGroupBox:
        case PE_Frame:
        case PE_FrameMenu:
            return DrawEdge(painter, option->rect, Ink(option), 1);
        case PE_PanelMenu:
            return DrawPanel(option, painter);
        default:
            break;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void HighContrastStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                           QPainter* painter, const QWidget* widget) const {
    if (control == CC_GroupBox && qstyleoption_cast<const QStyleOptionGroupBox*>(option) != nullptr)
        return DrawGroupBox(option, painter, widget);
    if (control == CC_ComboBox && qstyleoption_cast<const QStyleOptionComboBox*>(option) != nullptr)
        return DrawComboBox(option, painter, widget);
    if (control == CC_ScrollBar) return DrawScrollBar(option, painter, this, widget);
    QProxyStyle::drawComplexControl(control, option, painter, widget);
}

// The frame as Windows draws it: its top edge through the middle of the caption, broken around it.
void HighContrastStyle::DrawGroupBox(const QStyleOptionComplex* option, QPainter* painter,
                                     const QWidget* widget) const {
    const auto* box = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
    const QColor ink = Ink(option);
    const QRect frame = option->rect;
    if (box->text.isEmpty()) return DrawEdge(painter, frame, ink, 1);
    const QRect label = subControlRect(CC_GroupBox, option, SC_GroupBoxLabel, widget);
    const int top = label.center().y();
    painter->fillRect(frame.left(), top, 1, frame.bottom() - top + 1, ink);
    painter->fillRect(frame.right(), top, 1, frame.bottom() - top + 1, ink);
    painter->fillRect(frame.left(), frame.bottom(), frame.width(), 1, ink);
    const int gapLeft = label.left() - 2;
    const int gapRight = label.right() + 2;
    if (gapLeft > frame.left()) painter->fillRect(frame.left(), top, gapLeft - frame.left(), 1, ink);
    if (gapRight < frame.right()) painter->fillRect(gapRight + 1, top, frame.right() - gapRight, 1, ink);
    drawItemText(painter, label, Qt::TextShowMnemonic | Qt::AlignLeft | box->textAlignment, option->palette,
                 (option->state & State_Enabled) != 0, box->text, QPalette::WindowText);
}

// The field, its edge and the arrow; the current text is drawn by the control as before.
void HighContrastStyle::DrawComboBox(const QStyleOptionComplex* option, QPainter* painter,
                                     const QWidget* widget) const {
    const auto* combo = qstyleoption_cast<const QStyleOptionComboBox*>(option);
    const QColor ink = Ink(option, QPalette::Text);
    painter->fillRect(option->rect,
                      option->palette.color(combo->editable ? QPalette::Base : QPalette::Button));
    if (combo->frame) DrawEdge(painter, option->rect, ink, Focused(option) ? 2 : 1);
    const QRect arrow = subControlRect(CC_ComboBox, option, SC_ComboBoxArrow, widget);
    painter->fillRect(arrow.left(), option->rect.top(), 1, option->rect.height(), ink);
    DrawArrow(arrow, ink, painter);
}

}  // namespace platform::qt

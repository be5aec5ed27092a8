// The graphical button's own painting. Styles such as Fusion lay a gradient over the Button
// colour that bleaches a light back colour almost to white; this button keeps it.
#include "graphical_button.h"

#include <QPainter>

namespace {

// The focus rectangle lies inside the two-pixel bevel, one pixel clear of it.
constexpr int kFocusInset = 3;
// A pressed button shows its caption one pixel down and to the right.
constexpr int kPressedShift = 1;

// One bevel ring: the top and left edges in one colour, the bottom and right in another.
void ring(QPainter& painter, const QRect& r, const QColor& topLeft, const QColor& bottomRight) {
    painter.setPen(topLeft);
    painter.drawLine(r.topLeft(), r.topRight() - QPoint(1, 0));
    painter.drawLine(r.topLeft(), r.bottomLeft() - QPoint(0, 1));
    painter.setPen(bottomRight);
    painter.drawLine(r.bottomLeft(), r.bottomRight());
    painter.drawLine(r.topRight(), r.bottomRight());
}

} // namespace

GraphicalButton::GraphicalButton(QWidget* parent)
    : QPushButton(parent) {}

void GraphicalButton::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().button());
    paintBevel(painter);

    QRect caption = rect();
    if (isDown())
        caption.translate(kPressedShift, kPressedShift);
    painter.setPen(palette().color(QPalette::ButtonText));
    painter.setFont(font());
    painter.drawText(caption, Qt::AlignCenter | Qt::TextShowMnemonic, text());

    if (hasFocus())
        paintFocus(painter);
}

void GraphicalButton::paintBevel(QPainter& painter) const {
    const QPalette& p = palette();
    const QRect outer = rect();
    const QRect inner = outer.adjusted(1, 1, -1, -1);
    if (isDown()) {
        ring(painter, outer, p.color(QPalette::Shadow), p.color(QPalette::Light));
        ring(painter, inner, p.color(QPalette::Dark), p.color(QPalette::Button));
        return;
    }
    ring(painter, outer, p.color(QPalette::Light), p.color(QPalette::Shadow));
    ring(painter, inner, p.color(QPalette::Button), p.color(QPalette::Dark));
}

void GraphicalButton::paintFocus(QPainter& painter) const {
    // Every other pixel, as the classic dotted focus rectangle is drawn.
    QPen pen(palette().color(QPalette::ButtonText), 0);
    pen.setDashPattern({1.0, 1.0});
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect().adjusted(kFocusInset, kFocusInset, -kFocusInset - 1, -kFocusInset - 1));
}

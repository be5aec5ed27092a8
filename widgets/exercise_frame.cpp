// The frame's own painting, in place of the style's, which draws the border below the title
// and tints the inside darker than the labels that lie on it.
#include "exercise_frame.h"

#include <QPainter>

namespace {

// Where the title starts, from the frame's left edge, and the gap the border leaves on each
// side of it.
constexpr int kTitleIndent = 8;
constexpr int kTitleGap = 2;

} // namespace

ExerciseFrame::ExerciseFrame(QWidget* parent)
    : QGroupBox(parent) {}

QRect ExerciseFrame::titleRect() const {
    const QFontMetrics metrics(font());
    return {kTitleIndent, 0, metrics.horizontalAdvance(title()), metrics.height()};
}

void ExerciseFrame::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());

    // Etched: a dark line with a light one just below and right of it.
    const int top = titleRect().center().y();
    paintBorder(painter, top, palette().color(QPalette::Dark));
    painter.translate(1, 1);
    paintBorder(painter, top, palette().color(QPalette::Light));
    painter.resetTransform();

    painter.setPen(palette().color(QPalette::WindowText));
    painter.setFont(font());
    painter.drawText(titleRect(), Qt::AlignLeft | Qt::AlignTop | Qt::TextShowMnemonic, title());
}

void ExerciseFrame::paintBorder(QPainter& painter, int top, const QColor& colour) const {
    const int right = width() - 2;
    const int bottom = height() - 2;
    const QRect title = titleRect();
    painter.setPen(colour);
    painter.drawLine(0, top, 0, bottom);
    painter.drawLine(0, bottom, right, bottom);
    painter.drawLine(right, top, right, bottom);
    if (title.isEmpty()) {
        painter.drawLine(0, top, right, top);
        return;
    }
    painter.drawLine(0, top, title.left() - kTitleGap - 1, top);
    painter.drawLine(title.right() + kTitleGap + 1, top, right, top);
}

// Painting, sizing and clicking of the self-sizing picture box.
#include "picture_box.h"

#include "needle_line.h"

#include <QMouseEvent>
#include <QPainter>

PictureBox::PictureBox(QWidget* parent)
    : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Picture boxes take the keyboard focus like the other controls of the window.
    setFocusPolicy(Qt::StrongFocus);
}

void PictureBox::setPicture(const QPixmap& picture) {
    picture_ = picture;
    fitToPicture();
    update();
}

void PictureBox::setBorderWidth(int pixels) {
    border_ = std::max(0, pixels);
    // The contents are the picture: what is drawn on the box (its lines) is placed from here.
    setContentsMargins(border_, border_, border_, border_);
    fitToPicture();
    update();
}

QSize PictureBox::sizeHint() const {
    return picture_.size() + QSize(2 * border_, 2 * border_);
}

void PictureBox::fitToPicture() {
    if (!picture_.isNull())
        resize(sizeHint());
}

void PictureBox::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.setClipRegion(event->region());
    painter.fillRect(rect(), palette().window());
    painter.drawPixmap(pictureOrigin(), picture_);

    // Lines lie on the box's own surface: over the picture, under every child control.
    painter.save();
    painter.setClipRect(rect().adjusted(border_, border_, -border_, -border_));
    painter.translate(pictureOrigin());
    for (const NeedleLine* line : findChildren<NeedleLine*>(Qt::FindDirectChildrenOnly))
        line->paint(painter);
    painter.restore();

    if (border_ > 0) {
        // A sunken three-dimensional border, dark above and to the left, light below and right.
        const QRect r = rect();
        for (int i = 0; i < border_; ++i) {
            const QRect ring = r.adjusted(i, i, -i - 1, -i - 1);
            painter.setPen(i == 0 ? palette().color(QPalette::Mid)
                                  : palette().color(QPalette::Dark));
            painter.drawLine(ring.topLeft(), ring.topRight());
            painter.drawLine(ring.topLeft(), ring.bottomLeft());
            painter.setPen(i == 0 ? palette().color(QPalette::Light)
                                  : palette().color(QPalette::Midlight));
            painter.drawLine(ring.bottomLeft(), ring.bottomRight());
            painter.drawLine(ring.topRight(), ring.bottomRight());
        }
    }
}

void PictureBox::mousePressEvent(QMouseEvent* event) {
    pressed_ = event->button() == Qt::LeftButton;
}

// The second press of a double click is no new click: a knob turns one mark for it, not two.
void PictureBox::mouseDoubleClickEvent(QMouseEvent* /*event*/) {
    pressed_ = false;
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event) {
    const bool click = pressed_ && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    pressed_ = false;
    if (click)
        emit clicked();
}

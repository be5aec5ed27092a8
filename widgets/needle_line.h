// A straight line shape on its container's surface: the needle. Its end points are single-
// precision twips from the corner of the container's contents (inside any border), so a tip
// keeps any fraction it is given.
#pragma once

#include <QColor>
#include <QObject>
#include <QRect>

class QPainter;

class NeedleLine : public QObject {
    Q_OBJECT
    Q_PROPERTY(float X1 READ x1 WRITE setX1 NOTIFY changed)
    Q_PROPERTY(float Y1 READ y1 WRITE setY1 NOTIFY changed)
    Q_PROPERTY(float X2 READ x2 WRITE setX2 NOTIFY changed)
    Q_PROPERTY(float Y2 READ y2 WRITE setY2 NOTIFY changed)

public:
    // The container is the widget the line is drawn on; it repaints the line's old and new
    // places whenever an end point moves.
    explicit NeedleLine(QWidget* container);

    float x1() const { return x1_; }
    float y1() const { return y1_; }
    float x2() const { return x2_; }
    float y2() const { return y2_; }
    void setX1(float v) { move(x1_, v); }
    void setY1(float v) { move(y1_, v); }
    void setX2(float v) { move(x2_, v); }
    void setY2(float v) { move(y2_, v); }

    // Paints in the container's contents coordinates (pixels, origin at their corner).
    void paint(QPainter& painter) const;

    // The pixels the line covers, in the container's widget coordinates.
    QRect pixelBounds() const;

signals:
    void changed();

private:
    void move(float& coordinate, float value);

    static constexpr int kWidthPixels = 2;
    float x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0;
};

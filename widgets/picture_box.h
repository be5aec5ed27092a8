// A picture box that shows its picture from its top-left corner inside an optional border
// and takes the picture's size. It also draws the line shapes that are its children.
#pragma once

#include <QPixmap>
#include <QWidget>

class PictureBox : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QPixmap picture READ picture WRITE setPicture)
    Q_PROPERTY(int borderWidth READ borderWidth WRITE setBorderWidth)

public:
    explicit PictureBox(QWidget* parent = nullptr);

    const QPixmap& picture() const { return picture_; }
    // Replaces the picture; the box resizes to it, its top-left corner staying where it is.
    void setPicture(const QPixmap& picture);

    int borderWidth() const { return border_; }
    void setBorderWidth(int pixels);

    // Where the picture's top-left pixel lies inside the widget: the corner of its contents.
    QPoint pictureOrigin() const { return contentsRect().topLeft(); }

    QSize sizeHint() const override;

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void fitToPicture();

    QPixmap picture_;
    int border_ = 0;
    bool pressed_ = false;
};

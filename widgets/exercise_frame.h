// A frame in the classic look: its whole rectangle filled with the window colour and an
// etched border whose top line runs through the middle of the title, the title breaking it.
#pragma once

#include <QGroupBox>

class ExerciseFrame : public QGroupBox {
    Q_OBJECT

public:
    explicit ExerciseFrame(QWidget* parent = nullptr);

    // Where the title is drawn, in the frame's font; the top border line runs through the
    // middle of this rectangle.
    QRect titleRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void paintBorder(QPainter& painter, int top, const QColor& colour) const;
};

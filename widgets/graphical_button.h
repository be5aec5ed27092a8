// A push button in the graphical style: its face painted flat in its own back colour (the
// palette's Button colour) inside a three-dimensional bevel, whatever the application style.
#pragma once

#include <QPushButton>

class GraphicalButton : public QPushButton {
    Q_OBJECT

public:
    explicit GraphicalButton(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void paintBevel(QPainter& painter) const;
    void paintFocus(QPainter& painter) const;
};

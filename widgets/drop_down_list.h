// A list-only combo box in the classic look: its face flat in its Base colour inside the same
// sunken frame as a text box, and its open list a plain list of rows on that colour, whatever
// the application style.
#pragma once

#include <QComboBox>

class DropDownList : public QComboBox {
    Q_OBJECT

public:
    explicit DropDownList(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

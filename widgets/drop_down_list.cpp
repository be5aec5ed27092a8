// The drop-down list's own painting. Fusion draws a closed combo box as a push button, a
// gradient that bleaches its back colour toward the top, and its open list as a menu on the
// window colour; this list keeps its Base colour in both, as the text box beside it does.
#include "drop_down_list.h"

#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QStylePainter>
#include <QStyledItemDelegate>

DropDownList::DropDownList(QWidget* parent)
    : QComboBox(parent) {
    // The menu-like delegate that Fusion chooses paints every row on the menu colour; an
    // item-view delegate leaves the rows on the view's Base, which the open list takes from
    // this box's palette. The box replaces only the delegates of its own making, so this one
    // stays through a change of style.
    setItemDelegate(new QStyledItemDelegate(this));
}

void DropDownList::paintEvent(QPaintEvent* /*event*/) {
    QStylePainter painter(this);
    QStyleOptionComboBox box;
    initStyleOption(&box);

    // The text box's panel: Base inside a sunken frame that takes the highlight colour while
    // the list has the keyboard focus.
    QStyleOptionFrame frame;
    frame.initFrom(this);
    frame.lineWidth = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, this);
    frame.state |= QStyle::State_Sunken;
    painter.drawPrimitive(QStyle::PE_PanelLineEdit, frame);

    QStyleOption arrow = box;
    arrow.rect = style()->subControlRect(QStyle::CC_ComboBox, &box, QStyle::SC_ComboBoxArrow, this);
    painter.drawPrimitive(QStyle::PE_IndicatorArrowDown, arrow);
    painter.drawControl(QStyle::CE_ComboBoxLabel, box);
}

// Waiting for a widget to be painted, so a timed click includes its repaint.
#include "paint_watch.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QWidget>

PaintWatch::PaintWatch(QWidget* widget)
    : QObject(widget)
    , widget_(widget) {
    widget_->installEventFilter(this);
}

bool PaintWatch::waitForPaintAfter(int since, int timeoutMs) const {
    QElapsedTimer waited;
    waited.start();
    // The repaint is a posted update request: one pass of the queue normally delivers it.
    while (count_ <= since) {
        if (waited.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

bool PaintWatch::eventFilter(QObject* watched, QEvent* event) {
    if (watched == widget_ && event->type() == QEvent::Paint)
        ++count_;
    return QObject::eventFilter(watched, event);
}

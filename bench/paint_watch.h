// Counts the paint events a widget receives, so that a benchmark can wait until a change has
// really reached the screen (the offscreen backing store) and no longer.
#pragma once

#include <QObject>

class QWidget;

class PaintWatch : public QObject {
public:
    explicit PaintWatch(QWidget* widget);

    int count() const { return count_; }

    // Processes events until the widget has painted more than `since` times, for at most
    // `timeoutMs`. False when it never did.
    bool waitForPaintAfter(int since, int timeoutMs = 5000) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* widget_;
    int count_ = 0;
};

// Ends the event loop once a window has had its first paint. The quit is queued, so the
// children's part of that same paint pass still happens; a window that is never painted
// ends the loop with status 1 after a long wait instead of hanging the script.
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

class QuitAfterFirstPaint : public QObject {
public:
    explicit QuitAfterFirstPaint(QWidget* window)
        : window_(window) {
        window_->installEventFilter(this);
        QTimer::singleShot(kGiveUpMs, this, [] { QCoreApplication::exit(1); });
    }
    bool painted() const { return painted_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == window_ && event->type() == QEvent::Paint && !painted_) {
            painted_ = true;
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    static constexpr int kGiveUpMs = 20000;
    QWidget* window_;
    bool painted_ = false;
};

// The tuning handlers: typed tips and nudges, the forward step with its climb, the sweep.
#include "needle_tuning.h"

#include "needle_line.h"
#include "number_display.h"
#include "numeric.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <cmath>

namespace {
constexpr float kNudge = 5;
constexpr float kStepX = 10;
constexpr float kStepY = 100;
constexpr float kClimb = 1;
constexpr int kStepIntervalMs = 100;
constexpr int kSweepIntervalMs = 50;

QTimer* makeTimer(QObject* owner, const char* name, int intervalMs) {
    auto* timer = new QTimer(owner);
    timer->setObjectName(QString::fromUtf8(name));
    timer->setInterval(intervalMs);
    return timer;
}

void startOnce(QTimer& timer) {
    // Further clicks leave the one timer ticking at its own pace.
    if (!timer.isActive())
        timer.start();
}
} // namespace

void setTextRaisingChange(QLineEdit& box, const QString& text) {
    if (box.text() == text)
        emit box.textChanged(text);
    else
        box.setText(text);
}

NeedleTuningTools::NeedleTuningTools(const TuningControls& controls, NeedleLine& needle,
                                     const std::int16_t& needleLength, const NumberDisplay& display,
                                     QObject* owner)
    : ui_(controls)
    , needle_(needle)
    , needleLength_(needleLength)
    , display_(display)
    , timer1_(makeTimer(owner, "timer1", kStepIntervalMs))
    , tiMER2_(makeTimer(owner, "tiMER2", kSweepIntervalMs)) {
    QObject::connect(ui_.txtX, &QLineEdit::textChanged, owner, [this] { txtX_Change(); });
    QObject::connect(ui_.txtY, &QLineEdit::textChanged, owner, [this] { txtY_Change(); });
    QObject::connect(ui_.x_minus, &QPushButton::clicked, owner, [this] { x_minus_Click(); });
    QObject::connect(ui_.x_plus, &QPushButton::clicked, owner, [this] { x_plus_Click(); });
    QObject::connect(ui_.y_minus, &QPushButton::clicked, owner, [this] { y_minus_Click(); });
    QObject::connect(ui_.y_plus, &QPushButton::clicked, owner, [this] { y_plus_Click(); });
    QObject::connect(ui_.Комманда1, &QPushButton::clicked, owner, [this] { Комманда1_Click(); });
    QObject::connect(ui_.Комманда3, &QPushButton::clicked, owner, [this] { Комманда3_Click(); });
    QObject::connect(ui_.Комманда4, &QPushButton::clicked, owner, [this] { Комманда4_Click(); });
    QObject::connect(timer1_, &QTimer::timeout, owner, [this] { timer1_Timer(); });
    QObject::connect(tiMER2_, &QTimer::timeout, owner, [this] { tiMER2_Timer(); });
}

void NeedleTuningTools::showTip() {
    ui_.labX->setText(display_.text(needle_.x2()));
    ui_.labY->setText(display_.text(needle_.y2()));
    setTextRaisingChange(*ui_.txtX, display_.text(needle_.x2()));
    setTextRaisingChange(*ui_.txtY, display_.text(needle_.y2()));
}

// ---- Typed tip and nudges ----------------------------------------------------------------

// A typed number beyond the single range would put the tip at infinity, where the needle
// can neither be drawn nor measured; it stops at the largest finite coordinate instead.
void NeedleTuningTools::txtX_Change() {
    needle_.setX2(trainer::toSingleSaturated(readNumber(ui_.txtX->text())));
}

void NeedleTuningTools::txtY_Change() {
    needle_.setY2(trainer::toSingleSaturated(readNumber(ui_.txtY->text())));
}

void NeedleTuningTools::nudgeX(float delta) {
    needle_.setX2(trainer::toSingleSaturated(double(needle_.x2()) + delta));
    setTextRaisingChange(*ui_.txtX, display_.text(needle_.x2()));
}

void NeedleTuningTools::nudgeY(float delta) {
    needle_.setY2(trainer::toSingleSaturated(double(needle_.y2()) + delta));
    setTextRaisingChange(*ui_.txtY, display_.text(needle_.y2()));
}

void NeedleTuningTools::x_minus_Click() {
    nudgeX(-kNudge);
}
void NeedleTuningTools::x_plus_Click() {
    nudgeX(kNudge);
}
void NeedleTuningTools::y_minus_Click() {
    nudgeY(-kNudge);
}
void NeedleTuningTools::y_plus_Click() {
    nudgeY(kNudge);
}

// ---- Forward step ------------------------------------------------------------------------

double NeedleTuningTools::measuredLength() const {
    const double dx = double(needle_.x1()) - double(needle_.x2());
    const double dy = double(needle_.y1()) - double(needle_.y2());
    return std::sqrt(dx * dx + dy * dy);
}

void NeedleTuningTools::ForwardStep() {
    needle_.setX2(trainer::toSingleSaturated(double(needle_.x2()) + kStepX));
    needle_.setY2(trainer::toSingleSaturated(double(needle_.y2()) + kStepY));
    showTip();

    // The test at the head of each pass sees the length measured before that pass's climb,
    // so the tip ends one twip above the first position that reaches the needle's length.
    // A tip inside the circle is finite and within a needle's length of the pivot, so the
    // climb ends after at most about two needle lengths of passes.
    const double needleLength = needleLength_;
    double length = measuredLength();
    lastClimbPasses_ = 0;
    while (length < needleLength) {
        length = measuredLength();
        needle_.setY2(needle_.y2() - kClimb);
        ++lastClimbPasses_;
    }
}

void NeedleTuningTools::Комманда1_Click() {
    ForwardStep();
}
void NeedleTuningTools::Комманда3_Click() {
    startOnce(*timer1_);
}
void NeedleTuningTools::timer1_Timer() {
    ForwardStep();
}

// ---- Point sweep -------------------------------------------------------------------------

void NeedleTuningTools::StartSweep() {
    sweepPos_ = 0;
    startOnce(*tiMER2_);
}

void NeedleTuningTools::FillSweepPoints() {
    sweepX_[0] = 1320;
    sweepY_[0] = 4080;
    sweepX_[1] = 1410;
    sweepY_[1] = 4104;
    sweepX_[2] = 1410;
    sweepY_[2] = 4104;
}

void NeedleTuningTools::Комманда4_Click() {
    StartSweep();
}

void NeedleTuningTools::tiMER2_Timer() {
    needle_.setX2(float(sweepX_[std::size_t(sweepPos_)]));
    needle_.setY2(float(sweepY_[std::size_t(sweepPos_)]));
    sweepPos_ = std::int16_t(sweepPos_ + 1);
    if (sweepPos_ == trainer::kTableSize)
        sweepPos_ = 0;
}

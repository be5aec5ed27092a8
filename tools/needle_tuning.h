// The developer controls under the exercise frame that move the needle tip by hand, step it
// along its arc and sweep it over a list of points, for finding the tips of scale marks.
#pragma once

#include "instrument.h"

#include <array>
#include <cstdint>

class NeedleLine;
class NumberDisplay;
class QLabel;
class QLineEdit;
class QObject;
class QPushButton;
class QString;
class QTimer;

// The window's controls that the tools work: the tip's text boxes and labels, the nudge
// buttons, and the buttons of the forward step, its timer and the sweep. "назад" has no
// action and is not among them.
struct TuningControls {
    QLineEdit* txtX;
    QLineEdit* txtY;
    QLabel* labX;
    QLabel* labY;
    QPushButton* x_minus;
    QPushButton* x_plus;
    QPushButton* y_minus;
    QPushButton* y_plus;
    QPushButton* Комманда1; // "вперед": one forward step
    QPushButton* Комманда3; // "авто": forward steps on timer1
    QPushButton* Комманда4; // "проверка1": the sweep on tiMER2
};

class NeedleTuningTools {
public:
    using SweepTable = std::array<std::int16_t, trainer::kTableSize>;

    // `needleLength` is the window's own, measured when it loads and read at every step; the
    // timers are children of `owner`, under their own names.
    NeedleTuningTools(const TuningControls& controls, NeedleLine& needle,
                      const std::int16_t& needleLength, const NumberDisplay& display,
                      QObject* owner);

    // Writes the tip into labX, labY, txtX and txtY, in that order; each box's change
    // handler then reads its coordinate back from the text.
    void showTip();

    // Moves the tip 10 twips right and 100 down, shows it, then climbs back until the tip is
    // at least the needle's length from the pivot.
    void ForwardStep();

    // Restarts the sweep at point 0 and keeps its timer running.
    void StartSweep();

    // Puts the first three points of the sweep list where the left end of the scales was
    // being checked. Nothing calls it in the running program.
    void FillSweepPoints();

    const SweepTable& SweepX() const { return sweepX_; }
    const SweepTable& SweepY() const { return sweepY_; }
    std::int16_t SweepPos() const { return sweepPos_; }
    // How many passes the climb of the last forward step made.
    int lastClimbPasses() const { return lastClimbPasses_; }

    QTimer& timer1() const { return *timer1_; }
    QTimer& tiMER2() const { return *tiMER2_; }

    // The timers' ticks: one forward step, and the next point of the sweep.
    void timer1_Timer();
    void tiMER2_Timer();

private:
    void txtX_Change();
    void txtY_Change();
    void x_minus_Click();
    void x_plus_Click();
    void y_minus_Click();
    void y_plus_Click();
    void Комманда1_Click();
    void Комманда3_Click();
    void Комманда4_Click();

    void nudgeX(float delta);
    void nudgeY(float delta);
    double measuredLength() const;

    TuningControls ui_;
    NeedleLine& needle_;
    const std::int16_t& needleLength_;
    const NumberDisplay& display_;
    QTimer* timer1_;
    QTimer* tiMER2_;

    SweepTable sweepX_{};
    SweepTable sweepY_{};
    std::int16_t sweepPos_ = 0;
    int lastClimbPasses_ = 0;
};

// Sets a box's text so that its change handlers run, also when the text stays the same:
// setting a text always counts as a change here.
void setTextRaisingChange(QLineEdit& box, const QString& text);

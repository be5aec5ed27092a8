// The developer controls under the exercise frame that move the needle tip by hand, step it
// along its arc and sweep it over a list of points, for finding the tips of scale marks.
#pragma once

#include "instrument.h"

#include <array>
#include <cstdint>

namespace Ui {
class MainForm;
}
struct FormState;
class NeedleLine;
class NumberDisplay;
class QLineEdit;
class QString;
class QTimer;
class QWidget;

class NeedleTuningTools {
public:
    using SweepTable = std::array<std::int16_t, trainer::kTableSize>;

    NeedleTuningTools(Ui::MainForm& ui, NeedleLine& needle, const FormState& state,
                      const NumberDisplay& display, QWidget* form);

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

    Ui::MainForm& ui_;
    NeedleLine& needle_;
    const FormState& state_;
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

// Timer benchmark: the CPU the window costs while both needle tuning timers tick, against
// the same window sitting idle, each over the same span of running event loop.
#include "bench_data.h"
#include "main_form.h"
#include "paint_watch.h"
#include "process_figures.h"
#include "required_child.h"
#include "toolkit_setup.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEventLoop>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <string>

namespace {

// Compared strictly, so a load of exactly 3.0 misses it. The floor is not subtracted first: the
// limit applies to the whole cost of the window with its timers running.
constexpr double kLimitPercent = 3.0;

// Both fields are in seconds: 0.15 of CPU over 10 of wall time gives 1.5 percent. An empty span
// gives 0 instead of dividing by zero.
struct Span {
    double wall = 0;
    double cpu = 0;
    double percentOfCore() const { return wall > 0 ? 100.0 * cpu / wall : 0.0; }
};

// The quit timer can fire only once exec() runs, so arming it before the clocks are read is
// harmless. Wall time is measured, not taken from the argument, because the loop may end late.
Span runEventLoop(int seconds) {
    QEventLoop loop;
    QTimer::singleShot(seconds * 1000, &loop, &QEventLoop::quit);
    const double wall = wallSeconds();
    const double cpu = processCpuSeconds();
    loop.exec();
    return {wallSeconds() - wall, processCpuSeconds() - cpu};
}

} // namespace

int main(int argc, char* argv[]) {
    const QString dataRoot = takeDataRootArgument(argc, argv);
    const int seconds = std::max(1, takeIntArgument(argc, argv, "seconds", 10));
    // Must come before the QApplication, which picks its platform plugin on construction. A value
    // already set in the environment wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    setUpToolkit(app);

    // No task is drawn here, so no picture is read from the data folder.
    MainForm::Seams seams;
    seams.dataRoot = dataRoot;
    MainForm form(std::move(seams));
    // Watching starts before show(), so the first paint cannot be missed.
    const PaintWatch* needleBox = new PaintWatch(&requiredChild<QWidget>(form, "pic1"));
    form.show();
    if (!needleBox->waitForPaintAfter(0)) {
        std::fprintf(stderr, "bench_timers: the window was never painted\n");
        return 1;
    }

    auto& step = requiredChild<QAbstractButton>(form, "Комманда3");
    auto& sweep = requiredChild<QAbstractButton>(form, "Комманда4");
    auto& stepTimer = requiredChild<QTimer>(form, "timer1");
    auto& sweepTimer = requiredChild<QTimer>(form, "tiMER2");
    int stepTicks = 0;
    int sweepTicks = 0;
    QObject::connect(&stepTimer, &QTimer::timeout, &form, [&] { ++stepTicks; });
    QObject::connect(&sweepTimer, &QTimer::timeout, &form, [&] { ++sweepTicks; });

    // The idle span has to come first: the clicks below start the timers and nothing here stops
    // them again.
    const Span idle = runEventLoop(seconds);
    const int paintsBefore = needleBox->count();
    step.click();
    sweep.click();
    if (!stepTimer.isActive() || !sweepTimer.isActive()) {
        std::fprintf(stderr, "bench_timers: the buttons did not start both timers\n");
        return 1;
    }
    const Span ticking = runEventLoop(seconds);
    const int paints = needleBox->count() - paintsBefore;

    std::fprintf(stderr,
                 "bench_timers: %d s each; timer1 (%d ms) ticked %d times, tiMER2 (%d ms) %d "
                 "times; needle box painted %d times\n",
                 seconds, stepTimer.interval(), stepTicks, sweepTimer.interval(), sweepTicks,
                 paints);
    printFigure("timers: floor, idle window CPU", formatted(idle.percentOfCore(), 2, "%"), "-",
                "floor");
    printFigure("timers: both timers running, CPU", formatted(ticking.percentOfCore(), 2, "%"),
                "< " + formatted(kLimitPercent, 1, "%"),
                verdict(ticking.percentOfCore() < kLimitPercent));
    // The status tells whether both timers ticked, not whether the limit held; a run over the
    // limit still ends with 0.
    return stepTicks > 0 && sweepTicks > 0 ? 0 : 1;
}

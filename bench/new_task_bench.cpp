// New-task benchmark: one press of "btnNEWzad1" through to the needle repainted on the
// offscreen backing store, against the floor of decoding the task's five pictures; then a
// long run of tasks to see whether the window's memory keeps growing.
#include "bench_data.h"
#include "figure_reporter.h"
#include "main_form.h"
#include "paint_watch.h"
#include "picture_loader.h"
#include "process_figures.h"
#include "random_source.h"
#include "required_child.h"
#include "toolkit_setup.h"

#include <QAbstractButton>
#include <QApplication>
#include <QImage>
#include <QImageReader>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kRepetitions = 5;
// Tasks run before the first memory reading, so that what the window sets up once is not counted
// as growth.
constexpr int kWarmTasks = 100;
// Held against the peak and the resident growth separately. With the default 10000 tasks, 9900
// follow the warm-up, so about 0.2 KiB kept per task reaches it.
constexpr long kGrowthLimitKiB = 2048;
constexpr double kRatioLimit = 1.5;

// Gives a fixed list of generator values over and over; reseeds change nothing.
class CyclingRandom final : public trainer::RandomSource {
public:
    // The list must not be empty: next() reads an element and takes the index modulo the size.
    explicit CyclingRandom(std::vector<float> values)
        : values_(std::move(values)) {}
    float next() override {
        const float value = values_[next_];
        next_ = (next_ + 1) % values_.size();
        return value;
    }
    void reseed(float) override {}

private:
    std::vector<float> values_;
    std::size_t next_ = 0;
};

// Noon is 12 * 3600 = 43200 seconds, the same at each call.
class NoonClock final : public trainer::Clock {
public:
    float secondsSinceMidnight() override { return 43200.0f; }
};

// The generator value that gives `draw` in a draw over 1..n.
float drawValue(int draw, int n) {
    // Aims at the middle of the draw's slice of 0..1, half a step from both neighbours, so float
    // rounding cannot tip it into another draw. Draw 41 of 170 gives 40.5 / 170, about 0.238.
    return float((draw - 0.5) / n);
}

// Alternating voltage (kind draw 1 of 100) on range position 5 (draw 41 of 170), at 10 and
// then at 20 divisions: every click loads the same five pictures as the floor decodes, and
// the needle moves each time.
std::vector<float> typicalTaskDraws() {
    // Three values make one task and the six make two, so the needle alternates only as long as a
    // task takes exactly three.
    return {drawValue(1, 100), drawValue(41, 170), drawValue(10, 30),
            drawValue(1, 100), drawValue(41, 170), drawValue(20, 30)};
}

// The window as a student gets it, shown and painted once.
class ShownWindow {
public:
    // form_ has to be declared before the other members, which look up children inside it. The
    // watch is a QObject child of the picture box and is deleted with it, so nothing here deletes
    // it. It is installed before show(), so the first paint is counted too.
    explicit ShownWindow(MainForm::Seams seams)
        : form_(std::move(seams))
        , newTask_(requiredChild<QAbstractButton>(form_, "btnNEWzad1"))
        , needleBox_(new PaintWatch(&requiredChild<QWidget>(form_, "pic1"))) {
        form_.show();
        ready_ = needleBox_->waitForPaintAfter(0);
    }

    bool ready() const { return ready_; }
    const MainForm& form() const { return form_; }
    const PaintWatch& needleBox() const { return *needleBox_; }

    // One press of the button and the event processing that follows it, as the event loop
    // would do before the next press, deferred deletions included.
    void newTask() {
        newTask_.click();
        QCoreApplication::processEvents();
        // processEvents() leaves deferred deletions in the queue when no event loop is running.
        // Without this line, objects given to deleteLater() would pile up and pass for growth in
        // the memory run.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

private:
    MainForm form_;
    QAbstractButton& newTask_;
    PaintWatch* needleBox_;
    bool ready_ = false;
};

const std::string kFloorName = "decode_floor/five_task_jpegs";
const std::string kTaskName = "new_task/click_to_needle_paint";

void decodeFloor(benchmark::State& state, const QStringList& paths) {
    for (auto _ : state) {
        for (const QString& path : paths) {
            QImageReader reader(path);
            QImage image = reader.read();
            if (image.isNull()) {
                // SkipWithError() does not leave the loop by itself, hence the return. The
                // reporter passes over a failed run, so its figure stays zero and timingRun()
                // gives up.
                state.SkipWithError("a picture of the floor did not decode");
                return;
            }
            benchmark::DoNotOptimize(image);
        }
    }
}

void clickToNeedlePaint(benchmark::State& state, ShownWindow& window) {
    for (auto _ : state) {
        // Taken before the click, because newTask() processes events and may already paint the
        // needle. If the count goes from 7 to 8 in there, the wait returns at once; a count taken
        // afterwards would wait for a ninth paint until the timeout.
        const int before = window.needleBox().count();
        window.newTask();
        if (!window.needleBox().waitForPaintAfter(before)) {
            state.SkipWithError("the needle's picture box was not repainted");
            return;
        }
    }
}

bool timingRun(const BenchDataRoot& data) {
    MainForm::Seams seams;
    seams.random = std::make_unique<CyclingRandom>(typicalTaskDraws());
    seams.clock = std::make_unique<NoonClock>();
    seams.dataRoot = data.path();
    seams.decimalSeparator = QStringLiteral(".");
    ShownWindow window(std::move(seams));
    if (!window.ready()) {
        std::fprintf(stderr, "bench_new_task: the window did not show\n");
        return false;
    }
    // One untimed task proves that the scripted values land where they should, on kind 1 and range
    // 5. Otherwise the clicks would load other pictures than the floor decodes and the ratio would
    // mean nothing.
    window.newTask();
    const auto& task = window.form().state().Task;
    if (task.TaskKind != 1 || task.TaskRange != 5 || !window.form().pictures().problems().empty()) {
        std::fprintf(stderr, "bench_new_task: the scripted task or its pictures went wrong\n");
        return false;
    }

    QStringList paths;
    for (const QString& picture : typicalTaskPictures())
        paths << data.picturePath(picture);
    // The unit has to stay microseconds, since FigureReporter stores the time in whatever unit the
    // benchmark reports.
    const auto repeated = [](benchmark::internal::Benchmark* benchmark) {
        benchmark->Unit(benchmark::kMicrosecond)
            ->UseRealTime()
            ->Repetitions(kRepetitions)
            ->ReportAggregatesOnly(true);
    };
    // Both lambdas hold references to locals of this function, so the benchmarks must run before
    // it returns.
    repeated(benchmark::RegisterBenchmark(
        kFloorName.c_str(), [&](benchmark::State& state) { decodeFloor(state, paths); }));
    repeated(benchmark::RegisterBenchmark(
        kTaskName.c_str(), [&](benchmark::State& state) { clickToNeedlePaint(state, window); }));

    FigureReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double floor = reporter.microseconds(kFloorName);
    const double click = reporter.microseconds(kTaskName);
    // Zero stands for a benchmark without a result; stopping here also keeps the division below
    // from a zero floor.
    if (floor <= 0 || click <= 0) {
        std::fprintf(stderr, "bench_new_task: a benchmark failed or was filtered out\n");
        return false;
    }
    const double ratio = click / floor;
    printFigure("new task: floor, decode 5 JPEGs (median)", formatted(floor, 1, "us"), "-",
                "floor");
    printFigure("new task: click to needle paint (median)", formatted(click, 1, "us"), "-", "-");
    // A missed limit shows only in the printed verdict; the function still returns true, which
    // means that the figures were obtained.
    printFigure("new task: ratio to floor", formatted(ratio, 2, "x"),
                "<= " + formatted(kRatioLimit, 2, "x"), verdict(ratio <= kRatioLimit));
    return true;
}

bool memoryRun(const BenchDataRoot& data, int tasks) {
    MainForm::Seams seams;
    seams.dataRoot = data.path();
    ShownWindow window(std::move(seams));
    if (!window.ready()) {
        std::fprintf(stderr, "bench_new_task: the window did not show\n");
        return false;
    }
    // With fewer tasks than the warm-up, say 50, all of them are warm-up and the second loop runs
    // none.
    const int warm = std::min(kWarmTasks, tasks);
    for (int i = 0; i < warm; ++i)
        window.newTask();
    const MemoryFigures afterWarm = readMemory();
    const double started = wallSeconds();
    for (int i = warm; i < tasks; ++i)
        window.newTask();
    const double seconds = wallSeconds() - started;
    const MemoryFigures afterAll = readMemory();
    if (!window.form().pictures().problems().empty()) {
        std::fprintf(stderr, "bench_new_task: pictures failed to load in the memory run\n");
        return false;
    }

    // The peak can only rise, while resident memory can also shrink; a negative growth then counts
    // as met.
    const long peakGrowth = afterAll.peakKiB - afterWarm.peakKiB;
    const long rssGrowth = afterAll.rssKiB - afterWarm.rssKiB;
    const std::string limit = "< " + formatted(double(kGrowthLimitKiB), 0, "KiB");
    const std::string after = std::to_string(tasks) + " tasks";
    std::fprintf(stderr, "bench_new_task: %d tasks in %.1f s, needle box painted %d times\n", tasks,
                 seconds, window.needleBox().count());
    printFigure("memory: peak RSS after " + std::to_string(warm) + " tasks",
                formatted(double(afterWarm.peakKiB), 0, "KiB"), "-", "floor");
    printFigure("memory: peak RSS after " + after, formatted(double(afterAll.peakKiB), 0, "KiB"),
                "-", "-");
    printFigure("memory: peak RSS growth", formatted(double(peakGrowth), 0, "KiB"), limit,
                verdict(peakGrowth < kGrowthLimitKiB));
    printFigure("memory: RSS after " + std::to_string(warm) + " tasks",
                formatted(double(afterWarm.rssKiB), 0, "KiB"), "-", "floor");
    printFigure("memory: RSS after " + after, formatted(double(afterAll.rssKiB), 0, "KiB"), "-",
                "-");
    printFigure("memory: RSS growth", formatted(double(rssGrowth), 0, "KiB"), limit,
                verdict(rssGrowth < kGrowthLimitKiB));
    return true;
}

} // namespace

int main(int argc, char** argv) {
    // Both own arguments are taken out before Google Benchmark checks the rest, or it would report
    // them as unrecognized and the program would end with 2.
    const QString dataRoot = takeDataRootArgument(argc, argv);
    const int memoryTasks = takeIntArgument(argc, argv, "memory-tasks", 10000);
    // Must be set before QApplication is constructed, which picks the platform then. A value
    // already in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    setUpToolkit(app);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 2;

    // Owns the temporary folder, if one was made, so it has to outlive both runs.
    const BenchDataRoot data(dataRoot);
    // The memory run goes first, so that the peak it reports is its own and not the timing
    // run's.
    bool ok = memoryTasks <= 0 || memoryRun(data, memoryTasks);
    // timingRun() stands first so that it runs even after a failed memory run.
    ok = timingRun(data) && ok;
    benchmark::Shutdown();
    return ok ? 0 : 1;
}

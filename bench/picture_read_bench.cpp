// Picture-reading benchmark: how long one data-folder file keeps the window busy, for good
// pictures (a data picture, the panel photograph, and the densest pictures of the largest size
// accepted, Huffman- and arithmetic-coded) and for the worst odd or hostile files: scans that
// only repeat, as many as are accepted, and past that, up to the longest file accepted. Each
// figure is the median time of `readPictureFile`, which every knob click and new task runs
// for each of its pictures.
#include "bench_data.h"
#include "figure_reporter.h"
#include "jpeg_layout.h"
#include "jpeg_maker.h"
#include "picture_file.h"
#include "process_figures.h"
#include "toolkit_setup.h"

#include <QApplication>
#include <QFile>
#include <QImageReader>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// The largest picture accepted is the panel's photograph.
constexpr QSize kLargest(1024, 701);
// A hostile or extreme file may cost this much more than a good picture of its size.
constexpr double kMarginMicroseconds = 5000;

struct Case {
    std::string name;
    QString path;
    bool accepted;       // whether the file is a picture the trainer shows
    std::string against; // the good picture it is held against; empty for a good one
};

QImage noise(QSize size) {
    QImage image(size, QImage::Format_RGB32);
    QRandomGenerator random(11);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, random.generate());
    return image;
}

// A dense picture: noise at a high quality and no chroma subsampling, about the most data a
// picture of its size carries within the longest file accepted. Any decoder needs its time for
// that much data, so these are floors, not targets.
QByteArray densest(QSize size, jpegs::Recipe::Colours colours, bool progressive, bool arithmetic,
                   int quality) {
    jpegs::Recipe recipe;
    recipe.quality = quality;
    recipe.lumaColumns = recipe.lumaRows = 1;
    recipe.colours = colours;
    recipe.progressive = progressive;
    recipe.arithmetic = arithmetic;
    return jpegs::write(noise(size), recipe);
}

// The flat picture's last scan repeated until the file is just under `bytes` long.
QByteArray scansRepeatedUpTo(QSize size, qint64 bytes) {
    const QByteArray once = jpegs::flatProgressiveGrey(size.width(), size.height());
    const QByteArray twice = jpegs::repeatLastScan(once, 1);
    const qint64 perScan = twice.size() - once.size();
    return jpegs::repeatLastScan(once, int((bytes - once.size()) / perScan));
}

// The same picture written again, as an editor saving it in another coding would.
QByteArray recoded(const QByteArray& jpeg, bool progressive, bool arithmetic) {
    jpegs::Recipe recipe;
    recipe.quality = 95;
    recipe.progressive = progressive;
    recipe.arithmetic = arithmetic;
    return jpegs::write(QImage::fromData(jpeg, "JPG"), recipe);
}

class Files {
public:
    bool ok() const { return folder_.isValid(); }
    QString put(const char* name, const QByteArray& bytes) {
        const QString path = folder_.filePath(QString::fromLatin1(name));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            std::fprintf(stderr, "bench_picture_read: cannot write %s\n", qPrintable(path));
        std::fprintf(stderr, "bench_picture_read: %s, %lld bytes\n", name,
                     static_cast<long long>(bytes.size()));
        return path;
    }

private:
    QTemporaryDir folder_;
};

QByteArray panelPhotograph() {
    QFile file(QStringLiteral(BENCH_PHOTOS_DIR "/pic1.jpg"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void readOne(benchmark::State& state, const Case& c) {
    for (auto _ : state) {
        PictureFile file = readPictureFile(c.path, kLargest);
        if ((file.fault == PictureFault::None) != c.accepted) {
            std::fprintf(stderr, "bench_picture_read: %s: %s\n", c.name.c_str(),
                         qPrintable(file.detail));
            state.SkipWithError(c.accepted ? "a good picture was refused"
                                           : "a hostile file was accepted");
            return;
        }
        benchmark::DoNotOptimize(file);
    }
}

} // namespace

int main(int argc, char** argv) {
    const QString dataRoot = takeDataRootArgument(argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    setUpToolkit(app);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 2;

    const BenchDataRoot data(dataRoot);
    Files files;
    if (!files.ok())
        return 1;
    const qint64 longest = qint64(kLargest.width()) * kLargest.height() * 4;
    const QSize rangeSwitch(441, 322);
    using Colours = jpegs::Recipe::Colours;
    const std::string good = "good data picture, 441 x 322";
    const std::string photo = "good panel photograph, 1024 x 701";
    const std::vector<Case> cases = {
        {good, data.picturePath(QStringLiteral("diapazon/5.jpg")), true, ""},
        {photo, files.put("pic1.jpg", panelPhotograph()), true, ""},
        {"panel photograph, arithmetic progressive",
         files.put("pic1-arithmetic.jpg", recoded(panelPhotograph(), true, true)), true, ""},
        {"densest baseline, 1024 x 701",
         files.put("dense.jpg", densest(kLargest, Colours::Rgb, false, false, 98)), true, ""},
        {"densest progressive, 1024 x 701",
         files.put("dense-progressive.jpg", densest(kLargest, Colours::Rgb, true, false, 100)),
         true, ""},
        {"densest arithmetic progressive, 1024 x 701",
         files.put("dense-arithmetic.jpg", densest(kLargest, Colours::Rgb, true, true, 100)), true,
         ""},
        {"densest four-colour progressive, 1024 x 701",
         files.put("dense-cmyk.jpg", densest(kLargest, Colours::Cmyk, true, false, 95)), true, ""},
        // Scans that only repeat, as many as are accepted: of one coefficient each up to the
        // most scans, of every coefficient up to the most passes.
        {"most scans accepted, 1024 x 701",
         files.put("most-scans.jpg", jpegs::repeatLastScan(jpegs::flatProgressiveGrey(1024, 701, 1),
                                                           kJpegLimits.scans - 2)),
         true, photo},
        {"most passes accepted, arithmetic, 1024 x 701",
         files.put("most-passes.jpg",
                   jpegs::repeatLastScan(jpegs::flatProgressiveGrey(1024, 701, 63, true),
                                         kJpegLimits.passes - 1)),
         true, photo},
        {"arithmetic scans repeated, 1024 x 701",
         files.put("arithmetic-repeats.jpg", jpegs::arithmeticScansRepeated()), false, photo},
        {"a scan repeated to 2.8 MB, 1024 x 701",
         files.put("repeats-1024.jpg", scansRepeatedUpTo(kLargest, longest - 1024)), false, photo},
        {"a scan repeated to 2.8 MB, 441 x 322",
         files.put("repeats-441.jpg", scansRepeatedUpTo(rangeSwitch, longest - 1024)), false, good},
    };

    for (const Case& c : cases)
        benchmark::RegisterBenchmark(c.name.c_str(),
                                     [&c](benchmark::State& state) { readOne(state, c); })
            ->Unit(benchmark::kMicrosecond)
            ->UseRealTime()
            ->Repetitions(5)
            ->ReportAggregatesOnly(true);
    FigureReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);

    bool ok = true;
    for (const Case& c : cases) {
        const double took = reporter.microseconds(c.name);
        if (took <= 0) {
            std::fprintf(stderr, "bench_picture_read: %s failed or was filtered out\n",
                         c.name.c_str());
            ok = false;
            continue;
        }
        const std::string figure = "read: " + c.name;
        if (c.against.empty()) {
            printFigure(figure, formatted(took, 1, "us"), "-", "floor");
            continue;
        }
        const double limit = reporter.microseconds(c.against) + kMarginMicroseconds;
        printFigure(figure, formatted(took, 1, "us"), "<= " + formatted(limit, 1, "us"),
                    verdict(took <= limit));
    }
    benchmark::Shutdown();
    return ok ? 0 : 1;
}

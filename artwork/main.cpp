// render_artwork [--missing-only] PHOTOS_DIR PROGRAM_DIR: draws every picture of the trainer
// and writes it as a JPEG, the embedded photographs into PHOTOS_DIR and the run-time pictures
// into the data folder below PROGRAM_DIR, the folder of the trainer's executable. With
// --missing-only it draws just the pictures that are not there, so that a build puts back a
// data folder that was damaged after it was drawn.
#include "instrument.h"
#include "views.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageWriter>
#include <cstdio>
#include <cstring>
#include <utility>
#include <vector>

namespace {

constexpr int kJpegQuality = 90;

bool writeJpeg(const QImage& image, const QString& path) {
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
        std::fprintf(stderr, "render_artwork: cannot create the folder of %s\n", qPrintable(path));
        return false;
    }
    QImageWriter writer(path, "jpeg");
    writer.setQuality(kJpegQuality);
    writer.setOptimizedWrite(true);
    if (!writer.write(image)) {
        std::fprintf(stderr, "render_artwork: cannot write %s: %s\n", qPrintable(path),
                     qPrintable(writer.errorString()));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    const bool missingOnly = argc == 4 && std::strcmp(argv[1], "--missing-only") == 0;
    if (argc != 3 && !missingOnly) {
        std::fprintf(stderr, "usage: render_artwork [--missing-only] PHOTOS_DIR PROGRAM_DIR\n");
        return 2;
    }
    const QDir photos(QString::fromLocal8Bit(argv[argc - 2]));
    const QDir program(QString::fromLocal8Bit(argv[argc - 1]));

    std::vector<std::pair<art::View, QString>> toDraw;
    for (const art::View& view : art::allViews()) {
        const QString path = (view.inDataFolder ? program : photos).filePath(view.file);
        if (missingOnly && QFileInfo(path).isFile())
            continue;
        if (missingOnly)
            std::fprintf(stderr, "render_artwork: drawing %s again\n", qPrintable(path));
        toDraw.emplace_back(view, path);
    }
    // Every build asks for the missing pictures; when none is, the toolkit is not started.
    if (toDraw.empty())
        return 0;

    QGuiApplication app(argc, argv);
    const trainer::ScaleTables tables = trainer::FilledScaleTables();
    for (const auto& [view, path] : toDraw)
        if (!writeJpeg(art::renderView(view, tables), path))
            return 1;
    return 0;
}

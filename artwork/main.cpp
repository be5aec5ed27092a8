// render_artwork PHOTOS_DIR DATA_DIR: draws every picture of the trainer and writes it as a
// JPEG, the embedded photographs into PHOTOS_DIR and the run-time pictures below DATA_DIR.
#include "instrument.h"
#include "views.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageWriter>
#include <cstdio>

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
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: render_artwork PHOTOS_DIR DATA_DIR\n");
        return 2;
    }
    const QDir photos(QString::fromLocal8Bit(argv[1]));
    const QDir data(QString::fromLocal8Bit(argv[2]));
    const trainer::ScaleTables tables = trainer::FilledScaleTables();

    for (const art::View& view : art::allViews()) {
        const QString path = (view.inDataFolder ? data : photos).filePath(view.file);
        if (!writeJpeg(art::renderView(view, tables), path))
            return 1;
    }
    return 0;
}

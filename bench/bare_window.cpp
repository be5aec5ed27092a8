// The floor for the start-up harness: a plain window with the same 1024x701 embedded photo
// and nothing else, leaving straight after its first paint.
#include "quit_after_first_paint.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QPixmap>
#include <QStyleFactory>
#include <cstdio>

// The photographs are linked from a library of their own; this pulls them in.
static void initPhotos() {
    Q_INIT_RESOURCE(photos);
}

int main(int argc, char* argv[]) {
    QElapsedTimer sinceMain;
    sinceMain.start();
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    initPhotos();

    const QPixmap photo(QStringLiteral(":/photos/pic1.jpg"));
    if (photo.isNull()) {
        std::fprintf(stderr, "bench_bare_window: the embedded photo did not load\n");
        return 1;
    }
    QLabel window;
    window.setPixmap(photo);
    window.resize(photo.size());
    const QuitAfterFirstPaint quit(&window);
    window.show();
    const int status = app.exec();

    if (!quit.painted()) {
        std::fprintf(stderr, "bench_bare_window: the window was never painted\n");
        return 1;
    }
    std::fprintf(stderr, "bench_bare_window: %dx%d photo, first paint done %lld ms after main\n",
                 photo.width(), photo.height(), static_cast<long long>(sinceMain.elapsed()));
    return status;
}

// Start-up harness: builds the trainer's window as the program does, shows it and leaves
// straight after its first paint, so that the process's whole life is the start-up.
#include "bench_data.h"
#include "main_form.h"
#include "quit_after_first_paint.h"
#include "toolkit_setup.h"

#include <QApplication>
#include <QElapsedTimer>
#include <cstdio>

int main(int argc, char* argv[]) {
    QElapsedTimer sinceMain;
    sinceMain.start();
    const QString dataRoot = takeDataRootArgument(argc, argv);

    QApplication app(argc, argv);
    setUpToolkit(app);
    MainForm::Seams seams;
    seams.dataRoot = dataRoot;
    MainForm form(std::move(seams));
    const QuitAfterFirstPaint quit(&form);
    form.show();
    const int status = app.exec();

    if (!quit.painted()) {
        std::fprintf(stderr, "bench_startup: the window was never painted\n");
        return 1;
    }
    std::fprintf(stderr, "bench_startup: first paint done %lld ms after main\n",
                 static_cast<long long>(sinceMain.elapsed()));
    return status;
}

// The trainer's entry point: the application object, the toolkit set up, the one window.
#include "main_form.h"
#include "toolkit_setup.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    setUpToolkit(app);
    MainForm form;
    form.show();
    return app.exec();
}

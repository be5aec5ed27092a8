// The trainer's entry point: the application object and the one window.
#include "main_form.h"
#include "toolkit_language.h"

#include <QApplication>
#include <QStyleFactory>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    // One look on every desktop; the graphical buttons and the frame paint themselves.
    app.setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    installToolkitRussian(app);
    MainForm form;
    form.show();
    return app.exec();
}

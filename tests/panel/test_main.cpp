// GoogleTest with a QApplication, for tests that build the window offscreen.
#include "toolkit_language.h"

#include <QApplication>
#include <QStyleFactory>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    // As the trainer does at start, so the tests see the toolkit's texts it shows.
    installToolkitRussian(app);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

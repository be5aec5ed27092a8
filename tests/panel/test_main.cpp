// GoogleTest with a QApplication, for tests that build the window offscreen.
#include "toolkit_setup.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Exactly as the trainer starts, so the tests see the style and the texts it shows.
    setUpToolkit(app);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

// The main of the GUI test programs: GoogleTest inside a QApplication, so that widgets, timers,
// posted messages and nested event loops work as in the programs.
#include <gtest/gtest.h>

#include <QApplication>

int main(int argc, char** argv) {
    // No test needs a display; this also lets the build list the tests on a machine without one.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

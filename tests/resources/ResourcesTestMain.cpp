// Runs the resource tests inside a QGuiApplication, which icons and pixmaps need.
#include <gtest/gtest.h>

#include <QGuiApplication>

int main(int argc, char** argv) {
    // No test needs a display; this also lets the build list the tests on a machine without one.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

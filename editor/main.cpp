// DravelCustomizer, the language-pack editor: makes the frame, shows it and runs until it closes.
// The command line is not read.
#include <QApplication>

#include "editor/CustomizerFrame.h"
#include "platform/Resources.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("DravelCustomizer"));
    QApplication::setApplicationVersion(QStringLiteral("1.1.2.1"));
    QApplication::setDesktopFileName(QStringLiteral("dravel-customizer"));
    QApplication::setWindowIcon(Resources::Icon(128));
    // The frame decides when and with what code the program ends.
    QApplication::setQuitOnLastWindowClosed(false);

    CustomizerFrame frame;
    QObject::connect(
        &frame, &CustomizerFrame::Closed, &application,
        [] { QCoreApplication::exit(CustomizerFrame::kExitCode); }, Qt::QueuedConnection);
    frame.show();
    return QApplication::exec();
}

// DravelWTL, the game with the WTL build's table of differences (WtlBuild.cpp). The game dialog
// runs modally as the only main window, and its result is the exit code: 1, since only closing
// the window ends it. The original's COM start-up has no counterpart here and is left out.
#include <QApplication>

#include "game/BuildTraits.h"
#include "game/GameDialog.h"
#include "game/SystemTranslations.h"
#include "platform/SystemFacts.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral("DravelWTL"));
    SystemTranslations::Install(SystemFacts::PrimaryLanguage(SystemFacts::DefaultLanguageId()));
    GameDialog dialog(kWtlTraits);
    return dialog.exec();
}

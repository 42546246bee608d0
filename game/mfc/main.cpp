// DravelMFC, the game with the MFC build's table of differences (MfcBuild.cpp). The game dialog
// runs modally as the only main window and the program ends with it; its result is not used.
// The original's other start-up steps (the sockets library, control hosting, the settings key)
// have no counterpart here and always succeed there, so they are left out.
#include <QApplication>

#include "game/BuildTraits.h"
#include "game/GameDialog.h"
#include "game/SystemTranslations.h"
#include "platform/SystemFacts.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral("DravelMFC"));
    SystemTranslations::Install(SystemFacts::PrimaryLanguage(SystemFacts::DefaultLanguageId()));
    GameDialog dialog(kMfcTraits);
    dialog.exec();
    return 0;
}

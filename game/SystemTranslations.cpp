// Qt's translations for the system's default language.
#include "game/SystemTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include "platform/SystemFacts.h"

void SystemTranslations::Install(int primaryLanguage) {
    if (primaryLanguage != SystemFacts::kPrimaryKorean) {
        return;  // Qt's source texts are the English ones
    }
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(QStringLiteral("qtbase_ko"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(translator);
    }
}

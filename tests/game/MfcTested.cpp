// game_dialog_mfc_tests checks DravelMFC.
#include "platform/SystemFacts.h"
#include "tests/game/TestedBuild.h"

// Tells the shared tests which build they run against: the MFC traits, and the values that build
// must show. A program can link only one file that defines these two functions.
const BuildTraits& TestedBuild() {
    return kMfcTraits;
}

const BuildExpectations& Expected() {
    // Built on the first call, when ProgramName is asked, and kept until the program ends, so
    // callers may hold on to the reference.
    static const BuildExpectations expected = {
        .name = "DravelMFC",
        .clockSeconds = 15,
        .computerLabelId = 1008,
        .personLabelId = 1009,
        .unusedLabelId = 1007,
        .scoreBarColour = std::nullopt,
        .scoreBarBackground = qRgb(255, 0, 0),
        .captionedResults = true,
        .timeOutIcon = MessageIcon::Warning,
        .timeOutCaption = QString::fromStdString(SystemFacts::ProgramName()),
        .aboutCaption = QStringLiteral("DravelMFC 정보"),
        .aboutVersionLine = QStringLiteral("ZenriDravel Version 1.7"),
        .aboutButton = QStringLiteral("확인"),
        .aboutMenuItem = QStringLiteral("DravelMFC 정보(&A)..."),
        .resultOnClose = 0,
        .escapeEnds = true,
    };
    return expected;
}

// game_dialog_wtl_tests checks DravelWTL.
#include "tests/game/TestedBuild.h"

// Gives the tests the WTL traits and the values that build must show, through the same two
// functions the MFC program defines for itself.
const BuildTraits& TestedBuild() {
    return kWtlTraits;
}

const BuildExpectations& Expected() {
    // Built once, on the first call. The empty aboutMenuItem says that there is no about item to
    // look for.
    static const BuildExpectations expected = {
        .name = "DravelWTL",
        .clockSeconds = 10,
        .computerLabelId = 1007,
        .personLabelId = 1008,
        .unusedLabelId = 1009,
        .scoreBarColour = qRgb(0, 0, 255),
        .scoreBarBackground = qRgb(255, 0, 0),
        .captionedResults = false,
        .timeOutIcon = MessageIcon::None,
        .timeOutCaption = QString(),
        .aboutCaption = QStringLiteral("About"),
        .aboutVersionLine = QStringLiteral("ZenriDravel Application ver. 1.7"),
        .aboutButton = QStringLiteral("OK"),
        .aboutMenuItem = QString(),
        .resultOnClose = 1,
        .escapeEnds = false,
    };
    return expected;
}

// The build a game test program checks. Each of the two programs (game_dialog_mfc_tests and
// game_dialog_wtl_tests) embeds that build's resources and defines these with the values the
// build must show, written out here rather than read back from its traits.
#pragma once

#include <QRgb>
#include <QString>
#include <optional>

#include "game/BuildTraits.h"

struct BuildExpectations {
    const char* name;
    int clockSeconds;
    int computerLabelId;
    int personLabelId;
    int unusedLabelId;  // the other build's label id, which this build does not have
    std::optional<QRgb> scoreBarColour;
    QRgb scoreBarBackground;
    bool captionedResults;  // results and passes captioned with the program's name
    MessageIcon timeOutIcon;
    QString timeOutCaption;
    QString aboutCaption;
    QString aboutVersionLine;
    QString aboutButton;
    QString aboutMenuItem;  // empty: no about item
    int resultOnClose;      // the dialog's result when its window is closed (DravelWTL's exit code)
    bool escapeEnds;
};

const BuildTraits& TestedBuild();
const BuildExpectations& Expected();

// What differs between the two builds of the game, DravelMFC and DravelWTL, as data: each build's
// shell defines its own instance (game/mfc/MfcBuild.cpp, game/wtl/WtlBuild.cpp) and hands it to
// the dialog, and everything else is shared code. Nothing in game/ refers to either instance;
// the shells and the tests do.
#pragma once

#include <QRgb>
#include <optional>

#include "board/BoardTables.h"
#include "platform/MessageBox.h"

struct AboutTemplate;

// The caption and icon of one kind of message box.
struct MessageStyle {
    bool captioned;  // the caption is the program's name; otherwise it is empty
    MessageIcon icon;
};

enum class DialogEnding {
    // Escape and the close box end the dialog, and so does Enter unless a push button has the
    // focus (Enter then presses that button).
    OkAndCancel,
    // Only closing the window ends it, with result 1; Enter and Escape do nothing.
    CloseOnly,
};

struct BuildTraits {
    // The English NOPLACE text; the Korean one is the same in both builds.
    const char16_t* englishNoPlace;

    // The full time of one move, and the time bar's range.
    int clockSeconds;
    // The score bar's own colour (none: the style's), and its background, the computer's share.
    std::optional<QRgb> scoreBarColour;
    QRgb scoreBarBackground;
    int computerLabelId;
    int personLabelId;

    MessageStyle resultMessages;  // results and passes
    MessageStyle timeOutMessages;
    MessageStyle levelErrorMessages;

    DialogEnding ending;

    int windowIcon;
    BoardTables (*boardTables)();
    const AboutTemplate* about;
    // The about item after a separator in the window's menu; null for none.
    const char16_t* aboutMenuText;
    // The about box belongs to the window that is active when F1 is pressed, not to the dialog.
    bool aboutOwnedByActiveWindow;
};

extern const BuildTraits kMfcTraits;
extern const BuildTraits kWtlTraits;

// DravelWTL's table of differences: a 10-second clock, a blue score bar on red, message boxes
// without caption or icon, a dialog that only closing the window ends, and its English about
// box, reached from F1.
#include "game/AboutTemplate.h"
#include "game/BuildTraits.h"

namespace {

const AboutTemplate kWtlAbout = {
    .caption = QStringLiteral("About"),
    .units = QSize(187, 102),
    .fontPointSize = 8,
    .items =
        {
            {AboutItem::Kind::Button, QRect(130, 81, 50, 14), QStringLiteral("OK")},
            {AboutItem::Kind::Text, QRect(7, 57, 114, 32),
             QStringLiteral("ZenriDravel Application ver. 1.7\n\n© The Dravel developers")},
            {AboutItem::Kind::Icon, QRect(55, 26, 21, 20), QString(), 100},
            {AboutItem::Kind::GroupBox, QRect(7, 7, 115, 88)},
            {AboutItem::Kind::Picture, QRect(130, 11, 43, 52), QString(), 201},
        },
};

}  // namespace

const BuildTraits kWtlTraits = {
    .englishNoPlace = u"The game is over since both sides have no place to put their stone!",
    .clockSeconds = 10,
    .scoreBarColour = qRgb(0, 0, 255),
    .scoreBarBackground = qRgb(255, 0, 0),
    .computerLabelId = 1007,
    .personLabelId = 1008,
    .resultMessages = {.captioned = false, .icon = MessageIcon::None},
    .timeOutMessages = {.captioned = false, .icon = MessageIcon::None},
    .levelErrorMessages = {.captioned = false, .icon = MessageIcon::None},
    .ending = DialogEnding::CloseOnly,
    .windowIcon = 100,
    .boardTables = &BoardTables::Wtl,
    .about = &kWtlAbout,
    .aboutMenuText = nullptr,
    .aboutOwnedByActiveWindow = true,
};

// DravelMFC's table of differences: a 15-second clock, the score bar's background alone coloured,
// message boxes captioned with the program's name, a dialog that Escape, Enter and the close box
// end, and its about box, reached from F1 and from the window menu's about item.
#include "game/AboutTemplate.h"
#include "game/BuildTraits.h"

namespace {

const AboutTemplate kMfcAbout = {
    .caption = QStringLiteral("DravelMFC 정보"),
    .units = QSize(150, 82),
    .fontPointSize = 9,
    .items =
        {
            {AboutItem::Kind::Icon, QRect(33, 7, 21, 20), QString(), 128},
            {AboutItem::Kind::Text, QRect(7, 39, 87, 8), QStringLiteral("ZenriDravel Version 1.7")},
            {AboutItem::Kind::Text, QRect(7, 54, 87, 8), QStringLiteral("© The Dravel developers")},
            {AboutItem::Kind::Button, QRect(100, 7, 43, 16), QStringLiteral("확인")},
            {AboutItem::Kind::Picture, QRect(100, 34, 43, 41), QString(), 130},
        },
};

}  // namespace

const BuildTraits kMfcTraits = {
    .englishNoPlace = u"The game is over since both sides have no more place to put their stone!",
    .clockSeconds = 15,
    .scoreBarColour = std::nullopt,
    .scoreBarBackground = qRgb(255, 0, 0),
    .computerLabelId = 1008,
    .personLabelId = 1009,
    .resultMessages = {.captioned = true, .icon = MessageIcon::None},
    .timeOutMessages = {.captioned = true, .icon = MessageIcon::Warning},
    .levelErrorMessages = {.captioned = true, .icon = MessageIcon::Warning},
    .ending = DialogEnding::OkAndCancel,
    .windowIcon = 128,
    .boardTables = &BoardTables::Mfc,
    .about = &kMfcAbout,
    .aboutMenuText = u"DravelMFC 정보(&A)...",
    .aboutOwnedByActiveWindow = false,
};

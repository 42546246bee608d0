// The game's message boxes and their texts.
#include "game/GameMessages.h"

#include "board/BoardMessages.h"
#include "game/BuildTraits.h"
#include "game/InterfaceTexts.h"
#include "game/TextFormat.h"
#include "platform/SystemFacts.h"

namespace {

QString Text(const InterfaceTexts& texts, TextId id) {
    return QString::fromStdU16String(texts.Get(id));
}

}  // namespace

GameMessages::GameMessages(QWidget* owner, const BuildTraits& build, const InterfaceTexts& texts)
    : owner(owner), build(build), texts(texts) {}

// Pass boxes share the result boxes' style. In GameDialog::OnPass the clock gets its fresh timer
// only after this call returns.
void GameMessages::ShowPass(std::intptr_t sideToMove) const {
    if (sideToMove == kComputerSide) {
        Show(Text(texts, TextId::Wait), build.resultMessages);
    } else if (sideToMove == kPersonSide) {
        Show(Text(texts, TextId::Pass), build.resultMessages);
    }
}

void GameMessages::ShowResult(std::intptr_t packedScore, bool noMoves) const {
    Show(ResultText(texts, packedScore, noMoves), build.resultMessages);
}

// The side named here is the one whose clock ran out, so the computer's side gives the person's
// win text.
void GameMessages::ShowTimeOut(int sideToMove) const {
    if (sideToMove == kComputerSide) {
        Show(Text(texts, TextId::WinTimeLimit), build.timeOutMessages);
    } else if (sideToMove == kPersonSide) {
        Show(Text(texts, TextId::LoseTimeLimit), build.timeOutMessages);
    }
}

void GameMessages::ShowLevelError() const {
    Show(Text(texts, TextId::Error), build.levelErrorMessages);
}

// Counts 44 in the low word and 20 in the high word select Lose and fill its places as 20 : 44.
// Equal counts, 0 and 0 included, give Draw.
QString GameMessages::ResultText(const InterfaceTexts& texts, std::intptr_t packedScore,
                                 bool noMoves) {
    const int computer = LowWord(packedScore);
    const int person = HighWord(packedScore);
    const TextId result = computer > person   ? TextId::Lose
                          : computer < person ? TextId::Win
                                              : TextId::Draw;
    // The built-in templates speak from the person's point of view, so the person's count must
    // come first even when it is the smaller one.
    const QString filled =
        QString::fromStdU16String(TextFormat::FillResult(texts.Get(result), person, computer));
    return noMoves ? Text(texts, TextId::NoPlace) + u'\n' + filled : filled;
}

// Every box of this class passes through here, which keeps the choice of caption and icon in one
// place. An uncaptioned style hands over a null string as its caption.
void GameMessages::Show(const QString& text, const MessageStyle& style) const {
    const QString caption =
        style.captioned ? QString::fromStdString(SystemFacts::ProgramName()) : QString();
    MessageBox::Show(owner, text, caption, style.icon);
}

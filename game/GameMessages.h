// The game dialog's message boxes: passes, results, time-outs and the level list's error, each
// with the caption and icon its build gives that kind of message, and the texts they show. All
// boxes are modal with one OK button and go through MessageBox, so tests answer them.
// Interface thread only.
#pragma once

#include <QString>
#include <cstdint>

class InterfaceTexts;
class QWidget;
struct BuildTraits;
struct MessageStyle;

class GameMessages {
public:
    // `owner` and `texts` must outlive this object.
    GameMessages(QWidget* owner, const BuildTraits& build, const InterfaceTexts& texts);

    // WAIT when side 1 moves again (the person had to pass), PASS when side 2 does; nothing for
    // any other value.
    void ShowPass(std::intptr_t sideToMove) const;
    // The filled result template; with `noMoves` after the NOPLACE text and a line break.
    void ShowResult(std::intptr_t packedScore, bool noMoves) const;
    // WINTIMELIMIT when side 1 ran out of time, LOSETIMELIMIT when side 2 did.
    void ShowTimeOut(int sideToMove) const;
    void ShowLevelError() const;

    // The computer's count is the low word of a packed score, the person's the high word; the
    // template is chosen by who leads and filled with the person's count first.
    static QString ResultText(const InterfaceTexts& texts, std::intptr_t packedScore, bool noMoves);

private:
    void Show(const QString& text, const MessageStyle& style) const;

    QWidget* owner;
    const BuildTraits& build;
    const InterfaceTexts& texts;
};

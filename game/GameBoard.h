// The game dialog's board window: BoardWindow with the two things the dialog's Withdraw button
// needs and the board does not offer. One is whether a take-back would be accepted right now
// (the board's busy flag has no public reader). The other is a take-back that always ends on the
// person's move. The board's own take-back removes the last two stones and sets the side to move
// by counting the stones left, which passes do not follow: after a pass it can leave the computer
// to move, or the person at a position where the computer was to move. The record keeps the side
// of every stone, so this one goes back to just before the person's latest stone and gives the
// person the move there: after an ordinary exchange that is the board's own take-back; after a
// pass it is one or three stones instead of two.
// Interface thread only, like the rest of BoardWindow's public operations.
#pragma once

#include "board/BoardWindow.h"

class GameBoard : public BoardWindow {
    Q_OBJECT
public:
    using BoardWindow::BoardWindow;

    // A move (or the pause before the computer's first move) is being played out.
    bool IsBusy() const { return busy; }
    // A game is shown, the board is not busy, and the person has placed a stone in it.
    bool CanWithdrawToPersonsMove() const;
    // Restores the position from before the person's latest stone, with the person to move, and
    // redraws it without a sound. False, nothing changed, when CanWithdrawToPersonsMove is false.
    bool WithdrawToPersonsMove();

signals:
    // A press of the left button reached the board; it may have started a move.
    void Pressed();

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    // The move count before the person's latest stone; -1 when the person has placed none.
    int LatestPersonsPosition() const;
    // The engine at the first `moveCount` stones of its record, replayed as its own take-back does.
    void ReplayTo(int moveCount);
    void ShowReplayedPosition();
};

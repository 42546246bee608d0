// The game dialog's board window: BoardWindow with the two things the dialog's Withdraw button
// needs and the board does not offer. One is whether a take-back would be accepted right now
// (the board's busy flag has no public reader). The other is a take-back that always ends on the
// person's move: the engine's take-back of two stones sets the side to move by counting stones,
// and passes are not counted, so after a pass it can leave the computer to move. The record
// keeps the side of every stone, which tells whose move each earlier position really was.
// Interface thread only, like the rest of BoardWindow's public operations.
#pragma once

#include "board/BoardWindow.h"

class GameBoard : public BoardWindow {
    Q_OBJECT
public:
    using BoardWindow::BoardWindow;

    // A move (or the pause before the computer's first move) is being played out.
    bool IsBusy() const { return busy; }
    // A game is shown, the board is not busy, and a take-back of whole exchanges reaches a
    // position where the person places the next stone.
    bool CanWithdrawToPersonsMove() const;
    // Takes back exchanges until the person is to move at a position where the person really
    // placed the next stone, and gives the turn to the person there. False, nothing changed,
    // when CanWithdrawToPersonsMove is false.
    bool WithdrawToPersonsMove();

signals:
    // A press of the left button reached the board; it may have started a move.
    void Pressed();

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    // The move count of the latest such position, -1 when there is none.
    int PersonsPositionBefore(int moveCount) const;
    // The side of the stone placed at `moveCount` stones, 0 when the record has none.
    int SideOfStoneAt(int moveCount) const;
};

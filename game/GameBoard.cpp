// The take-back that ends on the person's move, and the busy query.
#include "game/GameBoard.h"

#include "engine/MoveRecord.h"

namespace {
constexpr int kPerson = 2;
}

bool GameBoard::CanWithdrawToPersonsMove() const {
    return stonesShown && !busy && engine != nullptr &&
           PersonsPositionBefore(engine->GetMoveCount()) >= 0;
}

bool GameBoard::WithdrawToPersonsMove() {
    if (!CanWithdrawToPersonsMove()) {
        return false;
    }
    const int target = PersonsPositionBefore(engine->GetMoveCount());
    while (engine->GetMoveCount() > target) {
        if (!Withdraw()) {
            return false;
        }
    }
    // The stones were replayed without the passes between them.
    if (engine->GetSideToMove() != kPerson) {
        engine->Pass();
    }
    return true;
}

int GameBoard::PersonsPositionBefore(int moveCount) const {
    // The board takes back two stones at a time.
    for (int count = moveCount - 2; count >= 0; count -= 2) {
        if (SideOfStoneAt(count) == kPerson) {
            return count;
        }
    }
    return -1;
}

int GameBoard::SideOfStoneAt(int moveCount) const {
    int side = 0;
    return engine->GetRecord().Get(moveCount, nullptr, nullptr, &side) ? side : 0;
}

void GameBoard::mousePressEvent(QMouseEvent* event) {
    BoardWindow::mousePressEvent(event);
    emit Pressed();
}

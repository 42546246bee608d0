// The take-back that ends on the person's move, and the busy query.
#include "game/GameBoard.h"

#include <QMouseEvent>

#include "engine/MoveRecord.h"

namespace {
constexpr int kPerson = 2;
}

bool GameBoard::CanWithdrawToPersonsMove() const {
    return stonesShown && !busy && engine != nullptr && LatestPersonsPosition() >= 0;
}

bool GameBoard::WithdrawToPersonsMove() {
    if (!CanWithdrawToPersonsMove()) {
        return false;
    }
    ReplayTo(LatestPersonsPosition());
    // The person placed the next stone here, whatever the count of stones says.
    if (engine->GetSideToMove() != kPerson) {
        engine->Pass();
    }
    ShowReplayedPosition();
    return true;
}

int GameBoard::LatestPersonsPosition() const {
    for (int count = engine->GetMoveCount() - 1; count >= 0; --count) {
        int side = 0;
        engine->GetRecord().Get(count, nullptr, nullptr, &side);
        if (side == kPerson) {
            return count;
        }
    }
    return -1;
}

void GameBoard::ReplayTo(int moveCount) {
    // The record outlives a new game; the next stone placed cuts off the entries replayed away.
    engine->NewGame(engine->GetStartVariant(), engine->GetFirstSide());
    for (int i = 0; i < moveCount; ++i) {
        int row = 0;
        int col = 0;
        int side = 0;
        engine->GetRecord().Get(i, &row, &col, &side);
        engine->PlaceStone(row, col, side, true);
    }
}

// As the board shows its own take-back: every cell anew, the marker on the last stone left.
void GameBoard::ShowReplayedPosition() {
    for (int row = 1; row <= 8; ++row) {
        for (int col = 1; col <= 8; ++col) {
            const auto cell = static_cast<std::int8_t>(engine->GetCell(row, col));
            shownBoard[row * 10 + col] = drawnBoard[row * 10 + col] = cell;
        }
    }
    BoardSquare last;
    lastMove = engine->GetRecordedMove(&last.row, &last.col, 0) ? last : BoardSquare{};
    previousMove = {};
    if (DrawWholeBoard()) {
        update();
    }
}

void GameBoard::mousePressEvent(QMouseEvent* event) {
    BoardWindow::mousePressEvent(event);
    emit Pressed();
}

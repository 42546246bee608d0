// Taking moves back, on the interface thread while no move is played out: the last exchange
// (Withdraw), or back to the person's latest move whatever passes came between. Either way the
// engine replays its record, and the whole board is drawn anew without a sound.
#include "board/BoardMessages.h"
#include "board/BoardWindow.h"
#include "engine/MoveRecord.h"

void BoardWindow::SetBusy(bool value) {
    busy = value;
    emit BusyChanged(value);
}

bool BoardWindow::Withdraw() {
    if (!stonesShown || busy) {
        return false;
    }
    {
        std::lock_guard lock(engineLock);
        if (!engine->TakeBack()) {
            return false;
        }
    }
    return ShowTakenBackPosition();
}

bool BoardWindow::CanWithdrawToPersonsMove() const {
    return stonesShown && !busy && engine != nullptr && LatestPersonsStone() >= 0;
}

bool BoardWindow::WithdrawToPersonsMove() {
    if (!CanWithdrawToPersonsMove()) {
        return false;
    }
    {
        std::lock_guard lock(engineLock);
        engine->TakeBackTo(LatestPersonsStone());
        // The person placed the next stone here, whichever side the count of stones gives.
        if (engine->GetSideToMove() != kPersonSide) {
            engine->Pass();
        }
    }
    return ShowTakenBackPosition();
}

int BoardWindow::LatestPersonsStone() const {
    for (int count = engine->GetMoveCount() - 1; count >= 0; --count) {
        int side = 0;
        engine->GetRecord().Get(count, nullptr, nullptr, &side);
        if (side == kPersonSide) {
            return count;
        }
    }
    return -1;
}

bool BoardWindow::ShowTakenBackPosition() {
    for (int row = 1; row <= 8; ++row) {
        for (int col = 1; col <= 8; ++col) {
            const int i = Index({row, col});
            shownBoard[i] = drawnBoard[i] = EngineCell({row, col});
        }
    }
    BoardSquare last;
    lastMove = engine->GetRecordedMove(&last.row, &last.col, 0) ? last : BoardSquare{};
    previousMove = {0, 0};
    if (!DrawWholeBoard()) {
        return false;
    }
    update();
    return true;
}

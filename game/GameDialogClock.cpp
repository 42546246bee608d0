// The game dialog following a running game: the board's notifications, the score labels and
// bar, the per-move clock with its time-outs, and the messages of passes and results.
//
// Each move gets a fresh one-second timer whose id is the move count when it starts; the timer
// of the count before is killed, and a tick from a timer whose id is below the current count is
// ignored, so a tick already queued for an earlier move never moves the clock.
#include <QLabel>
#include <QProgressBar>

#include "board/BoardMessages.h"
#include "board/BoardWindow.h"
#include "game/GameControls.h"
#include "game/GameDialog.h"
#include "game/TextFormat.h"

namespace {

QString ScoreLabel(const InterfaceTexts& texts, TextId name, int count) {
    return QString::fromStdU16String(TextFormat::ScoreLabel(texts.Get(name), count));
}

}  // namespace

std::intptr_t GameDialog::OnMessage(unsigned message, std::uintptr_t wParam, std::intptr_t lParam) {
    if (message == WM_BOARD_NOTIFY) {
        return OnBoardNotify(wParam, lParam);
    }
    if (message == WM_TIMER) {
        OnClockTick(wParam);
    }
    return 0;
}

std::intptr_t GameDialog::OnBoardNotify(std::uintptr_t code, std::intptr_t value) {
    switch (code) {
        case NOTIFY_GAME_OVER:
            OnGameOver(value, false);
            break;
        case NOTIFY_COMPUTER_MOVED:
        case NOTIFY_PLAYER_MOVED:
            RestartClock();
            break;
        case NOTIFY_PASS:
            OnPass(value);
            break;
        case NOTIFY_NO_MOVES:
            OnGameOver(value, true);
            break;
        default:
            return 0;
    }
    UpdateWithdraw();
    return 0;
}

void GameDialog::UpdateScore() {
    int computer = 0;
    int person = 0;
    boardWindow->CountStones(&computer, &person);
    controls->scoreBar->setRange(0, computer + person);
    controls->scoreBar->setValue(person);
    controls->computerLabel->setText(ScoreLabel(texts, TextId::Player1, computer));
    controls->personLabel->setText(ScoreLabel(texts, TextId::Player2, person));
}

void GameDialog::RestartClock() {
    UpdateScore();
    if (timeLimitOn) {
        const int moveCount = boardWindow->GetMoveCount();
        clock.Reset();
        clock.KillTimer(moveCount - 1);
        clock.StartTimer(moveCount);
    }
}

// The clock is full while the box is open and keeps counting, on the timer of the current move.
void GameDialog::OnPass(std::intptr_t sideToMove) {
    if (timeLimitOn) {
        clock.Reset();
        clock.KillTimer(boardWindow->GetMoveCount() - 1);
    }
    messages.ShowPass(sideToMove);
    if (timeLimitOn) {
        clock.Reset();
        clock.StartTimer(boardWindow->GetMoveCount());
    }
}

// The dialog stays in the playing state with the final position; Cancel returns to idle.
void GameDialog::OnGameOver(std::intptr_t packedScore, bool noMoves) {
    if (timeLimitOn) {
        KillClockTimers();
    }
    if (packedScore == 0 && !noMoves) {
        return;
    }
    messages.ShowResult(packedScore, noMoves);
}

void GameDialog::OnClockTick(std::uintptr_t timerId) {
    if (timerId < static_cast<std::uintptr_t>(boardWindow->GetMoveCount())) {
        return;
    }
    if (clock.TickDown()) {
        OnTimeOut();
    }
}

void GameDialog::OnTimeOut() {
    if (!timeLimitOn) {
        return;
    }
    KillClockTimers();
    messages.ShowTimeOut(boardWindow->GetSideToMove());
    OnCancelClicked();
}

void GameDialog::KillClockTimers() {
    clock.KillTimersFrom(1);
}

// After a take-back the clock runs for the restored position, as after a move. At the start
// position it waits for the first move, as it does after Start.
void GameDialog::RestartClockAfterWithdraw() {
    if (!timeLimitOn) {
        return;
    }
    const int moveCount = boardWindow->GetMoveCount();
    clock.KillTimersFrom(moveCount + 1);
    clock.Reset();
    if (moveCount > 0) {
        clock.StartTimer(moveCount);
    }
}

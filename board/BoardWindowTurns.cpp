// The turns: new games, showing and clearing the board, the pause before the computer's first
// move, the person's click and the worker that plays it out, the computer's reply with passes
// and the end of the game, and the steps the board sends or posts to itself.
//
// A run of a move's steps (FinishPlayerMove, PlayComputerMove, the pass handler) holds a copy of
// the window's stop token and ends at the next step once it is triggered. On the worker that is
// how closing stops it; on the interface thread a step that sends to the parent or shows a box
// may let the window be destroyed in a nested event loop, and the token, which outlives the
// window, says so before any member is touched again.
#include <QString>
#include <algorithm>
#include <system_error>

#include "board/BoardMessages.h"
#include "board/BoardWindow.h"
#include "engine/Levels.h"
#include "engine/RandomSource.h"
#include "platform/MessageBox.h"
#include "platform/SoundPlayer.h"
#include "platform/WindowMessages.h"
#include "platform/WindowTimers.h"

namespace {

constexpr int kFirstMoveDelayMs = 2000;

}  // namespace

std::unique_ptr<GameEngine> BoardWindow::MakeEngine(int levelIndex, int variant, int firstSide) {
    return MakeLevelEngine(levelIndex, variant, firstSide);
}

void BoardWindow::NewGame(int variant, int firstSide, int levelIndex) {
    {
        std::lock_guard lock(engineLock);
        engine.reset();
        engine = MakeEngine(levelIndex, variant, firstSide);
    }
    std::fill(std::begin(shownBoard), std::end(shownBoard), 0);
    for (const BoardSquare square : {BoardSquare{4, 4}, {4, 5}, {5, 4}, {5, 5}}) {
        shownBoard[Index(square)] = EngineCell(square);
    }
    std::copy(std::begin(shownBoard), std::end(shownBoard), std::begin(drawnBoard));
    lastMove = {0, 0};
    previousMove = {0, 0};
}

void BoardWindow::NewRandomGame(int firstSide, int levelIndex) {
    NewGame(RandomSource::Next() % 8, firstSide, levelIndex);
}

void BoardWindow::NewDefaultGame() {
    NewRandomGame(kPersonSide, 4);
}

bool BoardWindow::Redraw(bool withStones) {
    if (busy) {
        return false;
    }
    stonesShown = withStones;
    DrawStartBoard(withStones);
    DrawChangedCells();
    update();
    if (withStones) {
        SoundPlayer::Current().Play(startSound, PlayMode::Asynchronous);
        ScheduleComputerFirstMove();
    } else {
        SoundPlayer::Current().Play(cancelSound, PlayMode::Asynchronous);
    }
    return true;
}

bool BoardWindow::ScheduleComputerFirstMove() {
    if (engine->GetFirstSide() != kComputerSide) {
        return false;
    }
    SetBusy(true);
    timers->Set(kFirstMoveTimer, kFirstMoveDelayMs);  // replaces a running timer 1
    return true;
}

void BoardWindow::OnFirstMoveTimer() {
    // Stopped before the move, not after it: a box shown by the parent's handler during the move
    // runs a nested event loop in which a still running timer would fire the move again.
    timers->Kill(kFirstMoveTimer);
    const std::stop_token stop = stopSource.get_token();
    PlayComputerMove();
    if (!stop.stop_requested()) {
        SetBusy(false);
    }
}

void BoardWindow::OnLeftButtonDown(int x, int y) {
    if (!stonesShown || busy || cellSize.width() == 0 || cellSize.height() == 0) {
        return;
    }
    previousMove = lastMove;
    const BoardSquare square{x / cellSize.width() + 1, y / cellSize.height() + 1};
    bool placed = false;
    {
        std::lock_guard lock(engineLock);
        placed = engine->PlaceStone(square.row, square.col, engine->GetSideToMove(), false);
    }
    if (!placed) {
        MessageBox::Beep();
        previousMove = {0, 0};
        return;
    }
    lastMove = square;
    SetBusy(true);
    if (!StartWorker()) {
        FinishPlayerMove();  // played out here instead, so that the window is not left busy
    }
}

bool BoardWindow::StartWorker() {
    // The previous worker cleared busy as its very last step; it is ending, if not gone.
    if (worker.joinable()) {
        worker.join();
    }
    try {
        worker = std::thread(&BoardWindow::WorkerThreadProc, this);
    } catch (const std::system_error&) {
        return false;
    }
    return true;
}

int BoardWindow::WorkerThreadProc(BoardWindow* window) {
    window->FinishPlayerMove();
    return 0;
}

// Worker thread (interface thread only when no worker could be started).
void BoardWindow::FinishPlayerMove() {
    const std::stop_token stop = stopSource.get_token();
    shownBoard[Index(lastMove)] = EngineCell(lastMove);
    if (!ShowChanges(stop) || !PlayPaced(personStoneSound, stop) || !AnimateFlips(stop)) {
        return;
    }
    Invalidate();
    if (!NotifyParent(NOTIFY_PLAYER_MOVED, PackSquare(lastMove.row, lastMove.col), stop)) {
        return;
    }
    PlayComputerMove();
    if (!stop.stop_requested()) {
        SetBusy(false);
    }
}

void BoardWindow::PlayComputerMove() {
    const std::stop_token stop = stopSource.get_token();
    BoardSquare square;
    if (!engine->ChooseMove(&square.row, &square.col, kComputerSide)) {
        DecideWithoutComputerStone(stop);
        return;
    }
    previousMove = lastMove;
    lastMove = square;
    {
        std::lock_guard lock(engineLock);
        engine->PlaceStone(square.row, square.col, kComputerSide, false);  // legal: just chosen
    }
    shownBoard[Index(square)] = EngineCell(square);
    if (!ShowChanges(stop) || !PlayPaced(computerStoneSound, stop) || !AnimateFlips(stop)) {
        return;
    }
    Invalidate();
    if (NotifyParent(NOTIFY_COMPUTER_MOVED, PackSquare(square.row, square.col), stop)) {
        DecideAfterComputerStone(stop);
    }
}

void BoardWindow::DecideAfterComputerStone(const std::stop_token& stop) {
    if (CanMove(kPersonSide)) {
        return;
    }
    if (engine->IsGameOver()) {
        PostStep(NOTIFY_GAME_OVER);
    } else if (CanMove(kComputerSide)) {
        PassTurn(kComputerSide, stop);
    } else {
        PostStep(NOTIFY_NO_MOVES);
    }
}

void BoardWindow::DecideWithoutComputerStone(const std::stop_token& stop) {
    if (engine->IsGameOver()) {
        PostStep(NOTIFY_GAME_OVER);
    } else if (CanMove(kPersonSide)) {
        PassTurn(kPersonSide, stop);
    } else {
        PostStep(NOTIFY_NO_MOVES);
    }
}

// The other side has no move: `sideToMove` moves again. Returns once the step is handled (for
// side 1 that includes the computer's next move, played on the interface thread).
void BoardWindow::PassTurn(int sideToMove, const std::stop_token& stop) {
    {
        std::lock_guard lock(engineLock);
        engine->Pass();
    }
    WindowMessages::Send(this, WM_BOARD_STEP, NOTIFY_PASS, sideToMove, stop);
}

void BoardWindow::PostStep(std::uintptr_t code) {
    WindowMessages::Post(this, WM_BOARD_STEP, code, PackedScore());
}

bool BoardWindow::AnimateFlips(const std::stop_token& stop) {
    for (int row = 1; row <= 8; ++row) {
        for (int col = 1; col <= 8; ++col) {
            const BoardSquare square{row, col};
            if (shownBoard[Index(square)] == EngineCell(square)) {
                continue;
            }
            shownBoard[Index(square)] = EngineCell(square);
            if (!ShowChanges(stop) || !PlayPaced(flipSound, stop)) {
                return false;
            }
        }
    }
    return true;
}

bool BoardWindow::ShowChanges(const std::stop_token& stop) {
    DrawChangedCells();
    if (stop.stop_requested()) {
        return false;
    }
    previousMove = {0, 0};
    PresentBackBuffer();
    return !stop.stop_requested();
}

bool BoardWindow::PlayPaced(std::uint32_t sound, const std::stop_token& stop) {
    SoundPlayer::Current().Play(static_cast<int>(sound), PlayMode::Synchronous, stop);
    return !stop.stop_requested();
}

bool BoardWindow::NotifyParent(std::uintptr_t code, std::intptr_t lParam,
                               const std::stop_token& stop) {
    // The parent is reached on the interface thread only, where it cannot be half destroyed.
    WindowMessages::Call(
        this,
        [this, code, lParam] { WindowMessages::Send(parentWidget(), notifyMessage, code, lParam); },
        stop);
    return !stop.stop_requested();
}

void BoardWindow::Invalidate() {
    QMetaObject::invokeMethod(
        this, [this] { update(); }, Qt::QueuedConnection);
}

bool BoardWindow::CanMove(int side) const {
    BoardSquare unused;
    return engine->ChooseMove(&unused.row, &unused.col, side);
}

std::intptr_t BoardWindow::PackedScore() const {
    int sideOne = 0;
    int sideTwo = 0;
    engine->CountStones(&sideOne, &sideTwo);
    return PackScore(sideOne, sideTwo);
}

std::int8_t BoardWindow::EngineCell(const BoardSquare& square) const {
    return static_cast<std::int8_t>(engine->GetCell(square.row, square.col));
}

int BoardWindow::CountStones(int* sideOneCount, int* sideTwoCount) const {
    std::lock_guard lock(engineLock);
    return engine ? engine->CountStones(sideOneCount, sideTwoCount) : 0;
}

int BoardWindow::GetSideToMove() const {
    std::lock_guard lock(engineLock);
    return engine ? engine->GetSideToMove() : 0;
}

int BoardWindow::GetMoveCount() const {
    std::lock_guard lock(engineLock);
    return engine ? engine->GetMoveCount() : 0;
}

// Interface thread: WM_BOARD_STEP.
std::intptr_t BoardWindow::OnBoardStep(std::uintptr_t code, std::intptr_t lParam) {
    const std::stop_token stop = stopSource.get_token();
    switch (code) {
        case NOTIFY_GAME_OVER:
            WindowMessages::Post(parentWidget(), notifyMessage, code, lParam);
            if (messagesEnabled && lParam != 0) {
                ShowOwnMessage(code, lParam);
            }
            break;
        case NOTIFY_PASS:
            if (NotifyParent(code, lParam, stop) && lParam == kComputerSide) {
                PlayComputerMove();
            }
            break;
        case NOTIFY_NO_MOVES:
            WindowMessages::Post(parentWidget(), notifyMessage, code, lParam);
            if (messagesEnabled) {
                ShowOwnMessage(code, lParam);
            }
            break;
        default:
            break;
    }
    return 0;
}

void BoardWindow::ShowOwnMessage(std::uintptr_t code, std::intptr_t packedScore) {
    const int sideOne = LowWord(packedScore);
    const int sideTwo = HighWord(packedScore);
    const char16_t* result = sideOne > sideTwo ? loseText : sideOne < sideTwo ? winText : drawText;
    QString format = QString::fromUtf16(result);
    if (code == NOTIFY_NO_MOVES) {
        format = QString::fromUtf16(noPlaceText) + u'\n' + format;
    }
    // The person's count first.
    const QString text = QString::asprintf(format.toUtf8().constData(), sideTwo, sideOne);
    MessageBox::Show(this, text, tables.messageCaption, MessageIcon::None);
}

// A real board window in a small parent that records every notification it receives, with the
// sound player silent and instant and message boxes and beeps answered by the seam. TestBoard
// opens the board's protected state to the tests and can start a game from a position written
// as eight strings (tests/engine/EngineFixture.h), string r holding row r.
#pragma once

#include <gtest/gtest.h>

#include <QTest>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "board/BoardMessages.h"
#include "board/BoardWindow.h"
#include "engine/PositionalEngine.h"
#include "platform/MessageBox.h"
#include "platform/MessageHandler.h"
#include "platform/SilentSoundPlayer.h"
#include "platform/WindowStyles.h"
#include "tests/engine/EngineFixture.h"

// What the parent saw, with what the board's forwarders said while the handler ran.
struct Notification {
    std::uintptr_t code;
    std::intptr_t lParam;
    int moveCount = 0;
    int sideToMove = 0;
    int sideOneStones = 0;
    int sideTwoStones = 0;
};

class TestBoard : public BoardWindow {
public:
    using PositionEngine = Fixture<PositionalEngine>;

    explicit TestBoard(const BoardTables& tables = BoardTables::Mfc(), int language = 9,
                       bool messagesEnabled = false)
        : BoardWindow(tables, WM_BOARD_NOTIFY, language, messagesEnabled) {}

    // A game at `rows` with `sideToMove` to move, shown on the board as after a Start.
    void StartAt(const Rows& rows, int sideToMove, int moveCount = -1);

    bool Busy() const { return busy; }
    bool StonesShown() const { return stonesShown; }
    GameEngine& Engine() { return *engine; }
    QSize ClientSize() const { return clientSize; }
    QSize CellSize() const { return cellSize; }
    BoardSquare LastMove() const { return lastMove; }
    const QImage& BackBuffer() const { return backBuffer.Image(); }
    void ForceShownCell(int row, int col, int value) {
        shownBoard[row * 10 + col] = static_cast<std::int8_t>(value);
    }
    bool RunDrawChangedCells() { return DrawChangedCells(); }

    bool failWorkerStart = false;

protected:
    std::unique_ptr<GameEngine> MakeEngine(int levelIndex, int variant, int firstSide) override;
    bool StartWorker() override { return !failWorkerStart && BoardWindow::StartWorker(); }

private:
    std::optional<Rows> nextPosition;
};

class RecordingParent : public QWidget, public MessageHandler {
public:
    std::intptr_t OnMessage(unsigned message, std::uintptr_t wParam, std::intptr_t lParam) override;

    TestBoard* board = nullptr;
    std::vector<Notification> received;
    // Runs inside the handler, after the notification is recorded.
    std::function<void(const Notification&)> onNotify;
};

// The parent shown at 400 x 400 with the board as the dialog creates it: control 100 in
// (0, 0, 400, 400) with a 1-pixel border, so a 398 x 398 client of 49 x 49 cells.
class BoardTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Makes the board; the harness creates one in SetUp.
    void MakeBoard(const BoardTables& tables = BoardTables::Mfc(), int language = 9,
                   bool messagesEnabled = false);
    void DestroyBoard();

    // A left click in the middle of the square's cell, in the board's own coordinates.
    void ClickSquare(int row, int col);
    void ClickAt(QPoint point);
    // Processes events until the condition holds or 10 seconds pass.
    static bool WaitUntil(const std::function<bool()>& condition);
    // Processes events until the move under way has been played out and notified.
    bool WaitForMove();
    // Fires timer 1 as the platform would after its 2 seconds.
    void FireFirstMoveTimer();

    // The first square in row-major order where `side` may move; (0, 0) when none.
    Square LegalSquareFor(int side);
    std::vector<std::uintptr_t> Codes() const;
    int Beeps() const { return beeps; }
    const std::vector<MessageBox::Shown>& Boxes() const { return boxes; }

    SilentSoundPlayer sounds;
    std::unique_ptr<RecordingParent> parent;
    TestBoard* board = nullptr;  // owned by parent
    // Runs inside the message-box hook, as a person's time with the box open.
    std::function<void(const MessageBox::Shown&)> whileBoxOpen;

private:
    int beeps = 0;
    std::vector<MessageBox::Shown> boxes;
};

// Position helpers.
QPoint CellCentre(const QSize& cellSize, int row, int col);

/*
 * Sets up the window, the positions and the event handling that the board tests run on. StartAt
 * stores a position, and MakeEngine turns it into an engine when NewGame asks for one. Clicks
 * enter as Qt mouse events, and the board's answers arrive in RecordingParent, which logs them
 * with the board's state at that moment. The wait methods process events until those answers are
 * in. The fixture and the parent both point to the same board, so MakeBoard and DestroyBoard
 * update the two pointers together.
 */
#include "tests/board/BoardHarness.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>

#include "engine/RandomSource.h"
#include "platform/WindowMessages.h"

void TestBoard::StartAt(const Rows& rows, int sideToMove, int moveCount) {
    // Must be set before NewGame, which picks it up through MakeEngine. The cast below is valid
    // only because that engine is then a PositionEngine.
    nextPosition = rows;
    NewGame(0, 2, 2);
    auto& fixture = static_cast<PositionEngine&>(*engine);
    fixture.SetSideToMove(sideToMove);
    if (moveCount >= 0) {
        fixture.SetMoveCount(moveCount);
    }
    for (int row = 1; row <= 8; ++row) {
        for (int col = 1; col <= 8; ++col) {
            // Cells are indexed row * 10 + col, so (3, 6) is 36. Filling both arrays from the
            // engine makes the position count as already on display.
            shownBoard[row * 10 + col] = drawnBoard[row * 10 + col] =
                static_cast<std::int8_t>(engine->GetCell(row, col));
        }
    }
    stonesShown = true;
    DrawWholeBoard();
}

std::unique_ptr<GameEngine> TestBoard::MakeEngine(int levelIndex, int variant, int firstSide) {
    if (!nextPosition) {
        return BoardWindow::MakeEngine(levelIndex, variant, firstSide);
    }
    auto fixture = std::make_unique<PositionEngine>(variant, firstSide);
    fixture->Load(*nextPosition);
    // A position serves one game only; the next NewGame gets the board's normal engine again.
    nextPosition.reset();
    return fixture;
}

std::intptr_t RecordingParent::OnMessage(unsigned message, std::uintptr_t wParam,
                                         std::intptr_t lParam) {
    if (message != WM_BOARD_NOTIFY) {
        return 0;
    }
    Notification seen{wParam, lParam};
    // The pointer is null while a board is being replaced or destroyed. The state is read now
    // because later moves would change it.
    if (board != nullptr) {
        seen.moveCount = board->GetMoveCount();
        seen.sideToMove = board->GetSideToMove();
        board->CountStones(&seen.sideOneStones, &seen.sideTwoStones);
    }
    received.push_back(seen);
    if (onNotify) {
        onNotify(seen);
    }
    return 0;
}

void BoardTest::SetUp() {
    RandomSource::Seed(20240);
    MessageBox::SetTestHook([this](const MessageBox::Shown& shown) {
        if (shown.beep) {
            ++beeps;
            return;
        }
        boxes.push_back(shown);
        if (whileBoxOpen) {
            whileBoxOpen(shown);
        }
    });
    parent = std::make_unique<RecordingParent>();
    parent->resize(400, 400);
    parent->show();
    MakeBoard();
}

void BoardTest::TearDown() {
    // Destroying the parent also deletes the board, its child. The hook captures this fixture, so
    // it is removed before the fixture goes away.
    parent.reset();
    MessageBox::SetTestHook({});
}

void BoardTest::MakeBoard(const BoardTables& tables, int language, bool messagesEnabled) {
    DestroyBoard();
    board = new TestBoard(tables, language, messagesEnabled);
    parent->board = board;
    const std::uint32_t style =
        WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | WS_BORDER;
    ASSERT_TRUE(board->CreateEx(parent.get(), QRect(0, 0, 400, 400), style, 0, 100));
}

void BoardTest::DestroyBoard() {
    if (parent) {
        // Cleared before the delete, so a message sent during destruction does not reach a
        // half-destroyed board.
        parent->board = nullptr;
    }
    delete board;
    board = nullptr;
}

QPoint CellCentre(const QSize& cellSize, int row, int col) {
    // One pixel of border before the client area.
    return QPoint(1 + (row - 1) * cellSize.width() + cellSize.width() / 2,
                  1 + (col - 1) * cellSize.height() + cellSize.height() / 2);
}

void BoardTest::ClickSquare(int row, int col) {
    ClickAt(CellCentre(board->CellSize(), row, col));
}

void BoardTest::ClickAt(QPoint point) {
    QTest::mousePress(board, Qt::LeftButton, Qt::NoModifier, point);
    QTest::mouseRelease(board, Qt::LeftButton, Qt::NoModifier, point);
}

bool BoardTest::WaitUntil(const std::function<bool()>& condition) {
    // Sleeps only until the next event: the worker's requests are served as they come, and the
    // timer wakes the loop for conditions that change without one.
    QElapsedTimer clock;
    clock.start();
    QTimer wake;
    wake.start(1);
    while (!condition()) {
        // Tested after the condition, so a result that is already there counts even when the time
        // is up.
        if (clock.hasExpired(10000)) {
            return false;
        }
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}

bool BoardTest::WaitForMove() {
    if (!WaitUntil([this] { return !board->Busy(); })) {
        return false;
    }
    // The end of a game is posted twice (to the board, then to the parent).
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    return true;
}

void BoardTest::FireFirstMoveTimer() {
    WindowMessages::Send(board, WM_TIMER, 1, 0);
}

Square BoardTest::LegalSquareFor(int side) {
    for (int row = 1; row <= 8; ++row) {
        for (int col = 1; col <= 8; ++col) {
            // A move is legal exactly when it turns at least one stone.
            if (board->Engine().CountFlips(row, col, side) > 0) {
                return {row, col};
            }
        }
    }
    return {0, 0};
}

std::vector<std::uintptr_t> BoardTest::Codes() const {
    std::vector<std::uintptr_t> codes;
    for (const Notification& seen : parent->received) {
        codes.push_back(seen.code);
    }
    return codes;
}

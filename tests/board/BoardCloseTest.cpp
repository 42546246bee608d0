// Closing at any moment: the window or its parent destroyed while the worker is in a sound,
// while it waits in a notification whose handler shows a box, inside a pass chain on the
// interface thread, and during the pause. None may crash (the sanitizer build watches) or hang.
// Also a worker that cannot be started.
#include "platform/WindowTimers.h"
#include "tests/board/BoardHarness.h"

namespace {

class BoardCloseTest : public BoardTest {
protected:
    void StartPersonFirst() {
        board->NewGame(0, 2, 2);
        ASSERT_TRUE(board->Redraw(true));
    }
    // Events still queued for the destroyed window must go nowhere.
    void ExpectQuietAfterwards() {
        const auto received = parent ? parent->received.size() : 0;
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        if (parent) {
            EXPECT_EQ(parent->received.size(), received);
        }
    }
};

TEST_F(BoardCloseTest, DestroyingTheWindowDuringTheAnimationStopsTheWorker) {
    StartPersonFirst();
    sounds.Hold(true);
    ClickSquare(3, 5);
    ASSERT_TRUE(WaitUntil([&] { return sounds.Waiting() == 1; }));
    DestroyBoard();  // returns only once the worker has ended
    EXPECT_EQ(sounds.Waiting(), 0);
    ExpectQuietAfterwards();
    EXPECT_TRUE(parent->received.empty());
}

TEST_F(BoardCloseTest, DestroyingTheParentDuringTheAnimationTakesTheWindowWithIt) {
    StartPersonFirst();
    sounds.Hold(true);
    ClickSquare(3, 5);
    ASSERT_TRUE(WaitUntil([&] { return sounds.Waiting() == 1; }));
    board = nullptr;
    parent.reset();
    EXPECT_EQ(sounds.Waiting(), 0);
    ExpectQuietAfterwards();
}

TEST_F(BoardCloseTest, DestroyingTheWindowWhileANotificationsBoxIsOpenReleasesTheWorker) {
    StartPersonFirst();
    parent->onNotify = [&](const Notification& seen) {
        if (seen.code == NOTIFY_PLAYER_MOVED) {
            MessageBox::Show(parent.get(), "WAIT", "", MessageIcon::Information);
        }
    };
    whileBoxOpen = [&](const MessageBox::Shown&) { DestroyBoard(); };
    ClickSquare(3, 5);
    ASSERT_TRUE(WaitUntil([&] { return board == nullptr; }));
    ExpectQuietAfterwards();
    EXPECT_EQ(Codes(), std::vector<std::uintptr_t>{NOTIFY_PLAYER_MOVED});
}

TEST_F(BoardCloseTest, DestroyingTheWindowInsideAPassChainOnTheInterfaceThread) {
    // After the click the person cannot move, so the computer moves again inside the pass
    // handler; its notification's handler destroys the window there.
    board->StartAt({"XO.XO...", "........", "........", "........", "..OX....", "........",
                    "........", ".......O"},
                   2);
    parent->onNotify = [&](const Notification& seen) {
        if (seen.code == NOTIFY_COMPUTER_MOVED && parent->received.size() == 4) {
            DestroyBoard();
        }
    };
    ClickSquare(5, 5);
    ASSERT_TRUE(WaitUntil([&] { return board == nullptr; }));
    ExpectQuietAfterwards();
    EXPECT_EQ(Codes(), (std::vector<std::uintptr_t>{NOTIFY_PLAYER_MOVED, NOTIFY_COMPUTER_MOVED,
                                                    NOTIFY_PASS, NOTIFY_COMPUTER_MOVED}));
}

TEST_F(BoardCloseTest, DestroyingTheWindowDuringThePauseLeavesNoTimer) {
    board->NewGame(2, 1, 2);
    ASSERT_TRUE(board->Redraw(true));
    ASSERT_TRUE(board->findChild<WindowTimers*>()->IsRunning(1));
    DestroyBoard();
    ExpectQuietAfterwards();
    EXPECT_TRUE(parent->received.empty());
}

TEST_F(BoardCloseTest, AWorkerThatCannotStartLeavesTheMovePlayedAndTheWindowFree) {
    StartPersonFirst();
    board->failWorkerStart = true;
    ClickSquare(3, 5);
    // Played out on the interface thread within the click.
    EXPECT_EQ(Codes(), (std::vector<std::uintptr_t>{NOTIFY_PLAYER_MOVED, NOTIFY_COMPUTER_MOVED}));
    EXPECT_FALSE(board->Busy());
    const Square square = LegalSquareFor(2);
    ClickSquare(square.first, square.second);
    EXPECT_EQ(board->GetMoveCount(), 4);
}

}  // namespace

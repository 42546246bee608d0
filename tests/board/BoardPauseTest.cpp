// The pause before the computer's first move: for its 2 seconds (timer 1) the board refuses
// clicks, Cancel and take-back; the tick plays the computer's move on the interface thread.
#include "platform/WindowTimers.h"
#include "tests/board/BoardHarness.h"

namespace {

class BoardPauseTest : public BoardTest {
protected:
    void StartComputerFirst() {
        board->NewGame(2, 1, 2);
        ASSERT_TRUE(board->Redraw(true));
    }
    WindowTimers& Timers() { return *board->findChild<WindowTimers*>(); }
};

TEST_F(BoardPauseTest, StartingWithTheComputerFirstRunsTimerOneForTwoSeconds) {
    StartComputerFirst();
    EXPECT_TRUE(board->Busy());
    EXPECT_TRUE(Timers().IsRunning(1));
    EXPECT_EQ(Timers().Interval(1), 2000);
    EXPECT_EQ(sounds.TakePlayed(),
              (std::vector<SilentSoundPlayer::Played>{{111, PlayMode::Asynchronous}}));
    EXPECT_TRUE(board->ScheduleComputerFirstMove());  // again: timer 1 is replaced, not doubled
    EXPECT_EQ(Timers().Interval(1), 2000);
}

TEST_F(BoardPauseTest, DuringThePauseClicksCancelAndTakeBackAreRefusedSilently) {
    StartComputerFirst();
    sounds.TakePlayed();
    ClickSquare(3, 3);
    EXPECT_FALSE(board->Redraw(false));
    EXPECT_FALSE(board->Redraw(true));
    EXPECT_FALSE(board->Withdraw());
    EXPECT_EQ(Beeps(), 0);
    EXPECT_EQ(board->GetMoveCount(), 0);
    EXPECT_TRUE(board->StonesShown());
    EXPECT_TRUE(sounds.TakePlayed().empty());
}

TEST_F(BoardPauseTest, TheTickPlaysTheComputersMoveOnceThenClicksAreAccepted) {
    StartComputerFirst();
    sounds.TakePlayed();
    FireFirstMoveTimer();
    // On the interface thread: all done and notified when the tick's handler returns.
    ASSERT_EQ(Codes(), (std::vector<std::uintptr_t>{NOTIFY_COMPUTER_MOVED}));
    EXPECT_EQ(parent->received[0].moveCount, 1);
    EXPECT_FALSE(board->Busy());
    EXPECT_FALSE(Timers().IsRunning(1));
    EXPECT_EQ(sounds.TakePlayed(),
              (std::vector<SilentSoundPlayer::Played>{{113, PlayMode::Synchronous},
                                                      {112, PlayMode::Synchronous}}));
    const Square square = LegalSquareFor(2);
    ClickSquare(square.first, square.second);
    ASSERT_TRUE(WaitForMove());
    ASSERT_GE(parent->received.size(), 2u);
    EXPECT_EQ(parent->received[1].code, NOTIFY_PLAYER_MOVED);
    EXPECT_EQ(parent->received[1].lParam, PackSquare(square.first, square.second));
}

TEST_F(BoardPauseTest, WithThePersonFirstThereIsNoPause) {
    board->NewGame(2, 2, 2);
    ASSERT_TRUE(board->Redraw(true));
    EXPECT_FALSE(board->Busy());
    EXPECT_FALSE(Timers().IsRunning(1));
    EXPECT_FALSE(board->ScheduleComputerFirstMove());
}

}  // namespace

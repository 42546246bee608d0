// The person's click: refused squares beep, clicks while busy or without a game are silent, and
// the cell size decides the square, including the cells that fall off the board.
#include "tests/board/BoardHarness.h"

namespace {

class BoardClickTest : public BoardTest {
protected:
    // The person moves first in variant 0: legal squares (3,5), (4,6), (5,3) and (6,4).
    void StartPersonFirst() {
        board->NewGame(0, 2, 2);
        ASSERT_TRUE(board->Redraw(true));
        sounds.TakePlayed();
    }
};

TEST_F(BoardClickTest, AnIllegalSquareBeepsAndChangesNothing) {
    StartPersonFirst();
    ClickSquare(1, 1);
    ClickSquare(4, 4);  // occupied
    EXPECT_EQ(Beeps(), 2);
    EXPECT_FALSE(board->Busy());
    EXPECT_EQ(board->GetMoveCount(), 0);
    EXPECT_EQ(board->LastMove(), (BoardWindow::BoardSquare{0, 0}));
    EXPECT_TRUE(parent->received.empty());
    EXPECT_TRUE(sounds.TakePlayed().empty());
}

TEST_F(BoardClickTest, ALegalSquarePlaysTheMoveOutAndTheReplyFollows) {
    StartPersonFirst();
    ClickSquare(3, 5);
    ASSERT_TRUE(WaitForMove());
    ASSERT_EQ(Codes(), (std::vector<std::uintptr_t>{NOTIFY_PLAYER_MOVED, NOTIFY_COMPUTER_MOVED}));
    EXPECT_EQ(parent->received[0].lParam, PackSquare(3, 5));
    EXPECT_EQ(parent->received[0].moveCount, 1);
    EXPECT_EQ(parent->received[1].moveCount, 2);
    // The person's stone, its one turned stone, the computer's stone, then its turned stones.
    const auto played = sounds.TakePlayed();
    ASSERT_GE(played.size(), 4u);
    EXPECT_EQ(played[0], (SilentSoundPlayer::Played{114, PlayMode::Synchronous}));
    EXPECT_EQ(played[1], (SilentSoundPlayer::Played{112, PlayMode::Synchronous}));
    EXPECT_EQ(played[2], (SilentSoundPlayer::Played{113, PlayMode::Synchronous}));
    EXPECT_EQ(Beeps(), 0);
}

TEST_F(BoardClickTest, ClicksWhileAMoveIsPlayedOutAreIgnoredSilently) {
    StartPersonFirst();
    sounds.Hold(true);
    ClickSquare(3, 5);
    ASSERT_TRUE(WaitUntil([&] { return sounds.Waiting() == 1; }));  // in the stone's sound
    ClickSquare(5, 3);
    ClickSquare(1, 1);
    EXPECT_EQ(Beeps(), 0);
    EXPECT_EQ(board->GetMoveCount(), 1);
    sounds.Hold(false);
    ASSERT_TRUE(WaitForMove());
    EXPECT_EQ(board->GetMoveCount(), 2);
}

TEST_F(BoardClickTest, ClicksWithoutAGameShownAreIgnoredSilently) {
    ClickSquare(3, 5);  // the empty board after creation
    board->NewGame(0, 2, 2);
    ASSERT_TRUE(board->Redraw(true));
    ASSERT_TRUE(board->Redraw(false));  // cancelled
    ClickSquare(3, 5);
    EXPECT_EQ(Beeps(), 0);
    EXPECT_EQ(board->GetMoveCount(), 0);
}

TEST_F(BoardClickTest, TheLastPixelsOfA398PixelClientFallOffTheBoardAndBeep) {
    StartPersonFirst();
    ASSERT_EQ(board->CellSize(), QSize(49, 49));
    ClickAt(QPoint(1 + 397, 1 + 200));  // row 397 / 49 + 1 = 9
    ClickAt(QPoint(1 + 200, 1 + 392));  // column 9
    EXPECT_EQ(Beeps(), 2);
    EXPECT_EQ(board->GetMoveCount(), 0);
}

TEST_F(BoardClickTest, TheCellSizeMapsClicksOnAScaledBoard) {
    parent->resize(802, 602);
    board->Move(QRect(0, 0, 802, 602), true);
    StartPersonFirst();
    // (6,4) lies at x 500..599 and y 225..299 of an 800 x 600 client.
    ClickAt(QPoint(1 + 599, 1 + 225));
    ASSERT_TRUE(WaitForMove());
    ASSERT_FALSE(parent->received.empty());
    EXPECT_EQ(parent->received[0].lParam, PackSquare(6, 4));
}

TEST_F(BoardClickTest, AWindowUnderEightPixelsIgnoresClicks) {
    StartPersonFirst();
    board->Move(QRect(0, 0, 9, 9), true);
    ASSERT_EQ(board->CellSize(), QSize(0, 0));
    ClickAt(QPoint(4, 4));
    EXPECT_EQ(Beeps(), 0);
    EXPECT_EQ(board->GetMoveCount(), 0);
}

TEST_F(BoardClickTest, TheBorderIsNotPartOfTheBoard) {
    StartPersonFirst();
    ClickAt(QPoint(0, 200));
    ClickAt(QPoint(399, 399));
    EXPECT_EQ(Beeps(), 0);
    EXPECT_EQ(board->GetMoveCount(), 0);
}

}  // namespace

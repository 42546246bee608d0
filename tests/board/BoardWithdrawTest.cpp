// Taking back the last exchange: when it is refused, and what the board shows afterwards.
#include "tests/board/BoardHarness.h"
#include "tests/board/BoardPictures.h"

namespace {

class BoardWithdrawTest : public BoardTest {
protected:
    // Plays the person's stone and waits for the reply, so the move count grows by two. A failed
    // ASSERT in here only leaves this helper; the failure is recorded, but the calling test runs
    // on.
    void PlayOneExchange() {
        const Square square = LegalSquareFor(2);
        ClickSquare(square.first, square.second);
        ASSERT_TRUE(WaitForMove());
    }
    BoardPictures pictures{BoardTables::Mfc()};
};

TEST_F(BoardWithdrawTest, IsRefusedWithoutAGameBeforeTwoStonesAndWhileBusy) {
    EXPECT_FALSE(board->Withdraw());  // the empty board
    board->NewGame(0, 2, 2);
    ASSERT_TRUE(board->Redraw(true));
    EXPECT_FALSE(board->Withdraw());  // right after Start
    // Holding the sounds stops the exchange halfway, which gives the test a steady moment in which
    // the board is busy. The final count of 2 shows that the refused call did not disturb the
    // exchange.
    sounds.Hold(true);
    ClickSquare(3, 5);
    ASSERT_TRUE(WaitUntil([&] { return sounds.Waiting() == 1; }));
    EXPECT_FALSE(board->Withdraw());
    sounds.Hold(false);
    ASSERT_TRUE(WaitForMove());
    EXPECT_EQ(board->GetMoveCount(), 2);
}

TEST_F(BoardWithdrawTest, BusyChangesAreReportedOnTheInterfaceThread) {
    std::vector<bool> changes;
    // Passing parent as the context object makes Qt run the lambda in that object's thread.
    QObject::connect(board, &BoardWindow::BusyChanged, parent.get(),
                     [&](bool busy) { changes.push_back(busy); });
    board->NewGame(0, 2, 2);
    ASSERT_TRUE(board->Redraw(true));
    EXPECT_TRUE(changes.empty());  // the person moves first: no pause
    PlayOneExchange();
    // The change back to false may arrive after WaitForMove has returned, so wait for both entries
    // before comparing them.
    ASSERT_TRUE(WaitUntil([&] { return changes.size() == 2; }));
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));
    EXPECT_FALSE(board->IsBusy());
    EXPECT_TRUE(board->CanWithdrawToPersonsMove());
}

TEST_F(BoardWithdrawTest, AfterOneExchangeTheStartPositionIsBackWithoutMarker) {
    board->NewGame(0, 2, 2);
    ASSERT_TRUE(board->Redraw(true));
    // A deep copy, so that later drawing into the back buffer cannot change it.
    const QImage start = board->BackBuffer().copy();
    PlayOneExchange();
    // Empties the list of sounds from the exchange, so the check below sees just those that
    // Withdraw adds.
    sounds.TakePlayed();
    const auto notified = parent->received.size();
    ASSERT_TRUE(board->Withdraw());
    EXPECT_EQ(board->GetMoveCount(), 0);
    EXPECT_EQ(board->LastMove(), (BoardWindow::BoardSquare{0, 0}));
    EXPECT_EQ(board->BackBuffer(), start);
    EXPECT_EQ(board->BackBuffer(), pictures.Expected(board->Engine(), 0, 0));
    EXPECT_TRUE(sounds.TakePlayed().empty());
    EXPECT_EQ(parent->received.size(), notified);
}

TEST_F(BoardWithdrawTest, AfterTheComputersFirstMoveAndOneExchangeItsStoneKeepsTheMarker) {
    board->NewGame(2, 1, 2);
    ASSERT_TRUE(board->Redraw(true));
    FireFirstMoveTimer();
    // The low word holds the row and the high word the column: row 3, column 5 is 5 * 65536 + 3 =
    // 327683.
    const int first = static_cast<int>(parent->received.at(0).lParam);
    PlayOneExchange();
    ASSERT_TRUE(board->Withdraw());
    // The computer's first stone and the exchange make three moves; taking back two leaves the
    // first one, which must carry the marker again.
    EXPECT_EQ(board->GetMoveCount(), 1);
    EXPECT_EQ(board->LastMove(), (BoardWindow::BoardSquare{LowWord(first), HighWord(first)}));
    EXPECT_EQ(board->BackBuffer(),
              pictures.Expected(board->Engine(), LowWord(first), HighWord(first)));
}

}  // namespace

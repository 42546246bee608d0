// The back buffer pixel by pixel after a known sequence of moves, and a bad cell value.
#include "tests/board/BoardHarness.h"
#include "tests/board/BoardPictures.h"

namespace {

class BoardDrawingTest : public BoardTest {
protected:
    // The person's move and the computer's reply; returns the computer's square.
    Square Exchange(int row, int col) {
        const auto before = parent->received.size();
        ClickSquare(row, col);
        EXPECT_TRUE(WaitForMove());
        const auto& reply = parent->received.at(before + 1);
        EXPECT_EQ(reply.code, NOTIFY_COMPUTER_MOVED);
        return {LowWord(reply.lParam), HighWord(reply.lParam)};
    }
    QImage CellShown(int row, int col) const {
        return BoardPictures::Cell(board->BackBuffer(), row, col);
    }
    BoardPictures pictures{BoardTables::Mfc()};
};

TEST_F(BoardDrawingTest, TilesAndTheMarkerFrameFollowTheMovesAndCancelClearsAll) {
    board->NewGame(0, 2, 2);
    ASSERT_TRUE(board->Redraw(true));
    EXPECT_EQ(board->BackBuffer(), pictures.Expected(board->Engine(), 0, 0));

    const Square first = Exchange(3, 5);
    // The person's stone shows blue without a frame; the computer's carries the frame.
    EXPECT_EQ(CellShown(3, 5), pictures.Tile(2, 3, 5));
    EXPECT_EQ(CellShown(first.first, first.second),
              pictures.Marked(pictures.Tile(1, first.first, first.second)));
    EXPECT_EQ(CellShown(first.first, first.second).pixel(0, 0), qRgb(0, 255, 0));
    EXPECT_EQ(board->BackBuffer(), pictures.Expected(board->Engine(), first.first, first.second));

    const Square next = LegalSquareFor(2);
    const Square second = Exchange(next.first, next.second);
    // The frame has left the computer's first stone (whatever colour it now has).
    const int side = board->Engine().GetCell(first.first, first.second);
    EXPECT_EQ(CellShown(first.first, first.second), pictures.Tile(side, first.first, first.second));
    EXPECT_EQ(board->BackBuffer(), pictures.Expected(board->Engine(), second.first, second.second));

    ASSERT_TRUE(board->Redraw(false));
    EXPECT_EQ(board->BackBuffer(), pictures.Board());
}

TEST_F(BoardDrawingTest, ABadCellValueShowsOutOfBoardErrorAndNothingStaysBlocked) {
    board->NewGame(0, 2, 2);
    ASSERT_TRUE(board->Redraw(true));
    board->ForceShownCell(2, 2, 3);
    EXPECT_FALSE(board->RunDrawChangedCells());
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].text, "Out of Board Error");
    EXPECT_EQ(Boxes()[0].caption, "board_tests");
    EXPECT_EQ(Boxes()[0].icon, MessageIcon::None);
    board->repaint();  // takes drawLock: it is free
    // A move still plays out; each of its steps meets the bad cell again.
    ClickSquare(3, 5);
    ASSERT_TRUE(WaitForMove());
    EXPECT_EQ(Codes(), (std::vector<std::uintptr_t>{NOTIFY_PLAYER_MOVED, NOTIFY_COMPUTER_MOVED}));
    EXPECT_GT(Boxes().size(), 1u);
}

}  // namespace

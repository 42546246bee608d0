// Creation and moving: the sizes recorded and followed, the window's text and id, the empty
// board it shows first, and the stretch of the back buffer onto the client area.
#include "engine/EdgeLearningEngine.h"
#include "tests/board/BoardHarness.h"
#include "tests/board/BoardPictures.h"

namespace {

using BoardCreationTest = BoardTest;

// The border takes one pixel from each side, leaving 398 of 400. Eight cells of 49 cover only 392
// of those, so six pixels are left over.
TEST_F(BoardCreationTest, TheDialogsFormGivesABorderedChildWithA398PixelClient) {
    EXPECT_EQ(board->parentWidget(), parent.get());
    EXPECT_EQ(board->windowTitle(), "Dravel");
    EXPECT_EQ(board->ControlId(), 100);
    EXPECT_EQ(board->geometry(), QRect(0, 0, 400, 400));
    EXPECT_EQ(board->ClientSize(), QSize(398, 398));
    EXPECT_EQ(board->CellSize(), QSize(49, 49));
}

TEST_F(BoardCreationTest, CreationMakesTheDefaultGameAndShowsTheEmptyBoardSilently) {
    EXPECT_FALSE(board->StonesShown());
    EXPECT_EQ(board->GetSideToMove(), 2);
    EXPECT_EQ(board->GetMoveCount(), 0);
    EXPECT_NE(dynamic_cast<EdgeLearningEngine*>(&board->Engine()), nullptr);
    // The expected picture is drawn afresh from the same tables, so this compares every pixel and
    // would catch a stone shown too early.
    EXPECT_EQ(board->BackBuffer(), BoardPictures(BoardTables::Mfc()).Board());
    EXPECT_TRUE(sounds.TakePlayed().empty());
}

TEST_F(BoardCreationTest, FormsAtAPointAreFourHundredSquareAndCreationHappensOnce) {
    // Not deleted here: once created, it belongs to its Qt parent, which destroys it along with
    // its other children.
    auto* second = new TestBoard();
    ASSERT_TRUE(second->Create(10, 20, parent.get(), 101));
    // Unlike the rectangle form in the fixture, this form has no border, so the client keeps all
    // 400 pixels and the cells divide evenly into 50.
    EXPECT_EQ(second->geometry(), QRect(10, 20, 400, 400));
    EXPECT_EQ(second->ClientSize(), QSize(400, 400));
    EXPECT_EQ(second->CellSize(), QSize(50, 50));
    EXPECT_FALSE(second->Create(QRect(0, 0, 80, 80), parent.get(), 102));
    // On the stack because creation is refused without a parent, so nothing else ever owns it.
    TestBoard orphan;
    EXPECT_FALSE(orphan.Create(0, 0, nullptr, 103));
}

TEST_F(BoardCreationTest, MovingFollowsTheNewSizeAndKeepsTheBorderOutOfTheClient) {
    struct Case {
        const char* name;
        QRect rect;
        QSize client;
        QSize cell;
    };
    // The cases run in order on one board, so each starts from the size the previous one left.
    // Cells are whole-number eighths of the client: 800 x 600 gives 100 x 75, while 7 pixels give
    // 0.
    const Case cases[] = {
        {"800 x 600 client", QRect(0, 0, 802, 602), QSize(800, 600), QSize(100, 75)},
        {"398 x 398 client", QRect(5, 5, 400, 400), QSize(398, 398), QSize(49, 49)},
        {"the same size again", QRect(5, 5, 400, 400), QSize(398, 398), QSize(49, 49)},
        {"under 8 pixels", QRect(0, 0, 9, 9), QSize(7, 7), QSize(0, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        board->Move(c.rect, true);
        EXPECT_EQ(board->geometry(), c.rect);
        EXPECT_EQ(board->ClientSize(), c.client);
        EXPECT_EQ(board->CellSize(), c.cell);
    }
    // Moving to a point changes only the position; the 9 x 9 size expected next is left over from
    // the last case, which must therefore stay last.
    board->Move(30, 40, true);
    EXPECT_EQ(board->geometry(), QRect(30, 40, 9, 9));
}

TEST_F(BoardCreationTest, PaintStretchesTheBackBufferOntoTheWholeClientArea) {
    parent->resize(802, 602);
    board->Move(QRect(0, 0, 802, 602), true);
    board->NewGame(0, 2, 3);
    ASSERT_TRUE(board->Redraw(true));
    const QImage screen = board->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage& buffer = board->BackBuffer();
    // Each 100 x 75 screen cell shows its 50 x 50 cell of the back buffer; sampled at points
    // well inside cells, where rounding cannot move a sample into the next cell.
    for (const auto& [row, col] :
         {std::pair{4, 4}, {4, 5}, {5, 4}, {5, 5}, {1, 1}, {2, 1}, {8, 8}}) {
        for (const auto& [dx, dy] : {std::pair{25, 25}, {10, 40}, {40, 10}}) {
            SCOPED_TRACE(testing::Message() << row << ", " << col << " + " << dx << ", " << dy);
            // Rows run along x and columns along y, both counted from 1.
            const QPoint source((row - 1) * 50 + dx, (col - 1) * 50 + dy);
            // The added 1 skips the border; the 400-pixel buffer is stretched twofold across and
            // one and a half times down. For row 4, column 5 at offset 25, 25, source (175, 225)
            // appears at (351, 338), the half pixel being dropped.
            const QPoint shown(1 + source.x() * 2, 1 + source.y() * 3 / 2);
            EXPECT_EQ(screen.pixel(shown), buffer.pixel(source));
        }
    }
    EXPECT_EQ(screen.pixel(0, 0), qRgb(0, 0, 0));  // the border
}

}  // namespace

// The board of the DravelWTL build, in a program that embeds DravelWTL's resource table: every
// number it loads is there, and its own numbers give the right tiles.
#include "platform/Resources.h"
#include "tests/board/BoardHarness.h"
#include "tests/board/BoardPictures.h"

namespace {

class BoardWtlTest : public BoardTest {
protected:
    void SetUp() override {
        // The base set-up comes first; MakeBoard then gives the tests a board that works from the
        // Wtl tables.
        BoardTest::SetUp();
        MakeBoard(BoardTables::Wtl());
    }
};

TEST_F(BoardWtlTest, EveryNumberTheBoardLoadsIsInTheProgramsTable) {
    const BoardTables tables = BoardTables::Wtl();
    for (const int bitmap : {tables.boardBitmap, tables.markerBitmap, tables.stoneTiles[0],
                             tables.stoneTiles[1], tables.stoneTiles[2], tables.stoneTiles[3]}) {
        // The number is streamed into the message because the loop checks several, and a failure
        // has to tell which one is absent.
        EXPECT_TRUE(Resources::Has("bitmap", bitmap)) << bitmap;
    }
    for (const int wave : {tables.startSound, tables.cancelSound, tables.personStoneSound,
                           tables.computerStoneSound, tables.flipSound}) {
        EXPECT_TRUE(Resources::Has("wave", wave)) << wave;
    }
}

TEST_F(BoardWtlTest, ItsOwnNumbersDrawTheStonesAndTheMarkerAndPlayItsCancelSound) {
    // The expected pictures load their bitmaps from the same tables as the board, so they follow
    // whatever art those numbers name.
    const BoardPictures pictures(BoardTables::Wtl());
    board->NewGame(1, 2, 2);
    ASSERT_TRUE(board->Redraw(true));
    // Both arguments are evaluated before the click, so the two calls are asked about the same
    // position and supply the row and column of one square.
    ClickSquare(LegalSquareFor(2).first, LegalSquareFor(2).second);
    ASSERT_TRUE(WaitForMove());
    const auto last = board->LastMove();
    EXPECT_EQ(board->BackBuffer(), pictures.Expected(board->Engine(), last.row, last.col));
    ASSERT_TRUE(board->Redraw(false));
    // The exchange has left its own sounds in the list, so only the last entry is compared.
    EXPECT_EQ(sounds.TakePlayed().back(), (SilentSoundPlayer::Played{115, PlayMode::Asynchronous}));
}

}  // namespace

// The board of the DravelMFC build against DravelMFC's resource table: every number it loads is
// there, with the sizes the drawing relies on.
#include <gtest/gtest.h>

#include "board/BoardTables.h"
#include "platform/Resources.h"

namespace {

TEST(BoardResourcesTest, EveryNumberTheBoardLoadsIsInTheProgramsTable) {
    const BoardTables tables = BoardTables::Mfc();
    EXPECT_EQ(Resources::Bitmap(tables.boardBitmap).size(), QSize(400, 400));
    for (const int bitmap : {tables.markerBitmap, tables.stoneTiles[0], tables.stoneTiles[1],
                             tables.stoneTiles[2], tables.stoneTiles[3]}) {
        EXPECT_EQ(Resources::Bitmap(bitmap).size(), QSize(50, 50)) << bitmap;
    }
    for (const int wave : {tables.startSound, tables.cancelSound, tables.personStoneSound,
                           tables.computerStoneSound, tables.flipSound}) {
        EXPECT_TRUE(Resources::Has("wave", wave)) << wave;
    }
}

}  // namespace

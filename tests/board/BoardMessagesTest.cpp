// The numbers the dialog relies on: messages, codes, the packing of squares and scores, and the
// level table.
#include <gtest/gtest.h>

#include "board/BoardMessages.h"
#include "board/LevelTable.h"
#include "engine/EdgeLearningEngine.h"
#include "engine/MostFlipsEngine.h"
#include "engine/PositionalEngine.h"
#include "engine/RandomOrderEngine.h"

namespace {

TEST(BoardMessagesTest, MessageNumbersAndCodes) {
    EXPECT_EQ(WM_BOARD_NOTIFY, 0x8001u);
    EXPECT_EQ(WM_BOARD_STEP, 1025u);
    EXPECT_EQ(NOTIFY_GAME_OVER, 4u);
    EXPECT_EQ(NOTIFY_COMPUTER_MOVED, 5u);
    EXPECT_EQ(NOTIFY_PLAYER_MOVED, 6u);
    EXPECT_EQ(NOTIFY_PASS, 7u);
    EXPECT_EQ(NOTIFY_NO_MOVES, 8u);
}

TEST(BoardMessagesTest, SquaresAndScoresPackRowOrSideOneLow) {
    EXPECT_EQ(PackSquare(3, 6), 3 + (6 << 16));
    EXPECT_EQ(PackScore(20, 44), 20 + (44 << 16));
    EXPECT_EQ(LowWord(PackScore(64, 0)), 64);
    EXPECT_EQ(HighWord(PackScore(0, 64)), 64);
    EXPECT_EQ(HighWord(PackSquare(8, 8)), 8);
}

TEST(LevelTableTest, RowsZeroToThreeAreLevelsOneToFourAndAnyOtherIsLevelFour) {
    const auto isLevel = [](int index, auto* kind) {
        const auto engine = MakeLevelEngine(index, 0, 2);
        return dynamic_cast<decltype(kind)>(engine.get()) != nullptr;
    };
    EXPECT_TRUE(isLevel(0, static_cast<RandomOrderEngine*>(nullptr)));
    EXPECT_TRUE(isLevel(1, static_cast<MostFlipsEngine*>(nullptr)));
    EXPECT_TRUE(isLevel(2, static_cast<PositionalEngine*>(nullptr)));
    for (const int index : {3, 4, 7, -1}) {
        SCOPED_TRACE(index);
        EXPECT_TRUE(isLevel(index, static_cast<EdgeLearningEngine*>(nullptr)));
    }
}

}  // namespace

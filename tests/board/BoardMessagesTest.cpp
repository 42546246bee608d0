// The numbers the dialog relies on: messages, codes and the packing of squares and scores.
#include <gtest/gtest.h>

#include "board/BoardMessages.h"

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

}  // namespace

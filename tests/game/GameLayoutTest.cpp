// The game dialog's layout table: where each control goes for a client size, the start-up size,
// and the smallest size the dialog may take.
#include <gtest/gtest.h>

#include "game/GameLayout.h"

namespace {

// Rectangles as the table writes them: left, top, right, bottom (right and bottom exclusive).
QRect Edges(int left, int top, int right, int bottom) {
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

struct LayoutCase {
    const char* name;
    int cx;
    int cy;
    bool timeLimitOn;
    QRect board;
    QRect scoreBar;
    QRect levelList;
    QRect personLabel;
};

TEST(GameLayoutTest, EveryRectangleFollowsTheClientSize) {
    const LayoutCase cases[] = {
        {"start-up size, no time limit", 535, 432, false, Edges(15, 15, 417, 417),
         Edges(432, 127, 520, 320), Edges(432, 367, 520, 417), Edges(432, 327, 520, 352)},
        {"start-up size, time limit", 535, 432, true, Edges(15, 15, 417, 417),
         Edges(432, 127, 490, 320), Edges(432, 367, 520, 417), Edges(432, 327, 520, 352)},
        {"maximised", 1280, 1000, true, Edges(15, 15, 1162, 985), Edges(1177, 127, 1235, 888),
         Edges(1177, 935, 1265, 985), Edges(1177, 895, 1265, 920)},
    };
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.name);
        const GameLayout layout = GameLayout::For(c.cx, c.cy, c.timeLimitOn);
        EXPECT_EQ(layout.board, c.board);
        EXPECT_EQ(layout.scoreBar, c.scoreBar);
        EXPECT_EQ(layout.levelList, c.levelList);
        EXPECT_EQ(layout.personLabel, c.personLabel);
        // The column's top rows and the time bar hang from the right edge alone.
        const int column = c.cx - 103;
        EXPECT_EQ(layout.startAndCancel, Edges(column, 15, c.cx - 15, 40));
        EXPECT_EQ(layout.withdrawAndComputerFirst, Edges(column, 55, c.cx - 15, 80));
        EXPECT_EQ(layout.timeLimitAndComputerLabel, Edges(column, 95, c.cx - 15, 120));
        EXPECT_EQ(layout.timeBar, Edges(c.cx - 37, 127, c.cx - 15, c.cy - 112));
    }
}

TEST(GameLayoutTest, TheTimeLimitNarrowsTheScoreBarAndLeavesRoomForTheTimeBar) {
    const GameLayout off = GameLayout::For(535, 432, false);
    const GameLayout on = GameLayout::For(535, 432, true);
    EXPECT_EQ(off.scoreBar.width(), 88);
    EXPECT_EQ(on.scoreBar.width(), 58);
    EXPECT_EQ(on.timeBar.width(), 22);
    EXPECT_EQ(on.timeBar.left() - on.scoreBar.right() - 1, 8);
    EXPECT_EQ(off.timeBar, on.timeBar);
}

TEST(GameLayoutTest, TheStartUpSizeGivesTheBoardA400PixelClient) {
    EXPECT_EQ(GameLayout::InitialClientSize(1), QSize(535, 432));
    EXPECT_EQ(GameLayout::For(535, 432, false).board.size(), QSize(402, 402));
    EXPECT_EQ(GameLayout::InitialClientSize(0), QSize(533, 430));
}

TEST(GameLayoutTest, AtTheMinimumSizeNoControlIsEmptyOrOverlapsItsNeighbours) {
    const QSize minimum = GameLayout::MinimumClientSize();
    for (const bool timeLimitOn : {false, true}) {
        SCOPED_TRACE(timeLimitOn ? "time limit" : "no time limit");
        const GameLayout layout = GameLayout::For(minimum.width(), minimum.height(), timeLimitOn);
        // A board of at least 8 pixels a cell inside its border.
        EXPECT_GE(layout.board.width(), 8 * 8 + 2);
        EXPECT_GE(layout.board.height(), 8 * 8 + 2);
        EXPECT_FALSE(layout.scoreBar.isEmpty());
        EXPECT_FALSE(layout.timeBar.isEmpty());
        EXPECT_LT(layout.timeLimitAndComputerLabel.bottom(), layout.scoreBar.top());
        EXPECT_LT(layout.scoreBar.bottom(), layout.personLabel.top());
        EXPECT_LT(layout.personLabel.bottom(), layout.levelList.top());
    }
    // The column, not the board, sets the minimum height: at 239 pixels the score bar is gone
    // while the board still has room.
    const GameLayout squeezed = GameLayout::For(minimum.width(), 239, false);
    EXPECT_TRUE(squeezed.scoreBar.isEmpty());
    EXPECT_FALSE(squeezed.board.isEmpty());
}

}  // namespace

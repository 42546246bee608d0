// The layout table of the game dialog.
#include "game/GameLayout.h"

#include <algorithm>

namespace {

// Space the layout keeps around the board: 15 pixels on three sides, the 103-pixel column of
// controls on the right.
constexpr int kBoardMarginWidth = 133;
constexpr int kBoardMarginHeight = 30;
constexpr int kBoardClient = 400;

// The smallest board worth a window: ten pixels a cell inside a one-pixel frame.
constexpr int kMinimumBoardSide = 8 * 10 + 2;
// The score bar runs from y = 127 to cy - 112; keep it at least this tall.
constexpr int kMinimumScoreBarHeight = 16;

// Rectangles are written as their four edges, right and bottom exclusive.
QRect Edges(int left, int top, int right, int bottom) {
    return QRect(left, top, right - left, bottom - top);
}

}  // namespace

GameLayout GameLayout::For(int cx, int cy, bool timeLimitOn) {
    const int column = cx - 103;
    const int columnRight = cx - 15;
    GameLayout layout;
    layout.board = Edges(15, 15, cx - 118, cy - 15);
    layout.startAndCancel = Edges(column, 15, columnRight, 40);
    layout.withdrawAndComputerFirst = Edges(column, 55, columnRight, 80);
    layout.timeLimitAndComputerLabel = Edges(column, 95, columnRight, 120);
    layout.levelList = Edges(column, cy - 65, columnRight, cy - 15);
    layout.personLabel = Edges(column, cy - 105, columnRight, cy - 80);
    layout.scoreBar = Edges(column, 127, timeLimitOn ? cx - 45 : columnRight, cy - 112);
    layout.timeBar = Edges(cx - 37, 127, columnRight, cy - 112);
    return layout;
}

QSize GameLayout::InitialClientSize(int boardBorder) {
    const int board = kBoardClient + 2 * boardBorder;
    return QSize(board + kBoardMarginWidth, board + kBoardMarginHeight);
}

QSize GameLayout::MinimumClientSize() {
    const int columnHeight = 127 + kMinimumScoreBarHeight + 112;
    return QSize(kMinimumBoardSide + kBoardMarginWidth,
                 std::max(kMinimumBoardSide + kBoardMarginHeight, columnHeight));
}

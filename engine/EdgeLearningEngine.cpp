/*
 * Plays by one of three rules, picked from moveCount and the side's pair in phaseLimits, and keeps
 * a weight table for each side that changes as the edges fill. A stone on an edge leads from
 * OnStonePlaced through RerateEdges to RerateSquare, which copies the line from the board, plays
 * it out in EdgeLine and turns the result into a weight. Each rating starts from the fixed
 * `weights`, so ratings do not pile up.
 */
#include "engine/EdgeLearningEngine.h"

EdgeLearningEngine::EdgeLearningEngine(int variant, int firstSide)
    : PositionalEngine(variant, firstSide), sideOneTable{}, sideTwoTable{}, phaseLimits{} {
    sideOneWeights = sideOneTable;
    sideTwoWeights = sideTwoTable;
    // The base constructor cannot reach this class's OnNewGame, so the tables are filled here.
    ResetSideTables();
    SetPhaseLimits();
}

void EdgeLearningEngine::NewGame(int variant, int firstSide) {
    // Sets firstSide, which SetPhaseLimits reads, and calls OnNewGame, which resets the tables.
    // TakeBackTo comes through here too, and its replayed stones build the ratings again.
    GameEngine::NewGame(variant, firstSide);
    SetPhaseLimits();
}

void EdgeLearningEngine::OnNewGame() {
    ResetSideTables();
}

bool EdgeLearningEngine::OnStonePlaced(int row, int col) {
    return RerateEdges(row, col);
}

void EdgeLearningEngine::ResetSideTables() {
    BuildWeightTable();
    for (int i = 0; i < kCells; ++i) {
        sideOneTable[i] = weights[i];
        sideTwoTable[i] = weights[i];
    }
}

void EdgeLearningEngine::SetPhaseLimits() {
    // The side that moved first keeps the opening rule far longer than its opponent, which leaves
    // it after its first move.
    const int firstPair = firstSide == 1 ? 1 : 0;
    // With side 1 first, side 1 keeps the opening rule up to a moveCount of 27, the middle rule
    // from 28 to 55 and the last rule from 56. Side 2 changes at 3 and at 55.
    phaseLimits[firstPair][0] = 27;
    phaseLimits[firstPair][1] = 55;
    phaseLimits[1 - firstPair][0] = 2;
    phaseLimits[1 - firstPair][1] = 54;
}

bool EdgeLearningEngine::ChooseMove(int* row, int* col, int side) const {
    const int count = moveCount;
    const std::int8_t* limits = phaseLimits[side == 1 ? 1 : 0];
    if (count > limits[1]) {
        return MostFlipsEngine::ChooseMove(row, col, side);
    }
    if (count > limits[0]) {
        return PositionalEngine::ChooseMove(row, col, side);
    }
    return ChooseByWeight(row, col, side,
                          [this](int r, int c, int s) { return WeightedFlips(r, c, s); });
}

int EdgeLearningEngine::WeightedFlips(int row, int col, int side) const {
    if (!IsSide(side) || !IsOnBoard(row, col) || board[Index(row, col)] != 0) {
        return 0;
    }
    const int opponent = Opponent(side);
    int total = 0;
    for (int dr = -1; dr <= 1; ++dr) {
        for (int dc = -1; dc <= 1; ++dc) {
            int sum = 0;
            int r = row + dr;
            int c = col + dc;
            // (0, 0) stops at once: the square itself is empty.
            while (board[Index(r, c)] == opponent) {
                sum += weights[Index(r, c)];
                r += dr;
                c += dc;
            }
            if (sum != 0 && board[Index(r, c)] == side) {
                total += sum;
            }
        }
    }
    return total != 0 ? total + weights[Index(row, col)] : 0;
}

bool EdgeLearningEngine::RerateEdges(int row, int col) {
    bool onEdge = false;
    if (IsEdge(row)) {
        // Corners are left out because RerateSquare would return their fixed weight. A corner
        // stone lies on two edges, so both blocks run.
        for (int i = 2; i <= 7; ++i) {
            RerateLineSquare(row, i);
        }
        onEdge = true;
    }
    if (IsEdge(col)) {
        for (int i = 2; i <= 7; ++i) {
            RerateLineSquare(i, col);
        }
        onEdge = true;
    }
    return onEdge;
}

void EdgeLearningEngine::RerateLineSquare(int row, int col) {
    const int index = Index(row, col);
    if (board[index] == 0) {
        sideOneTable[index] = RerateSquare(row, col, 1);
        sideTwoTable[index] = RerateSquare(row, col, 2);
    }
}

std::int8_t EdgeLearningEngine::RerateSquare(int row, int col, int side) const {
    const std::int8_t base = weights[Index(row, col)];
    if (IsEdge(row) == IsEdge(col)) {
        return base;  // a corner or an inner square keeps its fixed weight
    }
    std::uint8_t cells[EdgeLine::kCells];
    BuildEdgeLine(row, col, cells);
    EdgeLine line(cells, side);
    line.Play();
    const int result = line.Result();
    // A loss of any size gives a flat 10 in place of the base, while a gain of 2 gives base + 2.
    return static_cast<std::int8_t>(result < 0 ? 10 : base + result);
}

void EdgeLearningEngine::BuildEdgeLine(int row, int col,
                                       std::uint8_t (&line)[EdgeLine::kCells]) const {
    // Along a column when the square is on one, else along its row. The line runs from the end
    // nearer the square, so the probe always lies in positions 1 to 4.
    const bool alongColumn = IsEdge(col);
    const int along = alongColumn ? row : col;
    // For the square (1, 6) the line is reversed: the probe lands at 9 - 6 = 3 and column 8 at
    // position 1. EdgeLine breaks ties towards low positions, so mirrored lines play out alike.
    const bool reversed = along > 4;
    for (int i = 1; i <= 8; ++i) {
        const int cell = alongColumn ? board[Index(i, col)] : board[Index(row, i)];
        line[reversed ? 9 - i : i] = static_cast<std::uint8_t>(cell);
    }
    line[0] = EdgeLine::kEnd;
    line[9] = EdgeLine::kEnd;
    // Written last, over the empty cell copied from the board, because Play finds its starting
    // place by kProbe.
    line[reversed ? 9 - along : along] = EdgeLine::kProbe;
}

// Level 4: changes its rule with the phase of the game and keeps one weight table per side. In
// the opening it weighs a square by its table weight, then by the fixed weights of the stones it
// would turn; in the middle game it plays as level 3 on its own tables; near the end as level 2.
// After every stone on an edge, each empty edge square of that line is re-rated for both sides by
// a line game (EdgeLine), so squares where a side would lose stones along the edge repel it.
#pragma once

#include <cstdint>

#include "engine/EdgeLine.h"
#include "engine/PositionalEngine.h"

class EdgeLearningEngine : public PositionalEngine {
public:
    EdgeLearningEngine(int variant, int firstSide);
    ~EdgeLearningEngine() override = default;

    void NewGame(int variant, int firstSide) override;
    bool ChooseMove(int* row, int* col, int side) const override;

    void ResetSideTables();
    void SetPhaseLimits();
    bool RerateEdges(int row, int col);
    std::int8_t RerateSquare(int row, int col, int side) const;
    void BuildEdgeLine(int row, int col, std::uint8_t (&line)[EdgeLine::kCells]) const;
    int WeightedFlips(int row, int col, int side) const;

    // The side's re-rated weight of a square (mailbox index), for tests and tools.
    int GetSideWeight(int side, int row, int col) const { return TableFor(side)[Index(row, col)]; }

protected:
    void OnNewGame() override;
    bool OnStonePlaced(int row, int col) override;

private:
    static bool IsEdge(int line) { return line == 1 || line == 8; }
    void RerateLineSquare(int row, int col);

    std::int8_t sideOneTable[kCells];
    std::int8_t sideTwoTable[kCells];
    // Pair 0 is side 2's, pair 1 side 1's: (last move count of the opening, last of the middle).
    std::int8_t phaseLimits[2][2];
};

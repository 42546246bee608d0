// Level 3: plays the legal square of highest weight in a fixed table that favours corners and
// edges and shuns the squares next to corners; among equal weights, the one that turns the most
// stones. Level 4 reuses the choice with its own per-side tables and its own value of a square.
#pragma once

#include <cstdint>

#include "engine/MostFlipsEngine.h"

class PositionalEngine : public MostFlipsEngine {
public:
    PositionalEngine(int variant, int firstSide);
    ~PositionalEngine() override = default;

    bool ChooseMove(int* row, int* col, int side) const override;

    // Fills `weights` with the fixed table: one quadrant mirrored left to right and top to bottom.
    void BuildWeightTable();

protected:
    void OnNewGame() override;

    const std::int8_t* TableFor(int side) const {
        return side == 1 ? sideOneWeights : sideTwoWeights;
    }

    // The weight rule: the legal square with the highest weight in the side's table, ties broken
    // by the greater `value` (row, col, side), then by scan order. `value` must be above 0 exactly
    // on legal squares.
    template <typename Value>
    bool ChooseByWeight(int* row, int* col, int side, Value value) const {
        const std::int8_t* table = TableFor(side);
        int bestRow = 0;
        int bestCol = 0;
        int bestValue = 0;
        for (const std::int8_t r : order) {
            for (const std::int8_t c : order) {
                const int v = value(r, c, side);
                if (v == 0) {
                    continue;
                }
                const int w = table[Index(r, c)];
                const int wb = table[Index(bestRow, bestCol)];
                if (w > wb || (w == wb && v > bestValue)) {
                    bestRow = r;
                    bestCol = c;
                    bestValue = v;
                }
            }
        }
        return bestRow != 0 && WriteSquare(row, col, bestRow, bestCol);
    }

    std::int8_t weights[kCells];
    const std::int8_t* sideOneWeights;
    const std::int8_t* sideTwoWeights;
};

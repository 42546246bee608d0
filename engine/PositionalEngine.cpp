/*
 * Builds a symmetric weight table from one quadrant and leaves the choice of square to
 * ChooseByWeight.
 */
#include "engine/PositionalEngine.h"

namespace {

constexpr std::int8_t kQuadrant[4][4] = {
    {100, 80, 90, 90},
    {80, 20, 40, 30},
    {90, 40, 70, 60},
    {90, 30, 60, 50},
};

}  // namespace

PositionalEngine::PositionalEngine(int variant, int firstSide)
    : MostFlipsEngine(variant, firstSide),
      weights{},
      sideOneWeights(weights),
      sideTwoWeights(weights) {
    BuildWeightTable();
}

void PositionalEngine::OnNewGame() {
    BuildWeightTable();
}

void PositionalEngine::BuildWeightTable() {
    // Index 0, where ChooseByWeight starts its best square, must stay below every real weight, so
    // the first legal square always replaces it.
    for (std::int8_t& weight : weights) {
        weight = 0;
    }
    for (int r = 1; r <= 4; ++r) {
        for (int c = 1; c <= 4; ++c) {
            weights[Index(r, c)] = kQuadrant[r - 1][c - 1];
            // Column 2 mirrors to column 7, for example.
            weights[Index(r, 9 - c)] = kQuadrant[r - 1][c - 1];
        }
    }
    // Runs second because it copies finished rows: row 1 to row 8, row 4 to row 5.
    for (int r = 1; r <= 4; ++r) {
        for (int c = 0; c <= 9; ++c) {
            weights[Index(9 - r, c)] = weights[Index(r, c)];
        }
    }
}

bool PositionalEngine::ChooseMove(int* row, int* col, int side) const {
    return ChooseByWeight(row, col, side,
                          [this](int r, int c, int s) { return CountFlips(r, c, s); });
}

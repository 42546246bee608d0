/*
 * Tries all 64 squares and keeps the one with the greatest CountFlips result.
 */
#include "engine/MostFlipsEngine.h"

bool MostFlipsEngine::ChooseMove(int* row, int* col, int side) const {
    int bestFlips = 0;
    int bestRow = 0;
    int bestCol = 0;
    for (const std::int8_t r : order) {
        for (const std::int8_t c : order) {
            const int flips = CountFlips(r, c, side);
            // Starting from 0 rejects illegal squares; the strict comparison keeps the first of
            // equals.
            if (flips > bestFlips) {
                bestFlips = flips;
                bestRow = r;
                bestCol = c;
            }
        }
    }
    return bestFlips > 0 && WriteSquare(row, col, bestRow, bestCol);
}

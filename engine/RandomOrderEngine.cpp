/*
 * Scans the board in the shuffled order and stops at the first square where CountFlips is above 0.
 */
#include "engine/RandomOrderEngine.h"

bool RandomOrderEngine::ChooseMove(int* row, int* col, int side) const {
    for (const std::int8_t r : order) {
        for (const std::int8_t c : order) {
            if (CountFlips(r, c, side) > 0) {
                return WriteSquare(row, col, r, c);
            }
        }
    }
    return false;
}

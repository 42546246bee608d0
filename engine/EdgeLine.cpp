/*
 * Plays a small capture game on eight squares between two end marks and reports how the number of
 * opposing stones changed. Play forces the probe stone down, then BestPosition and Place alternate
 * until the side to move can turn nothing; there is no passing. Result has a meaning only after
 * Play.
 */
#include "engine/EdgeLine.h"

#include <initializer_list>

EdgeLine::EdgeLine(const std::uint8_t (&cells)[kCells], int ratedSide)
    : ratedSide(static_cast<std::int8_t>(ratedSide)),
      opponent(static_cast<std::int8_t>(ratedSide == 1 ? 2 : 1)),
      cells{},
      opponentAtStart(0),
      ratedSideToMove(true) {
    for (int i = 0; i < kCells; ++i) {
        this->cells[i] = cells[i];
    }
    opponentAtStart = static_cast<std::int8_t>(CountOpponent());
}

int EdgeLine::CountOpponent() const {
    int count = 0;
    for (int position = 1; position <= 8; ++position) {
        count += cells[position] == opponent;
    }
    return count;
}

void EdgeLine::Play() {
    for (int position = 1; position <= 8; ++position) {
        if (cells[position] == kProbe) {
            Place(position, ratedSide, true);
            break;
        }
    }
    for (;;) {
        const int side = SideToMove();
        const int position = BestPosition(side);
        if (position == 0) {
            return;
        }
        Place(position, side, false);
    }
}

int EdgeLine::Result() const {
    // With the probe at 2 and one opposing stone at 3, the probe turns nothing, the opponent
    // answers at 1 and turns it, and the game stops: 1 - 3 = -2.
    return opponentAtStart - CountOpponent();
}

int EdgeLine::BracketedRun(int position, int step, int side) const {
    const int other = side == 1 ? 2 : 1;
    int length = 0;
    int at = position + step;
    // The end marks equal neither side, so the scan stops at 0 or 9 at the latest.
    while (cells[at] == other) {
        ++length;
        at += step;
    }
    return length > 0 && cells[at] == side ? length : 0;
}

int EdgeLine::LineFlips(int position, int side) const {
    if (position < 1 || position > 8) {
        return 0;
    }
    return BracketedRun(position, -1, side) + BracketedRun(position, +1, side);
}

bool EdgeLine::Place(int position, int side, bool force) {
    if (position < 1 || position > 8) {
        return false;
    }
    // A forced stone counts as placed even when it turns nothing. Without force and without a run,
    // the cells and the turn stay as they were.
    bool placed = force;
    for (const int step : {-1, +1}) {
        const int length = BracketedRun(position, step, side);
        for (int k = 1; k <= length; ++k) {
            cells[position + k * step] = static_cast<std::uint8_t>(side);
        }
        placed = placed || length > 0;
    }
    if (placed) {
        cells[position] = static_cast<std::uint8_t>(side);
        ratedSideToMove = !ratedSideToMove;
    }
    return placed;
}

int EdgeLine::BestPosition(int side) const {
    int best = 0;
    int bestFlips = 0;
    for (int position = 1; position <= 8; ++position) {
        // Only empty positions are played, as on the board itself; the probe stone, placed by
        // force before this is ever asked, is the one stone that goes where play could not.
        if (cells[position] != 0) {
            continue;
        }
        const int flips = LineFlips(position, side);
        // Strictly greater, so the lowest position wins a tie and a position that turns nothing is
        // not chosen.
        if (flips > bestFlips) {
            bestFlips = flips;
            best = position;
        }
    }
    return best;
}

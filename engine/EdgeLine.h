// A one-dimensional game along an edge line of the board, used to rate an empty edge square for
// a side: the rated side puts a stone on the probe position, then both sides take turns at the
// position that turns the most stones along the line until the side to move has none. The result
// is how many opponent stones the rated side removed from the line (negative when the opponent
// gained). A short-lived value: it lives on the stack for one rating.
#pragma once

#include <cstdint>

class EdgeLine {
public:
    static constexpr int kCells = 10;
    static constexpr std::uint8_t kEnd = 255;
    static constexpr std::uint8_t kProbe = 3;

    // `cells`: positions 0 and 9 hold kEnd, 1 to 8 the line as 0, 1 or 2 and the probe as kProbe.
    EdgeLine(const std::uint8_t (&cells)[kCells], int ratedSide);
    virtual ~EdgeLine() = default;

    // Plays the probe stone, then the line game to its end.
    void Play();
    int Result() const;

    int LineFlips(int position, int side) const;
    bool Place(int position, int side, bool force);
    int BestPosition(int side) const;
    int SideToMove() const { return ratedSideToMove ? ratedSide : opponent; }

private:
    int CountOpponent() const;
    // Length of the run of the opponent's stones from `position` in `step` when `side` closes it.
    int BracketedRun(int position, int step, int side) const;

    std::int8_t ratedSide;
    std::int8_t opponent;
    std::uint8_t cells[kCells];
    std::int8_t opponentAtStart;
    bool ratedSideToMove;
};

// The process's one pseudo-random generator. The engine's scan-order shuffles and the board's
// draw of the start variant both take their numbers from here, so a single seed (set once by the
// game dialog at start-up, or by a test) fixes every random choice of a run. The engine itself
// never seeds it. Use it from one thread at a time (the interface thread in the game).
#pragma once

#include <cstdint>

class RandomSource {
public:
    // Restarts the sequence; the same seed always gives the same numbers.
    static void Seed(std::uint32_t seed);

    // The next number of the sequence, uniform over 0 to 2^31 - 3, so never negative.
    static int Next();
};

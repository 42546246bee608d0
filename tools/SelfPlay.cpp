// Plays many games between two computer levels and prints how the first level fared: wins, draws,
// losses and the mean disc difference. The first side alternates game by game and every game
// draws its start variant from the one shared generator, seeded from the command line.
//
//   dravel-selfplay [--games N] [--seed S] [LEVEL_A LEVEL_B]     (defaults: 1000 games, seed 1, 4
//   1) dravel-selfplay --table [--games N] [--seed S]               (every pair of levels)
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "engine/RandomSource.h"
#include "tools/Match.h"

namespace {

struct Tally {
    int wins = 0;
    int draws = 0;
    int losses = 0;
    long discDifference = 0;
};

// A's side and the first side run through their four combinations every four games, so A moves
// first in half the games, holding each colour equally often.
Tally PlaySeries(int levelA, int levelB, int games) {
    Tally tally;
    for (int game = 0; game < games; ++game) {
        const int variant = RandomSource::Next() % 8;
        const int firstSide = game % 2 == 0 ? 1 : 2;
        const bool aIsSideOne = (game / 2) % 2 == 0;
        auto sideOne = MakeLevel(aIsSideOne ? levelA : levelB, variant, firstSide);
        auto sideTwo = MakeLevel(aIsSideOne ? levelB : levelA, variant, firstSide);
        const MatchResult result = PlayMatch(*sideOne, *sideTwo);
        const int difference = aIsSideOne ? result.sideOneStones - result.sideTwoStones
                                          : result.sideTwoStones - result.sideOneStones;
        tally.discDifference += difference;
        if (difference > 0) {
            ++tally.wins;
        } else if (difference < 0) {
            ++tally.losses;
        } else {
            ++tally.draws;
        }
    }
    return tally;
}

void PrintRow(int levelA, int levelB, int games, const Tally& tally) {
    std::printf("| %d | %d | %5d | %5d | %5d | %+7.2f |\n", levelA, levelB, tally.wins, tally.draws,
                tally.losses, static_cast<double>(tally.discDifference) / games);
}

int Usage() {
    std::fprintf(stderr,
                 "usage: dravel-selfplay [--games N] [--seed S] [--table | LEVEL_A LEVEL_B]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    int games = 1000;
    unsigned seed = 1;
    bool table = false;
    int levels[2] = {4, 1};
    int levelsGiven = 0;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--games") == 0 && i + 1 < argc) {
            games = std::atoi(argv[++i]);
        } else if (std::strcmp(argv[i], "--seed") == 0 && i + 1 < argc) {
            seed = static_cast<unsigned>(std::strtoul(argv[++i], nullptr, 10));
        } else if (std::strcmp(argv[i], "--table") == 0) {
            table = true;
        } else if (levelsGiven < 2 && argv[i][0] >= '1' && argv[i][0] <= '4' && argv[i][1] == 0) {
            levels[levelsGiven++] = argv[i][0] - '0';
        } else {
            return Usage();
        }
    }
    if (games <= 0 || (levelsGiven != 0 && levelsGiven != 2)) {
        return Usage();
    }
    RandomSource::Seed(seed);
    std::printf("%d games per pair, seed %u; results for level A\n\n", games, seed);
    std::printf("| A | B |  wins | draws | losses | mean disc diff |\n|---|---|---|---|---|---|\n");
    for (int a = 1; a <= 4; ++a) {
        for (int b = 1; b <= 4; ++b) {
            const bool wanted = table ? a <= b : (a == levels[0] && b == levels[1]);
            if (wanted) {
                PrintRow(a, b, games, PlaySeries(a, b, games));
            }
        }
    }
    return 0;
}

// Plays one game between two computer levels, for the self-play tool and the engine tests. Each
// level has its own engine; every move is applied to both, so each chooses on the same position
// with its own tables and scan order. Passes follow the board window's rule: a side without a
// legal square passes, and the game ends when neither side can move or the engine says it is over.
#pragma once

#include <functional>
#include <memory>

#include "engine/GameEngine.h"

// Level 1 to 4; anything else gives level 4, as the level list does.
std::unique_ptr<GameEngine> MakeLevel(int level, int variant, int firstSide);

struct MatchStep {
    int side;  // the side that moved or passed
    int row;   // 0 for a pass
    int col;
};

struct MatchResult {
    int sideOneStones = 0;
    int sideTwoStones = 0;
    int stonesPlaced = 0;
    int passes = 0;
};

// `sideOneLevel` chooses for side 1 and `sideTwoLevel` for side 2; passing one engine as both
// lets it play itself. `onStep`, when set, runs after each move or pass has been applied.
MatchResult PlayMatch(GameEngine& sideOneLevel, GameEngine& sideTwoLevel,
                      const std::function<void(const MatchStep&)>& onStep = {});

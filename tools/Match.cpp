/*
 * Runs a game by asking the engine of the side to move for a square and applying the answer to
 * both engines, which keeps their positions in step. Turn, end of game and final counts are read
 * from side 1's engine alone, so both must start from the same position and first side. MakeLevel
 * builds such engines.
 */
#include "tools/Match.h"

#include "engine/Levels.h"

std::unique_ptr<GameEngine> MakeLevel(int level, int variant, int firstSide) {
    // The engine factory counts from 0, so level 1 becomes 0.
    return MakeLevelEngine(level - 1, variant, firstSide);
}

MatchResult PlayMatch(GameEngine& sideOneLevel, GameEngine& sideTwoLevel,
                      const std::function<void(const MatchStep&)>& onStep) {
    MatchResult result;
    GameEngine* players[2] = {&sideOneLevel, &sideTwoLevel};
    // Each engine once, also when one plays both sides.
    const auto applyToEach = [&](const auto& action) {
        action(sideOneLevel);
        if (&sideTwoLevel != &sideOneLevel) {
            action(sideTwoLevel);
        }
    };
    while (!sideOneLevel.IsGameOver()) {
        const int side = sideOneLevel.GetSideToMove();
        MatchStep step{side, 0, 0};
        if (players[side - 1]->ChooseMove(&step.row, &step.col, side)) {
            applyToEach(
                [&](GameEngine& engine) { engine.PlaceStone(step.row, step.col, side, false); });
        } else if (sideOneLevel.ChooseMove(nullptr, nullptr, 3 - side)) {
            applyToEach([](GameEngine& engine) { engine.Pass(); });
            ++result.passes;
        } else {
            break;  // neither side can move
        }
        if (onStep) {
            onStep(step);
        }
    }
    sideOneLevel.CountStones(&result.sideOneStones, &result.sideTwoStones);
    result.stonesPlaced = sideOneLevel.GetMoveCount();
    return result;
}

/*
 * Turns a row of the level list into a newly built engine, handed to the caller as its sole owner
 * behind the common GameEngine interface.
 */
#include "engine/Levels.h"

#include "engine/EdgeLearningEngine.h"
#include "engine/MostFlipsEngine.h"
#include "engine/PositionalEngine.h"
#include "engine/RandomOrderEngine.h"

std::unique_ptr<GameEngine> MakeLevelEngine(int levelIndex, int variant, int firstSide) {
    switch (levelIndex) {
        case 0:
            return std::make_unique<RandomOrderEngine>(variant, firstSide);
        case 1:
            return std::make_unique<MostFlipsEngine>(variant, firstSide);
        case 2:
            return std::make_unique<PositionalEngine>(variant, firstSide);
        // Negative rows land here too, so the result is never null.
        default:
            return std::make_unique<EdgeLearningEngine>(variant, firstSide);
    }
}

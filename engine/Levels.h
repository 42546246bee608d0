// The four computer levels by the row of the level list: rows 0 to 3 give levels 1 to 4, and any
// other row gives level 4, the strongest.
#pragma once

#include <memory>

#include "engine/GameEngine.h"

std::unique_ptr<GameEngine> MakeLevelEngine(int levelIndex, int variant, int firstSide);

// The level list's rows as engines: index 0 to 3 give computer levels 1 to 4, and any other
// index gives level 4.
#pragma once

#include <memory>

#include "engine/GameEngine.h"

std::unique_ptr<GameEngine> MakeLevelEngine(int levelIndex, int variant, int firstSide);

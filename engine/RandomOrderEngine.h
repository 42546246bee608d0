// Level 1: plays the first legal square in the game's shuffled scan order.
#pragma once

#include "engine/GameEngine.h"

class RandomOrderEngine : public GameEngine {
public:
    RandomOrderEngine(int variant, int firstSide) : GameEngine(variant, firstSide) {}
    ~RandomOrderEngine() override = default;

    bool ChooseMove(int* row, int* col, int side) const override;
};

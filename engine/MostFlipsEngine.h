// Level 2: plays the legal square that turns the most stones; ties go to the square met first in
// the scan order.
#pragma once

#include "engine/GameEngine.h"

class MostFlipsEngine : public GameEngine {
public:
    MostFlipsEngine(int variant, int firstSide) : GameEngine(variant, firstSide) {}
    ~MostFlipsEngine() override = default;

    bool ChooseMove(int* row, int* col, int side) const override;
};

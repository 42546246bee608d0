// A picture described independently of its size: a function from a point of the unit square
// (x to the right, y downwards, both 0 to 1) to the paint there. The same scene renders as a
// 32-pixel 16-colour icon and as a 128-pixel true-colour one, drawn at each size.
#pragma once

#include <functional>

#include "resources/generator/Color.h"

namespace resgen {

// Position `t` along `ramp`; a null ramp leaves the point transparent.
struct Paint {
    const Ramp* ramp = nullptr;
    double t = 0;
};

using Scene = std::function<Paint(double x, double y)>;

}  // namespace resgen

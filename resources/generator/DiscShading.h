// How a Reversi disc is lit, shared by the stone tiles, the icons and the about pictures so that
// the stones look the same everywhere: a gently domed face with a rounded edge, lit from the top
// left, with a glint on the upper left and a darker rim on the lower right.
#pragma once

#include "resources/generator/Scene.h"

namespace resgen {

// The position along a disc ramp (0 darkest, 1 the glint) at (u, v), the offset from the disc's
// centre in units of its radius; meaningful for u² + v² <= 1.
double DiscLight(double u, double v);

// The disc of `ramp` centred on (cx, cy) with `radius` at (x, y), or a null paint outside it;
// its outer `outline` (in the same units as the radius) is the ramp's darkest colour, which keeps
// the edge clear against any square. `squash` narrows it horizontally (1 round, towards 0 seen
// edge-on while it turns over).
Paint DiscAt(const Ramp& ramp, double x, double y, double cx, double cy, double radius,
             double outline, double squash = 1.0);

}  // namespace resgen

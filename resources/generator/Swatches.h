// The colours the art shares. The squares, the marker frame and white are exact values the game
// relies on: the marker is AND-combined onto the squares, so only pure colours give a pure frame.
// The disc ramps run from the rim's shade to the highlight and share white as their glint.
#pragma once

#include "resources/generator/Color.h"

namespace resgen {

inline constexpr Rgb kWhite{255, 255, 255};
inline constexpr Rgb kYellow{255, 255, 0};
inline constexpr Rgb kGreen{0, 255, 0};
inline constexpr Rgb kBlack{0, 0, 0};

// The shade a disc casts on a yellow and on a white square.
inline constexpr Rgb kYellowShadow{206, 186, 0};
inline constexpr Rgb kWhiteShadow{200, 200, 196};

inline const Ramp kRedDisc = {{92, 0, 8},    {158, 8, 18},    {212, 28, 30},
                              {244, 86, 72}, {255, 166, 150}, kWhite};
inline const Ramp kBlueDisc = {{6, 14, 84},    {16, 42, 156},   {34, 84, 216},
                               {90, 142, 248}, {172, 202, 255}, kWhite};

}  // namespace resgen

// The game's five sounds, each in the format and length the board window's pacing relies on
// (synchronous sounds set the speed of a move's animation).
#pragma once

#include "resources/generator/Bytes.h"

namespace resgen {

// A rising phrase of bell-like notes ending on a chord: 3.85 s, 8-bit mono, 22 050 Hz.
Bytes StartSound();
// A falling tone: 0.39 s, 16-bit stereo, 22 050 Hz.
Bytes CancelSound();
// A bright wooden click: 0.25 s, 8-bit mono, 22 050 Hz.
Bytes PersonStoneSound();
// A deeper wooden knock: 0.25 s, 8-bit mono, 11 025 Hz.
Bytes ComputerStoneSound();
// A soft swish with a light tap: 0.20 s, 8-bit mono, 22 050 Hz.
Bytes FlipSound();

}  // namespace resgen

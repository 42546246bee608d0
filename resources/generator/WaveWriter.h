// RIFF/WAVE files of uncompressed PCM: 8-bit samples unsigned around 128, 16-bit signed.
#pragma once

#include <vector>

#include "resources/generator/Bytes.h"
#include "resources/generator/Synth.h"

namespace resgen {

// The channels (all of one rate and length) interleaved, rounded to `bits` (8 or 16) and clamped
// to the format's range. A data chunk of odd size is followed by the pad byte RIFF asks for.
Bytes Wave(const std::vector<Signal>& channels, int bits);

}  // namespace resgen

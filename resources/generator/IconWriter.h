// Icon (.ico) files of 16-colour images, each with its transparency mask.
#pragma once

#include <vector>

#include "resources/generator/Bytes.h"
#include "resources/generator/Image.h"

namespace resgen {

// One entry per image (each at most 255 pixels wide and high), 4 bits per pixel. A pixel less
// than half opaque is transparent: its mask bit is set and its colour stored as black, so that
// drawing it leaves the screen as it was.
Bytes Icon16Colours(const std::vector<Image>& images);

}  // namespace resgen

// A picture as palette indices, for the 16-colour formats (BMP and ICO at 4 bits per pixel).
#pragma once

#include <cstdint>
#include <vector>

#include "resources/generator/Image.h"

namespace resgen {

struct IndexedImage {
    int width = 0;
    int height = 0;
    std::vector<Rgb> palette;  // always 16 entries, unused ones black
    std::vector<std::uint8_t> indices;
};

// The palette is the picture's own colours in order of first appearance, padded with black.
// Throws std::runtime_error when the picture holds more than 16 colours: art for a 16-colour
// bitmap must be made from ramps whose colours fit.
IndexedImage ToSixteenColours(const Image& image);

}  // namespace resgen

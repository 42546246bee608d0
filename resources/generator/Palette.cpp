// Collecting a picture's colours into a 16-entry palette.
#include "resources/generator/Palette.h"

#include <algorithm>
#include <stdexcept>

#include "resources/generator/Swatches.h"

namespace resgen {

namespace {

constexpr std::size_t kColours = 16;

// Returns the colour's position, appending the colour if it is new. Entries are never moved, so
// indices handed out earlier stay valid.
std::uint8_t IndexOf(std::vector<Rgb>& palette, Rgb colour) {
    const auto found = std::find(palette.begin(), palette.end(), colour);
    if (found != palette.end()) {
        return static_cast<std::uint8_t>(found - palette.begin());
    }
    // Checked only after the search, so a full palette still accepts colours it already holds and
    // only a seventeenth distinct one throws.
    if (palette.size() == kColours) {
        throw std::runtime_error("a 16-colour picture uses more than 16 colours");
    }
    palette.push_back(colour);
    return static_cast<std::uint8_t>(palette.size() - 1);
}

}  // namespace

IndexedImage ToSixteenColours(const Image& image) {
    IndexedImage indexed{image.width, image.height, {}, {}};
    indexed.indices.reserve(image.pixels.size());
    for (const Rgb& colour : image.pixels) {
        indexed.indices.push_back(IndexOf(indexed.palette, colour));
    }
    // Padding has to wait until every pixel is indexed; a palette filled up earlier would reject
    // the next new colour.
    indexed.palette.resize(kColours, kBlack);
    return indexed;
}

}  // namespace resgen

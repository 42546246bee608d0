// A rendered picture: one colour and one opacity (0 transparent to 255 opaque) per pixel, rows
// from the top. The file writers take it from here.
#pragma once

#include <cstdint>
#include <vector>

#include "resources/generator/Color.h"

namespace resgen {

struct Image {
    Image(int w, int h, Rgb fill = {}, std::uint8_t opacity = 255)
        : width(w), height(h), pixels(Count(w, h), fill), alpha(Count(w, h), opacity) {}

    Rgb& At(int x, int y) { return pixels[Index(x, y)]; }
    const Rgb& At(int x, int y) const { return pixels[Index(x, y)]; }
    std::uint8_t& AlphaAt(int x, int y) { return alpha[Index(x, y)]; }
    std::uint8_t AlphaAt(int x, int y) const { return alpha[Index(x, y)]; }

    int width;
    int height;
    std::vector<Rgb> pixels;
    std::vector<std::uint8_t> alpha;

private:
    static std::size_t Count(int w, int h) { return static_cast<std::size_t>(w) * h; }
    std::size_t Index(int x, int y) const { return static_cast<std::size_t>(y) * width + x; }
};

}  // namespace resgen

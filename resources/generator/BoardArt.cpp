// The board, the tiles and the marker.
#include "resources/generator/BoardArt.h"

#include "resources/generator/DiscShading.h"
#include "resources/generator/Raster.h"
#include "resources/generator/Shapes.h"
#include "resources/generator/Swatches.h"

namespace resgen {

namespace {

constexpr int kSquare = 50;
constexpr int kBoard = 8 * kSquare;
constexpr int kFrame = 2;

// In units of the tile. The shadow's far edge stops at pixel 47, short of the marker's frame.
constexpr double kPixel = 1.0 / kSquare;
constexpr double kDiscRadius = 0.39;
constexpr double kShadowDx = 0.025;
constexpr double kShadowDy = 0.035;

}  // namespace

Image BoardPicture() {
    Image board(kBoard, kBoard);
    for (int y = 0; y < kBoard; ++y) {
        for (int x = 0; x < kBoard; ++x) {
            // Squares alternate by the parity of column plus row, starting with yellow at the top
            // left: pixel (60, 10) has 1 + 0 = 1 and is white.
            board.At(x, y) = (x / kSquare + y / kSquare) % 2 == 0 ? kYellow : kWhite;
        }
    }
    return board;
}

Image StoneTile(const Ramp& disc, Rgb square, Rgb shadow) {
    // The paints returned by the scene point to this local ramp, so they must not be used after
    // this function returns.
    const Ramp ground = {shadow, square};
    const Scene tile = [&](double x, double y) {
        const Paint stone = DiscAt(disc, x, y, 0.5, 0.5, kDiscRadius, kPixel);
        if (stone.ramp != nullptr) {
            return stone;
        }
        // The shadow fades out 0.02 beyond its circle, so its lowest point is 0.5 + 0.035 + 0.385
        // + 0.02 = 0.94 of the tile, which is pixel 47.
        const double fromShadow =
            Circle(x, y, 0.5 + kShadowDx, 0.5 + kShadowDy, kDiscRadius - 0.005);
        return Paint{&ground, SmoothStep(-0.015, 0.02, fromShadow)};
    };
    return RenderDithered(tile, kSquare, kSquare);
}

Image MarkerPicture() {
    Image marker(kSquare, kSquare, kWhite);
    for (int y = 0; y < kSquare; ++y) {
        for (int x = 0; x < kSquare; ++x) {
            // True for pixels 0, 1, 48 and 49 in either direction; the inside keeps the white it
            // was filled with.
            const bool edge =
                x < kFrame || y < kFrame || x >= kSquare - kFrame || y >= kSquare - kFrame;
            if (edge) {
                marker.At(x, y) = kGreen;
            }
        }
    }
    return marker;
}

}  // namespace resgen

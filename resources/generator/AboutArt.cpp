// Both about pictures, drawn in pixels of the 75 x 72 picture and rendered smooth.
#include "resources/generator/AboutArt.h"

#include <cmath>
#include <span>

#include "resources/generator/DiscShading.h"
#include "resources/generator/Raster.h"
#include "resources/generator/Shapes.h"
#include "resources/generator/Swatches.h"

namespace resgen {

namespace {

constexpr int kWidth = 75;
constexpr int kHeight = 72;

const Ramp kYellowGround = {kYellowShadow, kYellow};
const Ramp kWhiteGround = {kWhiteShadow, kWhite};
const Ramp kBackdrop = {{196, 212, 236}, {244, 248, 255}};
const Ramp kPaper = {{214, 214, 210}, kWhite};
const Ramp kPaperEdge = {{96, 100, 112}};
const Ramp kTextLine = {{132, 142, 170}};
const Ramp kPencilBody = {{196, 108, 0}, {250, 186, 20}, {255, 226, 120}};
const Ramp kPencilWood = {{236, 196, 140}};
const Ramp kGraphite = {{52, 52, 60}};
const Ramp kFerrule = {{120, 124, 132}, {226, 228, 234}};
const Ramp kEraser = {{200, 90, 110}, {250, 150, 170}};

// A scene whose points are pixels of the picture rather than the unit square.
Image RenderInPixels(const std::function<Paint(double, double)>& inPixels) {
    // The renderer passes coordinates from 0 to 1, so its centre (0.5, 0.5) becomes pixel position
    // (37.5, 36).
    return RenderSmooth([&](double x, double y) { return inPixels(x * kWidth, y * kHeight); },
                        kWidth, kHeight);
}

// The squash factor narrows the stone horizontally: with radius 10, 0.36 leaves a half-width of
// 3.6 pixels, while 1 is a full circle.
struct Stone {
    const Ramp* ramp;
    double cx, cy, squash;
};

constexpr double kStoneRadius = 10;

// The first stone in the list that covers the point wins, so list order is stacking order. A paint
// with a null ramp means that no stone is there, and callers test for it.
Paint Stones(double x, double y, std::span<const Stone> stones) {
    for (const Stone& s : stones) {
        const Paint paint = DiscAt(*s.ramp, x, y, s.cx, s.cy, kStoneRadius, 0.8, s.squash);
        if (paint.ramp != nullptr) {
            return paint;
        }
    }
    return {};
}

// Each shadow is the stone's outline moved 1.5 right and 2.5 down, so a stone at (37.5, 36) has
// its shadow centred on (39, 38.5). The distance d is negative inside that outline. Taking the
// smallest light keeps overlapping shadows from adding up to a darker patch.
double ShadowLight(double x, double y, std::span<const Stone> stones) {
    double light = 1;
    for (const Stone& s : stones) {
        const double d = std::hypot((x - s.cx - 1.5) / s.squash, y - s.cy - 2.5) - kStoneRadius;
        light = std::fmin(light, SmoothStep(-2.5, 2.0, d));
    }
    return light;
}

// A pencil lying from its tip at the lower left up to its eraser, measured along and across it.
Paint Pencil(double x, double y) {
    constexpr double kTipX = 33, kTipY = 60, kDirX = 0.62, kDirY = -0.785;
    // The direction (0.62, -0.785) has a length of almost exactly 1, so both projections come out
    // in pixels. Its y is negative because y grows downwards and the pencil points up.
    const double along = (x - kTipX) * kDirX + (y - kTipY) * kDirY;
    const double across = (y - kTipY) * kDirX - (x - kTipX) * kDirY;
    constexpr double kHalf = 4.2, kTip = 10, kBody = 44, kBand = 4, kRubber = 5;
    if (along < 0 || along > kBody + kBand + kRubber) {
        return {};
    }
    if (along < kTip) {
        // The sharpened end widens evenly from the tip: 5 pixels along, the half-width is 4.2 * 5
        // / 10 = 2.1. The first 3.5 pixels are graphite and the rest is wood.
        if (std::abs(across) > kHalf * along / kTip) {
            return {};
        }
        return {along < kTip * 0.35 ? &kGraphite : &kPencilWood, 0};
    }
    if (std::abs(across) > kHalf) {
        return {};
    }
    // Runs from 1 at across = -4.2 to 0 at +4.2, which shades the pencil across its width as a
    // round body.
    const double round = 0.5 - across / (2 * kHalf);
    // The bounds are measured from the tip, so the body ends at 44, the ferrule at 48 and the
    // eraser at 53.
    const Ramp* ramp = along < kBody ? &kPencilBody : along < kBody + kBand ? &kFerrule : &kEraser;
    return {ramp, round};
}

}  // namespace

Image GameAboutPicture() {
    // Static, so that the lambda below can use the array without capturing it. In the turning pair
    // the red face must come before the blue one, otherwise the blue would cover it instead of
    // showing as a rim on the right.
    static const Stone stones[] = {
        {&kRedDisc, 12.5, 12, 1},
        {&kBlueDisc, 37.5, 36, 1},
        {&kRedDisc, 62.5, 60, 1},
        {&kBlueDisc, 62.5, 12, 1},
        {&kRedDisc, 37.5, 12, 1},
        // turning over: its red face, and the rim of its blue face behind
        {&kRedDisc, 11.5, 60, 0.36},
        {&kBlueDisc, 14, 60, 0.36},
    };
    return RenderInPixels([](double x, double y) {
        const Paint stone = Stones(x, y, stones);
        if (stone.ramp != nullptr) {
            return stone;
        }
        // The picture holds 3 by 3 squares of 25 x 24 pixels. The point (30, 10) has 1 + 0 = 1,
        // which is odd, so it is white.
        const bool yellow = (static_cast<int>(x / 25) + static_cast<int>(y / 24)) % 2 == 0;
        return Paint{yellow ? &kYellowGround : &kWhiteGround, ShadowLight(x, y, stones)};
    });
}

Image CustomizerAboutPicture() {
    static const Stone bullets[] = {
        {&kRedDisc, 22, 22, 1}, {&kBlueDisc, 22, 38, 1}, {&kRedDisc, 22, 54, 1}};
    return RenderInPixels([](double x, double y) {
        // The pencil is tested first so that it lies over the page, its edge and the backdrop
        // alike.
        const Paint pencil = Pencil(x, y);
        if (pencil.ramp != nullptr) {
            return pencil;
        }
        // The distance is positive outside the page; from 0 down to -1 it gives an outline one
        // pixel wide, and anything deeper is the page's face.
        const double page = RoundedBox(x, y, 34, 36, 24, 31, 1.5);
        if (page > 0) {
            return Paint{&kBackdrop, 1 - y / kHeight};
        }
        if (page > -1) {
            return Paint{&kPaperEdge, 0};
        }
        for (int i = 0; i < 3; ++i) {
            const Stone& b = bullets[i];
            const Paint bullet = DiscAt(*b.ramp, x, y, b.cx, b.cy, 5, 0.6);
            if (bullet.ramp != nullptr) {
                return bullet;
            }
            if (Stroke(x, y, 31, b.cy, i == 1 ? 44 : 50, b.cy, 3.4) < 0) {
                return Paint{&kTextLine, 0};
            }
        }
        // The value grows upwards and to the right: 0 at (0, 70), and the full 60 is reached at
        // (50, 20).
        return Paint{&kPaper, SmoothStep(0, 60, 70 - y + x * 0.2)};
    });
}

}  // namespace resgen

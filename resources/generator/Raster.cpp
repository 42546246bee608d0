// Point sampling with ordered dithering, and supersampling with blending.
#include "resources/generator/Raster.h"

#include <cmath>

namespace resgen {

namespace {

// Each rank from 0 to 15 occurs once, so in every 4 x 4 tile a fraction f of a step turns about 16
// * f pixels to the upper colour, spread out rather than clumped.
constexpr int kBayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};

double Threshold(int x, int y) {
    // The half keeps thresholds between 0.03125 and 0.96875, so a position exactly on a ramp step
    // always picks that step's colour.
    return (kBayer[y % 4][x % 4] + 0.5) / 16.0;
}

// Pulls t towards the ramp's own steps so that dithering shows only in a narrow band where one
// step gives way to the next; the rest of each band is one clean colour.
double Banded(const Ramp& ramp, double t) {
    const double steps = static_cast<double>(ramp.size() - 1);
    // A single colour has no steps, and the division at the end would be by zero.
    if (steps < 1) {
        return t;
    }
    const double position = std::fmin(std::fmax(t, 0.0), 1.0) * steps;
    const double base = std::floor(position);
    const double f = position - base;
    // The lowest 0.3 and the highest 0.3 of each step become flat and the middle is stretched over
    // the whole step. With three colours, t = 0.7 is position 1.4; f = 0.4 eases to 0.25, so 4
    // pixels in 16 take the upper colour instead of about 6.
    const double eased = std::fmin(std::fmax((f - 0.3) / 0.4, 0.0), 1.0);
    return (base + eased) / steps;
}

std::uint8_t ToByte(double value) {
    // Clamping comes first because the cast would wrap values outside 0 to 255.
    return static_cast<std::uint8_t>(std::lround(std::fmin(std::fmax(value, 0.0), 255.0)));
}

}  // namespace

Image RenderDithered(const Scene& scene, int width, int height) {
    // Starts fully transparent, so points where the scene paints nothing need no further handling.
    Image image(width, height, {}, 0);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const Paint paint = scene((x + 0.5) / width, (y + 0.5) / height);
            if (paint.ramp != nullptr) {
                image.At(x, y) = Pick(*paint.ramp, Banded(*paint.ramp, paint.t), Threshold(x, y));
                image.AlphaAt(x, y) = 255;
            }
        }
    }
    return image;
}

Image RenderSmooth(const Scene& scene, int width, int height, int samples) {
    Image image(width, height, {}, 0);
    const double step = 1.0 / samples;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            Mix sum;
            int covered = 0;
            for (int sy = 0; sy < samples; ++sy) {
                for (int sx = 0; sx < samples; ++sx) {
                    const Paint paint =
                        scene((x + (sx + 0.5) * step) / width, (y + (sy + 0.5) * step) / height);
                    // Empty samples add nothing to the colour, not even black, so edge pixels keep
                    // the shape's own colour and only their opacity falls.
                    if (paint.ramp == nullptr) {
                        continue;
                    }
                    const Mix colour = Blend(*paint.ramp, paint.t);
                    sum = {sum.r + colour.r, sum.g + colour.g, sum.b + colour.b};
                    ++covered;
                }
            }
            if (covered > 0) {
                // The average is over the covered samples alone. With 9 of 36 covered, the colour
                // is the mean of those 9 and the opacity is 255 * 9 / 36 = 63.75, rounded to 64.
                image.At(x, y) = {ToByte(sum.r / covered), ToByte(sum.g / covered),
                                  ToByte(sum.b / covered)};
                image.AlphaAt(x, y) = ToByte(255.0 * covered / (samples * samples));
            }
        }
    }
    return image;
}

}  // namespace resgen

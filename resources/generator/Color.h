// Colours and ramps. A ramp is a short list of colours from dark to light; art asks for a
// position t in [0, 1] along it, which the smooth renderer blends and the 16-colour renderer
// turns into one of the ramp's own colours by ordered dithering.
#pragma once

#include <cstdint>
#include <vector>

namespace resgen {

struct Rgb {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    bool operator==(const Rgb&) const = default;
};

// A colour with each channel in [0, 255] as a real number, for blending.
struct Mix {
    double r = 0;
    double g = 0;
    double b = 0;
};

using Ramp = std::vector<Rgb>;

// The blend at t (clamped to [0, 1]) between the ramp's neighbouring colours.
Mix Blend(const Ramp& ramp, double t);

// The ramp colour that ordered dithering picks at t for a pixel whose threshold is `threshold`
// in [0, 1): t between two steps picks the upper one on that fraction of the pixels.
Rgb Pick(const Ramp& ramp, double t, double threshold);

}  // namespace resgen

// Blending and dithered picking along a ramp.
#include "resources/generator/Color.h"

#include <algorithm>
#include <cmath>

namespace resgen {

namespace {

// With n colours the result runs from 0 to n - 1, and a ramp of one colour gives 0 for any t. The
// ramp must not be empty, since size() - 1 would wrap round.
double Scaled(const Ramp& ramp, double t) {
    return std::clamp(t, 0.0, 1.0) * static_cast<double>(ramp.size() - 1);
}

}  // namespace

Mix Blend(const Ramp& ramp, double t) {
    const double position = Scaled(ramp, t);
    const auto low = static_cast<std::size_t>(std::floor(position));
    // At t = 1 `low` is already the last colour, so `high` has to stay on it.
    const std::size_t high = std::min(low + 1, ramp.size() - 1);
    const double f = position - static_cast<double>(low);
    auto channel = [f](std::uint8_t a, std::uint8_t b) { return a + (b - a) * f; };
    return {channel(ramp[low].r, ramp[high].r), channel(ramp[low].g, ramp[high].g),
            channel(ramp[low].b, ramp[high].b)};
}

Rgb Pick(const Ramp& ramp, double t, double threshold) {
    // With three colours and t = 0.6 the position is 1.2, so thresholds of 0.8 and above reach
    // step 2 and lower ones stay on step 1.
    const auto step = static_cast<std::size_t>(std::floor(Scaled(ramp, t) + threshold));
    return ramp[std::min(step, ramp.size() - 1)];
}

}  // namespace resgen

// A height profile turned into a surface normal and lit with a diffuse and a glossy term.
#include "resources/generator/DiscShading.h"

#include <algorithm>
#include <cmath>

namespace resgen {

namespace {

struct Vec {
    double x, y, z;
};

Vec Normalised(Vec v) {
    const double length = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    return {v.x / length, v.y / length, v.z / length};
}

double Dot(Vec a, Vec b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

// The steepness of the surface at distance rho from the centre: nearly flat on the face, turning
// quickly down over the outer fifth, the rounded edge of a real disc.
double Slope(double rho) {
    constexpr double kFaceEdge = 0.78;
    constexpr double kFaceSlope = 0.12;
    if (rho < kFaceEdge) {
        return kFaceSlope * rho / kFaceEdge;
    }
    const double k = (rho - kFaceEdge) / (1 - kFaceEdge);
    return kFaceSlope + 3.2 * k * k;
}

}  // namespace

double DiscLight(double u, double v) {
    const double rho = std::hypot(u, v);
    const double slope = Slope(rho);
    const double ux = rho > 0 ? u / rho : 0;
    const double uy = rho > 0 ? v / rho : 0;
    const Vec normal = Normalised({slope * ux, slope * uy, 1});
    const Vec light = Normalised({-0.55, -0.8, 1.0});
    const Vec half = Normalised({light.x, light.y, light.z + 1});
    const double diffuse = std::max(0.0, Dot(normal, light));
    const double gloss = std::pow(std::max(0.0, Dot(normal, half)), 60);
    return std::clamp(-0.25 + 0.9 * diffuse + 0.5 * gloss, 0.0, 1.0);
}

Paint DiscAt(const Ramp& ramp, double x, double y, double cx, double cy, double radius,
             double outline, double squash) {
    const double u = (x - cx) / (radius * squash);
    const double v = (y - cy) / radius;
    const double rho = std::hypot(u, v);
    if (rho > 1) {
        return {};
    }
    if (rho > 1 - outline / radius) {
        return {&ramp, 0};
    }
    return {&ramp, DiscLight(u, v)};
}

}  // namespace resgen

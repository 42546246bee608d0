// Signed distances to the few shapes the art is made of (negative inside, in the units of the
// point), and the smooth step that turns a distance into a soft edge or a gradient.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>

namespace resgen {

inline double Circle(double x, double y, double cx, double cy, double radius) {
    return std::hypot(x - cx, y - cy) - radius;
}

// An axis-aligned box centred on (cx, cy) with half sizes hw and hh and corners rounded by r.
inline double RoundedBox(double x, double y, double cx, double cy, double hw, double hh, double r) {
    const double qx = std::abs(x - cx) - hw + r;
    const double qy = std::abs(y - cy) - hh + r;
    return std::hypot(std::max(qx, 0.0), std::max(qy, 0.0)) + std::min(std::max(qx, qy), 0.0) - r;
}

// Distance to the segment from (ax, ay) to (bx, by), less half the stroke width.
inline double Stroke(double x, double y, double ax, double ay, double bx, double by, double width) {
    const double dx = bx - ax;
    const double dy = by - ay;
    const double h = std::clamp(((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
    return std::hypot(x - ax - h * dx, y - ay - h * dy) - width / 2;
}

// Distance to a convex polygon, its corners in order around it either way; exact inside, where
// the art uses it for outlines, and of the right sign outside.
template <std::size_t N>
double ConvexPolygon(double x, double y, const std::array<std::array<double, 2>, N>& corners) {
    double area = 0;
    for (std::size_t i = 0; i < N; ++i) {
        const auto& a = corners[i];
        const auto& b = corners[(i + 1) % N];
        area += a[0] * b[1] - b[0] * a[1];
    }
    const double orientation = area > 0 ? 1 : -1;
    double distance = -1e9;
    for (std::size_t i = 0; i < N; ++i) {
        const auto& a = corners[i];
        const auto& b = corners[(i + 1) % N];
        const double ex = b[0] - a[0];
        const double ey = b[1] - a[1];
        const double side = orientation * ((x - a[0]) * ey - (y - a[1]) * ex) / std::hypot(ex, ey);
        distance = std::max(distance, side);
    }
    return distance;
}

inline double SmoothStep(double edge0, double edge1, double x) {
    const double t = std::clamp((x - edge0) / (edge1 - edge0), 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

}  // namespace resgen

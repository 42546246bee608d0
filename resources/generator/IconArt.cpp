// Both icons. Every colour here belongs to a ramp, so the 16-colour renderings stay within 16.
#include "resources/generator/IconArt.h"

#include <algorithm>

#include "resources/generator/DiscShading.h"
#include "resources/generator/Shapes.h"
#include "resources/generator/Swatches.h"

namespace resgen {

namespace {

// The ground ramps run from shadow to bare square, so the result of ShadowOf serves directly as t.
// All the ramps here live at namespace scope because a Paint only points to its ramp, which must
// still exist after the scene has returned.
const Ramp kYellowGround = {kYellowShadow, kYellow};
const Ramp kWhiteGround = {kWhiteShadow, kWhite};
// A ramp of one colour paints that colour whatever t is.
const Ramp kBoardEdge = {{116, 92, 0}};
const Ramp kPaper = {{212, 212, 208}, kWhite};
const Ramp kPaperEdge = {{84, 84, 92}};
const Ramp kTextLine = {{126, 138, 168}};

double Outline(int size) {
    // In units of the whole picture, this is 1.1 pixels until the lower limit takes over at about
    // 79 pixels. At 128 pixels the outline is 0.014 * 128, about 1.8 pixels.
    return std::max(1.1 / size, 0.014);
}

// The darkness a disc of `radius` at (cx, cy) throws down and to the right: 0 in its core.
double ShadowOf(double x, double y, double cx, double cy, double radius) {
    // The shadow is a circle of the disc's own radius, shifted right and down. Brightness rises
    // from 0 at 0.03 inside its edge to 1 at 0.03 outside, passing 0.5 on the edge itself.
    return SmoothStep(-0.03, 0.03, Circle(x, y, cx + 0.035, cy + 0.045, radius));
}

// A sheet with its top right corner folded over: outline, the folded flap, the sheet (t = 1).
Paint PageAt(double x, double y, double line) {
    constexpr double kLeft = 0.14, kRight = 0.86, kTop = 0.04, kBottom = 0.96, kFold = 0.22;
    const double page = ConvexPolygon<5>(x, y,
                                         {{{kLeft, kTop},
                                           {kRight - kFold, kTop},
                                           {kRight, kTop + kFold},
                                           {kRight, kBottom},
                                           {kLeft, kBottom}}});
    if (page > 0) {
        return {};
    }
    const double flap = ConvexPolygon<3>(
        x, y, {{{kRight - kFold, kTop}, {kRight - kFold, kTop + kFold}, {kRight, kTop + kFold}}});
    // Distances are negative inside, so these tests pick a strip just within the sheet's edge and
    // another just within the flap's. They come before the fill, which would otherwise cover the
    // lines.
    if (page > -line || (flap < 0 && flap > -line)) {
        return {&kPaperEdge, 0};
    }
    // CustomizerIcon recognises the flat sheet by this exact t of 1, so a shaded sheet would lose
    // its text.
    return {&kPaper, flap < 0 ? 0.0 : 1.0};
}

// Lines of text of uneven length; fewer and thicker when the icon is tiny.
bool OnTextLine(double x, double y, bool small) {
    const double width = small ? 0.09 : 0.055;
    const double spacing = small ? 0.2 : 0.13;
    for (int i = 0; i < (small ? 2 : 4); ++i) {
        const double ly = (small ? 0.34 : 0.3) + spacing * i;
        // The ends run 0.5, 0.62, 0.72, 0.62 for four lines and 0.5, 0.62 for two. Each lies right
        // of the common start at 0.29, so Stroke never divides by a zero length.
        const double end = i == 0 ? 0.5 : i % 2 == 0 ? 0.72 : 0.62;
        if (Stroke(x, y, 0.29, ly, end, ly, width) < 0) {
            return true;
        }
    }
    return false;
}

}  // namespace

Scene GameIcon(int size) {
    const double line = Outline(size);
    // The outline width is captured by value because the scene is called after this function has
    // returned. Shapes are tested from front to back and the first hit wins, which puts the blue
    // disc over the red one.
    return [line](double x, double y) -> Paint {
        const Paint blue = DiscAt(kBlueDisc, x, y, 0.64, 0.63, 0.27, line);
        if (blue.ramp != nullptr) {
            return blue;
        }
        const Paint red = DiscAt(kRedDisc, x, y, 0.37, 0.37, 0.27, line);
        if (red.ramp != nullptr) {
            return red;
        }
        const double board = RoundedBox(x, y, 0.5, 0.5, 0.47, 0.47, 0.09);
        if (board > 0) {
            return {};
        }
        if (board > -1.4 * line) {
            return {&kBoardEdge, 0};
        }
        // True in the top right and bottom left quarters; the top left is white.
        const bool yellow = (x < 0.5) != (y < 0.5);
        // The minimum takes the darker of the two shadows, so they do not add up where they
        // overlap.
        const double light =
            std::min(ShadowOf(x, y, 0.64, 0.63, 0.27), ShadowOf(x, y, 0.37, 0.37, 0.27));
        return {yellow ? &kYellowGround : &kWhiteGround, light};
    };
}

Scene CustomizerIcon(int size) {
    const double line = Outline(size);
    const bool small = size <= 16;
    return [line, small](double x, double y) -> Paint {
        // The tiny icon gets a slightly larger disc, with its centre moved up and left.
        const Paint disc = small ? DiscAt(kBlueDisc, x, y, 0.66, 0.69, 0.25, line)
                                 : DiscAt(kBlueDisc, x, y, 0.68, 0.72, 0.23, line);
        if (disc.ramp != nullptr) {
            return disc;
        }
        const Paint page = PageAt(x, y, line);
        // Comparing the ramp's address as well as t limits the text to the flat sheet: the flap
        // has the same ramp but t = 0, and the outline has another ramp.
        if (page.ramp == &kPaper && page.t == 1 && OnTextLine(x, y, small)) {
            return {&kTextLine, 0};
        }
        return page;
    };
}

}  // namespace resgen

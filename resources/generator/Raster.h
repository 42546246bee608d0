// Turning a scene into pixels, in the two ways the resources need.
#pragma once

#include "resources/generator/Image.h"
#include "resources/generator/Scene.h"

namespace resgen {

// One sample at each pixel's centre, its ramp position settled by a 4 x 4 ordered dither: every
// pixel is exactly one ramp colour and fully opaque or fully transparent, as 16-colour bitmaps and
// icons need, and edges stay crisp.
Image RenderDithered(const Scene& scene, int width, int height);

// samples x samples points per pixel, blended: antialiased edges and partial opacity, for
// true-colour pictures and PNG icons.
Image RenderSmooth(const Scene& scene, int width, int height, int samples = 6);

}  // namespace resgen

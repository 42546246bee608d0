// The editor's toolbar strip: seven 16 x 15 images side by side (New, Open, Save, Cut, Copy,
// Paste, About), 16-colour pixel art. The background is the classic button face, RGB 192, 192,
// 192, which no image uses otherwise, so the window can treat it as transparent.
#pragma once

#include "resources/generator/Color.h"
#include "resources/generator/Image.h"

namespace resgen {

inline constexpr Rgb kToolbarBackground{192, 192, 192};

Image ToolbarStrip();

}  // namespace resgen

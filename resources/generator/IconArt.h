// The programs' icons as scenes, so that each size is drawn at that size: the game's red and blue
// discs on a corner of the board, and the editor's page of text with a disc. The 32-pixel
// 16-colour renderings go into the programs, larger smooth ones to the desktop.
#pragma once

#include "resources/generator/Scene.h"

namespace resgen {

// `size` is the width in pixels the scene will be rendered at; outlines keep about a pixel.
Scene GameIcon(int size);
Scene CustomizerIcon(int size);

}  // namespace resgen

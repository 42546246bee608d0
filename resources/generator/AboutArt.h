// The 75 x 72 true-colour pictures of the about boxes: for the game, stones on a corner of the
// board with one turning over; for the editor, a page of texts with stones as bullets and a pencil.
#pragma once

#include "resources/generator/Image.h"

namespace resgen {

Image GameAboutPicture();
Image CustomizerAboutPicture();

}  // namespace resgen

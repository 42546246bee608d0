// The board window's bitmaps: the 400 x 400 board of yellow and white squares, the 50 x 50 stone
// tiles (a disc on its square, so a tile repaints its whole cell) and the last-move marker.
#pragma once

#include "resources/generator/Color.h"
#include "resources/generator/Image.h"

namespace resgen {

// 8 x 8 squares of 50 x 50, yellow where (column + row) is even, so the top-left is yellow.
Image BoardPicture();

// A `disc` stone on a `square` of the board; the disc's shadow falls on the square as `shadow`.
// The outer 2 pixels stay exactly `square`, where the marker's frame lands.
Image StoneTile(const Ramp& disc, Rgb square, Rgb shadow);

// White with a green frame 2 pixels wide, AND-combined onto the last stone's cell: the white
// leaves the cell alone and the frame turns its yellow or white edge green.
Image MarkerPicture();

}  // namespace resgen

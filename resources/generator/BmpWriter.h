// Device-independent bitmaps (BMP): 16-colour ones for the board art and the toolbar, true-colour
// ones for the about pictures. The header and row pieces are shared with the icon writer, whose
// images are the same bitmaps without the file header.
#pragma once

#include "resources/generator/Bytes.h"
#include "resources/generator/Image.h"
#include "resources/generator/Palette.h"

namespace resgen {

// A whole .bmp file at 4 bits per pixel; throws when the picture has more than 16 colours.
Bytes Bmp16Colours(const Image& image);

// A whole .bmp file at 24 bits per pixel; opacity is ignored.
Bytes BmpTrueColour(const Image& image);

// The 40-byte information header; `height` as stored (an icon stores twice its height).
void PutInfoHeader(Bytes& out, int width, int height, int bitsPerPixel, std::uint32_t imageBytes);

// The palette and the pixel rows at 4 bits per pixel, bottom row first, rows padded to 4 bytes.
void PutPalette(Bytes& out, const IndexedImage& image);
void PutFourBitRows(Bytes& out, const IndexedImage& image);

// Bytes in one stored row of `width` pixels at `bitsPerPixel`, padded to a multiple of 4.
std::uint32_t RowBytes(int width, int bitsPerPixel);

}  // namespace resgen

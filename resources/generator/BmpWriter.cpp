// BMP file and information headers, palettes and pixel rows.
#include "resources/generator/BmpWriter.h"

namespace resgen {

namespace {

constexpr std::uint32_t kFileHeaderBytes = 14;
constexpr std::uint32_t kInfoHeaderBytes = 40;

// The row must not be longer than rowBytes, because resize would then cut off pixels instead of
// padding.
void PadRow(Bytes& out, std::size_t rowStart, std::uint32_t rowBytes) {
    out.resize(rowStart + rowBytes, 0);
}

Bytes WithFileHeader(const Bytes& body, std::uint32_t paletteBytes) {
    Bytes out;
    PutTag(out, "BM");
    PutU32(out, static_cast<std::uint32_t>(kFileHeaderBytes + body.size()));
    PutU32(out, 0);
    // The offset from the start of the file to the first pixel: 14 + 40 + 64 = 118 with a
    // 16-colour palette, 54 without one. The body must therefore hold the information header, the
    // palette and the rows in this order.
    PutU32(out, kFileHeaderBytes + kInfoHeaderBytes + paletteBytes);
    PutBytes(out, body);
    return out;
}

}  // namespace

std::uint32_t RowBytes(int width, int bitsPerPixel) {
    // Rounds the bits up to whole 32-bit words: 75 pixels at 24 bits are 1800 bits, (1800 + 31) /
    // 32 is 57 words, so 228 bytes, 3 of them padding.
    return static_cast<std::uint32_t>((width * bitsPerPixel + 31) / 32 * 4);
}

void PutInfoHeader(Bytes& out, int width, int height, int bitsPerPixel, std::uint32_t imageBytes) {
    PutU32(out, kInfoHeaderBytes);
    PutU32(out, static_cast<std::uint32_t>(width));
    // A positive height declares the rows as stored from the bottom up, which is why the row loops
    // in this file count y downwards.
    PutU32(out, static_cast<std::uint32_t>(height));
    PutU16(out, 1);  // planes
    PutU16(out, static_cast<unsigned>(bitsPerPixel));
    PutU32(out, 0);  // uncompressed
    PutU32(out, imageBytes);
    PutU32(out, 0);  // no preferred resolution
    PutU32(out, 0);
    // PutPalette writes as many entries as the image's palette has, so a 4-bit image must come
    // with exactly 16 to agree with this count.
    PutU32(out, bitsPerPixel == 4 ? 16 : 0);  // palette entries
    PutU32(out, 0);                           // all of them matter
}

void PutPalette(Bytes& out, const IndexedImage& image) {
    // An entry is stored as blue, green, red and a zero byte, the reverse of the usual order of
    // the colours.
    for (const Rgb& colour : image.palette) {
        PutU8(out, colour.b);
        PutU8(out, colour.g);
        PutU8(out, colour.r);
        PutU8(out, 0);
    }
}

void PutFourBitRows(Bytes& out, const IndexedImage& image) {
    const std::uint32_t rowBytes = RowBytes(image.width, 4);
    for (int y = image.height - 1; y >= 0; --y) {
        const std::size_t rowStart = out.size();
        const std::uint8_t* row = &image.indices[static_cast<std::size_t>(y) * image.width];
        for (int x = 0; x < image.width; x += 2) {
            // The left pixel goes into the high four bits: indices 3 and 10 make 0x3A. With an odd
            // width the last byte has no right pixel, and 0 fills its low half without reading
            // past the row.
            const unsigned right = x + 1 < image.width ? row[x + 1] : 0;
            PutU8(out, (row[x] << 4) | right);
        }
        PadRow(out, rowStart, rowBytes);
    }
}

Bytes Bmp16Colours(const Image& image) {
    const IndexedImage indexed = ToSixteenColours(image);
    Bytes body;
    PutInfoHeader(body, image.width, image.height, 4, RowBytes(image.width, 4) * image.height);
    PutPalette(body, indexed);
    PutFourBitRows(body, indexed);
    return WithFileHeader(body, 16 * 4);
}

Bytes BmpTrueColour(const Image& image) {
    const std::uint32_t rowBytes = RowBytes(image.width, 24);
    Bytes body;
    PutInfoHeader(body, image.width, image.height, 24, rowBytes * image.height);
    for (int y = image.height - 1; y >= 0; --y) {
        const std::size_t rowStart = body.size();
        for (int x = 0; x < image.width; ++x) {
            const Rgb& colour = image.At(x, y);
            PutU8(body, colour.b);
            PutU8(body, colour.g);
            PutU8(body, colour.r);
        }
        // Measured from rowStart, so the header already in the body does not disturb the padding.
        PadRow(body, rowStart, rowBytes);
    }
    return WithFileHeader(body, 0);
}

}  // namespace resgen

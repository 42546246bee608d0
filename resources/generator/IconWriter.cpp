// The icon directory, then each image as a bitmap of doubled height: colours, then mask.
#include "resources/generator/IconWriter.h"

#include "resources/generator/BmpWriter.h"
#include "resources/generator/Palette.h"
#include "resources/generator/Swatches.h"

namespace resgen {

namespace {

constexpr std::uint32_t kDirectoryBytes = 6;
constexpr std::uint32_t kEntryBytes = 16;

bool Transparent(const Image& image, int x, int y) {
    // Opacity 127 counts as transparent and 128 as opaque. The colour and mask steps share this
    // test, so they agree on each pixel.
    return image.AlphaAt(x, y) < 128;
}

void PutMaskRows(Bytes& out, const Image& image) {
    const std::uint32_t rowBytes = RowBytes(image.width, 1);
    // Rows go out bottom first, the usual order in a bitmap of positive height.
    for (int y = image.height - 1; y >= 0; --y) {
        Bytes row(rowBytes, 0);
        for (int x = 0; x < image.width; ++x) {
            if (Transparent(image, x, y)) {
                // The leftmost pixel takes the highest bit: x = 10 sets 0x80 >> 2 = 0x20 in byte
                // 1.
                row[static_cast<std::size_t>(x / 8)] |= static_cast<std::uint8_t>(0x80 >> (x % 8));
            }
        }
        PutBytes(out, row);
    }
}

// The image is taken by value because its hidden pixels are recoloured here. That must precede the
// palette step, so that colours nobody sees take no entries; black itself then needs one of the 16
// if any pixel is transparent. Opacity is left alone for the mask.
Bytes IconImage(Image image) {
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            if (Transparent(image, x, y)) {
                image.At(x, y) = kBlack;
            }
        }
    }
    const IndexedImage indexed = ToSixteenColours(image);
    const std::uint32_t pixelBytes =
        (RowBytes(image.width, 4) + RowBytes(image.width, 1)) * image.height;
    Bytes out;
    // The icon format counts colour rows and mask rows together in this height, although the
    // picture has only half as many.
    PutInfoHeader(out, image.width, 2 * image.height, 4, pixelBytes);
    PutPalette(out, indexed);
    PutFourBitRows(out, indexed);
    PutMaskRows(out, image);
    return out;
}

}  // namespace

Bytes Icon16Colours(const std::vector<Image>& images) {
    // The bodies are built first because the directory, which precedes them in the file, states
    // each one's size and position.
    std::vector<Bytes> bodies;
    for (const Image& image : images) {
        bodies.push_back(IconImage(image));
    }
    Bytes out;
    PutU16(out, 0);
    PutU16(out, 1);  // an icon, not a cursor
    PutU16(out, static_cast<unsigned>(images.size()));
    // Offsets count from the start of the file: with two images the first body begins at 6 + 2 *
    // 16 = 38, and the second follows it directly. The bodies must therefore be written in entry
    // order with nothing between them.
    auto offset = static_cast<std::uint32_t>(kDirectoryBytes + kEntryBytes * images.size());
    for (std::size_t i = 0; i < images.size(); ++i) {
        PutU8(out, static_cast<unsigned>(images[i].width));
        PutU8(out, static_cast<unsigned>(images[i].height));
        PutU8(out, 16);  // colours
        PutU8(out, 0);
        PutU16(out, 1);  // planes
        PutU16(out, 4);  // bits per pixel
        PutU32(out, static_cast<std::uint32_t>(bodies[i].size()));
        PutU32(out, offset);
        offset += static_cast<std::uint32_t>(bodies[i].size());
    }
    for (const Bytes& body : bodies) {
        PutBytes(out, body);
    }
    return out;
}

}  // namespace resgen

// Chunks with their CRC-32, a zlib stream of stored blocks with its Adler-32.
#include "resources/generator/PngWriter.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace resgen {

namespace {

// A stored block gives its length in 16 bits.
constexpr std::size_t kMaxStoredBlock = 65535;

std::uint32_t Crc32(const std::uint8_t* data, std::size_t size) {
    // The table holds the remainder for each byte value, lowest bit first, and is computed once on
    // the first call.
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k) {
                c = (c & 1) != 0 ? 0xEDB88320U ^ (c >> 1) : c >> 1;
            }
            t[n] = c;
        }
        return t;
    }();
    std::uint32_t crc = 0xFFFFFFFFU;
    for (std::size_t i = 0; i < size; ++i) {
        crc = table[(crc ^ data[i]) & 0xFF] ^ (crc >> 8);
    }
    return crc ^ 0xFFFFFFFFU;
}

// Reducing at every step keeps both sums below 65521, so each fits its half of the result. Empty
// data gives 1.
std::uint32_t Adler32(const Bytes& data) {
    std::uint32_t a = 1;
    std::uint32_t b = 0;
    for (const std::uint8_t byte : data) {
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    return (b << 16) | a;
}

void PutChunk(Bytes& out, std::string_view type, const Bytes& data) {
    PutU32BigEndian(out, static_cast<std::uint32_t>(data.size()));
    // The checksum covers the type and the data but not the length before them, so the place where
    // the type begins is remembered. It is an index because the appends may move the buffer.
    const std::size_t typeStart = out.size();
    PutTag(out, type);
    PutBytes(out, data);
    PutU32BigEndian(out, Crc32(&out[typeStart], out.size() - typeStart));
}

// Each row behind a filter byte of 0 (none), as 8-bit red, green, blue and alpha.
Bytes Scanlines(const Image& image) {
    Bytes raw;
    for (int y = 0; y < image.height; ++y) {
        PutU8(raw, 0);
        for (int x = 0; x < image.width; ++x) {
            const Rgb& colour = image.At(x, y);
            PutU8(raw, colour.r);
            PutU8(raw, colour.g);
            PutU8(raw, colour.b);
            PutU8(raw, image.AlphaAt(x, y));
        }
    }
    return raw;
}

Bytes StoredZlib(const Bytes& raw) {
    Bytes out;
    PutU8(out, 0x78);  // deflate, 32 KiB window
    PutU8(out, 0x01);  // check bits for the header above, no dictionary
    std::size_t offset = 0;
    // The body runs at least once, so even empty input gets the final block that a deflate stream
    // must have.
    do {
        // A 128 x 128 image has 128 * (1 + 4 * 128) = 65664 bytes, which makes one block of 65535
        // and a last one of 129.
        const std::size_t length = std::min(kMaxStoredBlock, raw.size() - offset);
        const bool last = offset + length == raw.size();
        // The lowest bit marks the last block and the two zero bits above it mean stored; the rest
        // pads to a whole byte. The length follows, then its complement, which readers compare
        // with it.
        PutU8(out, last ? 1 : 0);
        PutU16(out, static_cast<unsigned>(length));
        PutU16(out, static_cast<unsigned>(~length & 0xFFFF));
        out.insert(out.end(), raw.begin() + static_cast<std::ptrdiff_t>(offset),
                   raw.begin() + static_cast<std::ptrdiff_t>(offset + length));
        offset += length;
    } while (offset < raw.size());
    // Taken over the raw bytes, not the blocks with their headers, and stored big-endian unlike
    // the block lengths.
    PutU32BigEndian(out, Adler32(raw));
    return out;
}

}  // namespace

Bytes Png(const Image& image) {
    // The fixed PNG signature; the chunks must follow in this order, header first and end marker
    // last.
    Bytes out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    Bytes header;
    PutU32BigEndian(header, static_cast<std::uint32_t>(image.width));
    PutU32BigEndian(header, static_cast<std::uint32_t>(image.height));
    header.insert(header.end(), {8, 6, 0, 0, 0});  // 8 bits, RGBA, deflate, no filter, no interlace
    PutChunk(out, "IHDR", header);
    PutChunk(out, "IDAT", StoredZlib(Scanlines(image)));
    PutChunk(out, "IEND", {});
    return out;
}

}  // namespace resgen

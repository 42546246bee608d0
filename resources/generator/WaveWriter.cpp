// The "fmt " and "data" chunks inside a RIFF "WAVE" file.
#include "resources/generator/WaveWriter.h"

#include <algorithm>
#include <cmath>

namespace resgen {

namespace {

void PutSample(Bytes& out, double value, int bits) {
    // Clamping comes before the conversion so that a loud sample flattens at the limit instead of
    // wrapping round. In 8 bits the range becomes 1 to 255 with silence at 128; in 16 bits it is
    // -32767 to 32767.
    const double clamped = std::clamp(value, -1.0, 1.0);
    if (bits == 8) {
        PutU8(out, static_cast<unsigned>(std::lround(128 + 127 * clamped)));
    } else {
        const auto sample = static_cast<std::int16_t>(std::lround(32767 * clamped));
        PutU16(out, static_cast<std::uint16_t>(sample));
    }
}

}  // namespace

// Needs at least one channel. The first sets the rate and frame count, so the others must be no
// shorter.
Bytes Wave(const std::vector<Signal>& channels, int bits) {
    const auto count = static_cast<unsigned>(channels.size());
    const auto rate = static_cast<std::uint32_t>(channels.front().rate);
    const unsigned blockAlign = count * static_cast<unsigned>(bits) / 8;
    const std::size_t frames = channels.front().samples.size();
    Bytes data;
    for (std::size_t i = 0; i < frames; ++i) {
        for (const Signal& channel : channels) {
            PutSample(data, channel.samples[i], bits);
        }
    }
    // Taken before padding, because the data chunk's own size leaves the pad byte out while the
    // RIFF size counts it. With 5513 mono 8-bit samples, the data size is 5513 and the RIFF size
    // 36 + 5514 = 5550.
    const auto dataBytes = static_cast<std::uint32_t>(data.size());
    if (data.size() % 2 != 0) {
        PutU8(data, 0);
    }
    Bytes out;
    PutTag(out, "RIFF");
    PutU32(out, static_cast<std::uint32_t>(4 + 8 + 16 + 8 + data.size()));
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    PutU32(out, 16);
    PutU16(out, 1);  // PCM
    PutU16(out, count);
    PutU32(out, rate);
    PutU32(out, rate * blockAlign);
    PutU16(out, blockAlign);
    PutU16(out, static_cast<unsigned>(bits));
    PutTag(out, "data");
    PutU32(out, dataBytes);
    PutBytes(out, data);
    return out;
}

}  // namespace resgen

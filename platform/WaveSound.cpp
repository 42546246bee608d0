/*
 * Walks the chunks of a RIFF file held in memory, takes the format from "fmt " and returns at the
 * first "data" chunk that follows a usable format. Sizes are checked against the buffer before a
 * chunk's body is read.
 */
#include "platform/WaveSound.h"

#include <QtEndian>
#include <cstdint>

namespace {

constexpr int kPcmFormat = 1;

std::uint32_t Read32(const QByteArray& bytes, qsizetype at) {
    return qFromLittleEndian<std::uint32_t>(bytes.constData() + at);
}

std::uint16_t Read16(const QByteArray& bytes, qsizetype at) {
    return qFromLittleEndian<std::uint16_t>(bytes.constData() + at);
}

bool ReadFormat(const QByteArray& riff, qsizetype at, std::uint32_t size, WaveSound& wave) {
    // The fields read below end at offset 16, so a shorter chunk is refused before any of them is
    // touched.
    if (size < 16 || Read16(riff, at) != kPcmFormat) {
        return false;
    }
    wave.channels = Read16(riff, at + 2);
    wave.sampleRate = static_cast<int>(Read32(riff, at + 4));
    wave.bitsPerSample = Read16(riff, at + 14);
    return wave.channels > 0 && wave.sampleRate > 0 &&
           (wave.bitsPerSample == 8 || wave.bitsPerSample == 16);
}

}  // namespace

std::optional<WaveSound> WaveSound::Parse(const QByteArray& riff) {
    if (riff.size() < 12 || !riff.startsWith("RIFF") || riff.mid(8, 4) != "WAVE") {
        return std::nullopt;
    }
    WaveSound wave;
    bool haveFormat = false;
    // Chunks follow one another, each padded to an even length.
    for (qsizetype at = 12; at + 8 <= riff.size();) {
        const QByteArray id = riff.mid(at, 4);
        const std::uint32_t size = Read32(riff, at + 4);
        const qsizetype body = at + 8;
        // The loop condition keeps riff.size() - body from being negative, so the cast cannot turn
        // it into a huge number.
        if (size > static_cast<std::uint64_t>(riff.size() - body)) {
            return std::nullopt;
        }
        if (id == "fmt ") {
            haveFormat = ReadFormat(riff, body, size, wave);
        } else if (id == "data" && haveFormat) {
            wave.samples = riff.mid(body, size);
            return wave;
        }
        // A chunk of 5 bytes is followed by one pad byte, so the next header starts at body + 6.
        at = body + size + (size & 1);
    }
    return std::nullopt;
}

std::chrono::microseconds WaveSound::Duration() const {
    const int rate = BytesPerSecond();
    // Multiplying first keeps the fraction: 44100 bytes at 88200 per second give 500000
    // microseconds. A default-constructed wave has rate 0 and lasts 0.
    return std::chrono::microseconds(rate == 0 ? 0 : samples.size() * 1'000'000LL / rate);
}

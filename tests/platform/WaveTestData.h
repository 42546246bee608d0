// RIFF/WAVE files made in the test, so the sound tests need no resource table.
#pragma once

#include <QByteArray>
#include <QtEndian>
#include <cstdint>

inline void Append32(QByteArray& bytes, std::uint32_t value) {
    char le[4];
    qToLittleEndian(value, le);
    bytes.append(le, 4);
}

inline void Append16(QByteArray& bytes, std::uint16_t value) {
    char le[2];
    qToLittleEndian(value, le);
    bytes.append(le, 2);
}

// A PCM wave of `milliseconds` of silence; `extraChunk` puts a LIST chunk of odd length
// before the data, as editors write them.
inline QByteArray MakeWave(int channels, int rate, int bits, int milliseconds,
                           bool extraChunk = false, std::uint16_t formatTag = 1) {
    const int frameBytes = channels * bits / 8;
    const QByteArray samples(rate * milliseconds / 1000 * frameBytes, bits == 8 ? '\x80' : '\0');
    QByteArray body("WAVE");
    body += "fmt ";
    Append32(body, 16);
    Append16(body, formatTag);
    Append16(body, static_cast<std::uint16_t>(channels));
    Append32(body, static_cast<std::uint32_t>(rate));
    Append32(body, static_cast<std::uint32_t>(rate * frameBytes));
    Append16(body, static_cast<std::uint16_t>(frameBytes));
    Append16(body, static_cast<std::uint16_t>(bits));
    if (extraChunk) {
        body += "LIST";
        Append32(body, 3);
        body += QByteArray("abc\0", 4);  // 3 bytes and the pad byte
    }
    body += "data";
    Append32(body, static_cast<std::uint32_t>(samples.size()));
    body += samples;
    QByteArray riff("RIFF");
    Append32(riff, static_cast<std::uint32_t>(body.size()));
    return riff + body;
}

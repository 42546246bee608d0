// A PCM wave as read from a RIFF/WAVE file: its format and its sample bytes. Only
// uncompressed PCM is taken; anything else fails to parse.
#pragma once

#include <QByteArray>
#include <chrono>
#include <optional>

struct WaveSound {
    int channels = 0;
    int sampleRate = 0;
    int bitsPerSample = 0;
    QByteArray samples;

    static std::optional<WaveSound> Parse(const QByteArray& riff);

    int BytesPerSecond() const { return sampleRate * channels * (bitsPerSample / 8); }
    std::chrono::microseconds Duration() const;
};

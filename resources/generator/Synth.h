// A few sound-making blocks, enough for a short tune, wooden clicks, a swish and a glide. A
// signal is one channel of samples in [-1, 1] at a known rate; every block adds into it, so a
// sound is built by layering. Everything is deterministic: noise comes from a seeded generator.
#pragma once

#include <cstdint>
#include <vector>

namespace resgen {

struct Signal {
    Signal(int sampleRate, std::size_t frames) : rate(sampleRate), samples(frames, 0.0) {}
    double Seconds(std::size_t frame) const { return static_cast<double>(frame) / rate; }

    int rate;
    std::vector<double> samples;
};

// One partial of a struck tone: frequency `ratio` times the note's, `gain` times its amplitude,
// dying away with time constant `decay` seconds.
struct Partial {
    double ratio;
    double gain;
    double decay;
};

// A struck note from `start` seconds: each partial rises over `attack` seconds along a raised
// cosine (no click) and then decays.
void AddNote(Signal& signal, double start, double frequency, double amplitude,
             const std::vector<Partial>& partials, double attack);

// A damped sine from `start`: the ring of a wooden body at `frequency`, rising over half a
// millisecond and decaying with time constant `decay`.
void AddRing(Signal& signal, double start, double frequency, double amplitude, double decay);

// Noise through a band-pass filter whose centre moves from `fromHz` to `toHz` over the burst,
// shaped by sin² over `length` seconds from `start` (or a fast decay when `strike` is set).
void AddNoise(Signal& signal, double start, double length, double amplitude, double fromHz,
              double toHz, bool strike, std::uint32_t seed);

// A tone gliding exponentially from `fromHz` to `toHz` over the whole signal, with harmonics
// `gains` (the first is the fundamental), under an envelope that falls to nothing at the end.
void AddGlide(Signal& signal, double fromHz, double toHz, const std::vector<double>& gains,
              double amplitude);

// Scales the signal so its largest sample is `peak`, then fades both ends to silence over the
// given seconds, so that the file starts and ends without a click.
void Finish(Signal& signal, double peak, double fadeIn, double fadeOut);

}  // namespace resgen

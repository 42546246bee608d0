// Oscillators, envelopes and a band-pass filter.
#include "resources/generator/Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace resgen {

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

// Rounds to the nearest frame. Times before zero become frame 0, since converting a negative
// double to an unsigned type is undefined. The result can lie past the end of the signal, so
// callers bound their loops by the sample count.
std::size_t FrameAt(const Signal& signal, double seconds) {
    return static_cast<std::size_t>(std::max(0.0, std::round(seconds * signal.rate)));
}

// Climbs from 0 at t = 0 through 0.5 at half of length to 1, and stays there. Testing t first
// means a zero length gives 1 instead of dividing by zero.
double RaisedCosine(double t, double length) {
    return t >= length ? 1.0 : 0.5 - 0.5 * std::cos(std::numbers::pi * t / length);
}

// A band-pass biquad of constant peak gain (the audio-EQ cookbook form).
class BandPass {
public:
    // Everything is divided by a0 so that Step needs no division. The middle feed-forward
    // coefficient of this filter is zero and the last is -b0, which is why three stored values
    // suffice. The sample history is left alone, so the filter can be retuned between samples
    // without restarting.
    void Tune(double centre, double q, int rate) {
        const double w = kTwoPi * centre / rate;
        const double alpha = std::sin(w) / (2 * q);
        const double a0 = 1 + alpha;
        b0 = alpha / a0;
        a1 = -2 * std::cos(w) / a0;
        a2 = (1 - alpha) / a0;
    }
    double Step(double in) {
        const double out = b0 * (in - x2) - a1 * y1 - a2 * y2;
        // The older value must be shifted before the newer one is overwritten, for inputs and
        // outputs alike.
        x2 = x1;
        x1 = in;
        y2 = y1;
        y1 = out;
        return out;
    }

private:
    double b0 = 0, a1 = 0, a2 = 0;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
};

// Uniform in [-1, 1], from a linear congruential generator.
class Noise {
public:
    explicit Noise(std::uint32_t seed) : state(seed) {}
    double Next() {
        state = state * 1664525U + 1013904223U;
        // The shift drops the generator's weakest low bits and leaves 24, so the quotient runs
        // from 0 to just under 2 before 1 is subtracted.
        return static_cast<double>(state >> 8) / static_cast<double>(1U << 23) - 1.0;
    }

private:
    std::uint32_t state;
};

}  // namespace

void AddNote(Signal& signal, double start, double frequency, double amplitude,
             const std::vector<Partial>& partials, double attack) {
    for (std::size_t i = FrameAt(signal, start); i < signal.samples.size(); ++i) {
        const double t = signal.Seconds(i) - start;
        double sum = 0;
        for (const Partial& p : partials) {
            sum += p.gain * std::exp(-t / p.decay) * std::sin(kTwoPi * frequency * p.ratio * t);
        }
        signal.samples[i] += amplitude * RaisedCosine(t, attack) * sum;
    }
}

void AddRing(Signal& signal, double start, double frequency, double amplitude, double decay) {
    for (std::size_t i = FrameAt(signal, start); i < signal.samples.size(); ++i) {
        // Time counts from the exact start, not the rounded frame: 0.001 s at 22050 Hz is frame
        // 22.05, so the loop begins at 22 with t slightly negative, where the envelope is
        // practically zero.
        const double t = signal.Seconds(i) - start;
        signal.samples[i] += amplitude * RaisedCosine(t, 0.0005) * std::exp(-t / decay) *
                             std::sin(kTwoPi * frequency * t);
    }
}

void AddNoise(Signal& signal, double start, double length, double amplitude, double fromHz,
              double toHz, bool strike, std::uint32_t seed) {
    Noise noise(seed);
    BandPass filter;
    const std::size_t first = FrameAt(signal, start);
    const std::size_t last = std::min(signal.samples.size(), FrameAt(signal, start + length));
    for (std::size_t i = first; i < last; ++i) {
        const double f = (signal.Seconds(i) - start) / length;
        // The centre moves by equal ratios, so from 5000 to 2500 Hz it is about 3536 Hz halfway.
        // Both frequencies must be positive.
        filter.Tune(fromHz * std::pow(toHz / fromHz, f), 1.4, signal.rate);
        const double shape = strike ? RaisedCosine(f * length, 0.0004) * std::exp(-6 * f)
                                    : std::pow(std::sin(std::numbers::pi * f), 2);
        signal.samples[i] += amplitude * shape * filter.Step(noise.Next());
    }
}

void AddGlide(Signal& signal, double fromHz, double toHz, const std::vector<double>& gains,
              double amplitude) {
    const double length = signal.Seconds(signal.samples.size());
    double phase = 0;
    for (std::size_t i = 0; i < signal.samples.size(); ++i) {
        const double f = signal.Seconds(i) / length;
        // Phase is accumulated step by step because the frequency changes with each sample;
        // multiplying the current frequency by elapsed time would bend the pitch away from the
        // intended glide.
        phase += kTwoPi * fromHz * std::pow(toHz / fromHz, f) / signal.rate;
        double sum = 0;
        for (std::size_t h = 0; h < gains.size(); ++h) {
            sum += gains[h] * std::sin(phase * static_cast<double>(h + 1));
        }
        signal.samples[i] += amplitude * std::pow(1 - f, 1.6) * sum;
    }
}

void Finish(Signal& signal, double peak, double fadeIn, double fadeOut) {
    double largest = 0;
    for (const double s : signal.samples) {
        largest = std::max(largest, std::abs(s));
    }
    const std::size_t count = signal.samples.size();
    for (std::size_t i = 0; i < count; ++i) {
        const double fromStart = signal.Seconds(i);
        // This is zero at the last sample, so a positive fadeOut ends the signal on exact silence.
        const double toEnd = signal.Seconds(count - 1 - i);
        const double fade = RaisedCosine(fromStart, fadeIn) * RaisedCosine(toEnd, fadeOut);
        // A silent signal has no peak to scale by, so its gain is 0 rather than a division by
        // zero.
        signal.samples[i] *= (largest > 0 ? peak / largest : 0) * fade;
    }
}

}  // namespace resgen

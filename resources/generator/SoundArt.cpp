// Each sound as layers of the synthesiser's blocks. Lengths are rounded to the nearest sample.
#include "resources/generator/SoundArt.h"

#include <cmath>

#include "resources/generator/Synth.h"
#include "resources/generator/WaveWriter.h"

namespace resgen {

namespace {

Signal Blank(int rate, double seconds) {
    return Signal(rate, static_cast<std::size_t>(std::lround(seconds * rate)));
}

double Hz(int midiNote) {
    return 440.0 * std::pow(2.0, (midiNote - 69) / 12.0);
}

// Something like a vibraphone bar: a strong fundamental and quicker, fainter overtones.
const std::vector<Partial> kBell = {
    {1.0, 1.0, 0.9}, {2.0, 0.22, 0.35}, {3.0, 0.10, 0.2}, {4.0, 0.05, 0.12}};
const std::vector<Partial> kChordBell = {{1.0, 1.0, 1.3}, {2.0, 0.18, 0.45}, {3.0, 0.06, 0.25}};

}  // namespace

Bytes StartSound() {
    Signal tune = Blank(22050, 3.85);
    struct Note {
        double at;
        int midi;
        double loudness;
    };
    // G4 C5 E5 G5, a breath, E5 G5, then C6 over a soft C major chord that rings out.
    constexpr Note kPhrase[] = {{0.00, 67, 0.55}, {0.16, 72, 0.6}, {0.32, 76, 0.65},
                                {0.48, 79, 0.7},  {0.82, 76, 0.6}, {0.98, 79, 0.65}};
    for (const Note& note : kPhrase) {
        AddNote(tune, note.at, Hz(note.midi), note.loudness, kBell, 0.006);
    }
    AddNote(tune, 1.14, Hz(84), 0.75, kChordBell, 0.008);
    for (const int midi : {60, 64, 67}) {
        AddNote(tune, 1.14, Hz(midi), 0.3, kChordBell, 0.02);
    }
    Finish(tune, 0.8, 0.003, 0.6);
    return Wave({tune}, 8);
}

Bytes CancelSound() {
    // The right channel a shade higher: a little width without moving the sound off centre.
    Signal left = Blank(22050, 0.39);
    Signal right = Blank(22050, 0.39);
    AddGlide(left, Hz(79), Hz(64), {1.0, 0.3, 0.1}, 1.0);
    AddGlide(right, Hz(79) * 1.004, Hz(64) * 1.004, {1.0, 0.3, 0.1}, 1.0);
    Finish(left, 0.6, 0.012, 0.02);
    Finish(right, 0.6, 0.012, 0.02);
    return Wave({left, right}, 16);
}

Bytes PersonStoneSound() {
    Signal click = Blank(22050, 0.25);
    AddNoise(click, 0, 0.006, 0.8, 5000, 2500, true, 11);
    AddRing(click, 0, 1760, 0.8, 0.018);
    AddRing(click, 0, 2950, 0.4, 0.009);
    AddRing(click, 0, 4700, 0.2, 0.005);
    AddRing(click, 0.001, 390, 0.5, 0.03);
    Finish(click, 0.9, 0.0005, 0.05);
    return Wave({click}, 8);
}

Bytes ComputerStoneSound() {
    Signal knock = Blank(11025, 0.25);
    AddNoise(knock, 0, 0.008, 0.8, 3200, 1400, true, 23);
    AddRing(knock, 0, 1080, 0.8, 0.022);
    AddRing(knock, 0, 1870, 0.4, 0.012);
    AddRing(knock, 0, 3050, 0.2, 0.007);
    AddRing(knock, 0.001, 240, 0.6, 0.045);
    Finish(knock, 0.9, 0.0005, 0.05);
    return Wave({knock}, 8);
}

Bytes FlipSound() {
    Signal flip = Blank(22050, 0.20);
    AddNoise(flip, 0, 0.11, 0.6, 900, 2600, false, 37);
    AddRing(flip, 0.085, 2400, 0.35, 0.007);
    AddRing(flip, 0.085, 1300, 0.25, 0.012);
    Finish(flip, 0.55, 0.002, 0.04);
    return Wave({flip}, 8);
}

}  // namespace resgen

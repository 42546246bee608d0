// Reading RIFF/WAVE files: the formats the game's sounds use, chunks before the data, and the
// files that must be refused.
#include <gtest/gtest.h>

#include "platform/WaveSound.h"
#include "tests/platform/WaveTestData.h"

namespace {

using std::chrono::milliseconds;

TEST(WaveSoundTest, ReadsTheFormatsOfTheGamesSounds) {
    struct Case {
        const char* name;
        int channels, rate, bits, ms;
        bool extraChunk;
    };
    const Case cases[] = {
        {"start: 8-bit mono 22050 Hz", 1, 22050, 8, 3850, false},
        {"cancel: 16-bit stereo 22050 Hz", 2, 22050, 16, 390, false},
        {"computer's stone: 8-bit mono 11025 Hz", 1, 11025, 8, 250, false},
        {"a LIST chunk of odd length before the data", 1, 22050, 8, 200, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto wave =
            WaveSound::Parse(MakeWave(c.channels, c.rate, c.bits, c.ms, c.extraChunk));
        ASSERT_TRUE(wave.has_value());
        EXPECT_EQ(wave->channels, c.channels);
        EXPECT_EQ(wave->sampleRate, c.rate);
        EXPECT_EQ(wave->bitsPerSample, c.bits);
        // Whole frames only: a length may fall short by a fraction of a millisecond.
        EXPECT_NEAR(std::chrono::duration_cast<milliseconds>(wave->Duration()).count(), c.ms, 1);
    }
}

TEST(WaveSoundTest, RefusesWhatIsNotAPcmWave) {
    const QByteArray good = MakeWave(1, 22050, 8, 100);
    struct Case {
        const char* name;
        QByteArray bytes;
    };
    const Case cases[] = {
        {"empty", QByteArray()},
        {"not RIFF", QByteArray("RIFX") + good.mid(4)},
        {"not WAVE", good.left(8) + "AVI " + good.mid(12)},
        {"compressed", MakeWave(1, 22050, 8, 100, false, 2)},
        {"data cut short", good.left(good.size() - 10)},
        {"no data chunk", good.left(36)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(WaveSound::Parse(c.bytes).has_value());
    }
}

}  // namespace

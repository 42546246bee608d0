// The desktop player without a sound server, as on CI: synchronous sounds still take their
// length, a newer sound or a stop cuts a synchronous one short, and bad data is not played.
#include <gtest/gtest.h>

#include <chrono>
#include <future>

#include "platform/PulseSoundPlayer.h"
#include "tests/platform/WaveTestData.h"

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

class PulseSoundPlayerTest : public testing::Test {
protected:
    // No server answers here, whatever the machine runs.
    void SetUp() override { qputenv("PULSE_SERVER", "unix:/nonexistent/dravel-test"); }
    void TearDown() override { qunsetenv("PULSE_SERVER"); }

    // Plays synchronously on a thread of its own; the future is ready when Play returned.
    std::future<void> PlayInBackground(const QByteArray& wave, std::stop_token stop = {}) {
        return std::async(std::launch::async,
                          [=, this] { player.PlayWave(wave, PlayMode::Synchronous, stop); });
    }

    PulseSoundPlayer player;
};

TEST_F(PulseSoundPlayerTest, ASynchronousSoundTakesItsLengthWithoutADevice) {
    const auto start = Clock::now();
    player.PlayWave(MakeWave(1, 22050, 8, 150), PlayMode::Synchronous);
    EXPECT_GE(Clock::now() - start, milliseconds(150));
}

TEST_F(PulseSoundPlayerTest, ANewerSoundCutsTheSynchronousOneShort) {
    auto first = PlayInBackground(MakeWave(1, 22050, 8, 60000));
    // Waits until the long sound is under way, then starts another over it.
    ASSERT_EQ(first.wait_for(milliseconds(50)), std::future_status::timeout);
    player.PlayWave(MakeWave(1, 11025, 8, 10), PlayMode::Asynchronous);
    EXPECT_EQ(first.wait_for(std::chrono::seconds(10)), std::future_status::ready);
}

TEST_F(PulseSoundPlayerTest, AStopReleasesASynchronousPlay) {
    std::stop_source stop;
    auto playing = PlayInBackground(MakeWave(2, 22050, 16, 60000), stop.get_token());
    ASSERT_EQ(playing.wait_for(milliseconds(50)), std::future_status::timeout);
    stop.request_stop();
    EXPECT_EQ(playing.wait_for(std::chrono::seconds(10)), std::future_status::ready);
}

TEST_F(PulseSoundPlayerTest, AnAsynchronousSoundReturnsBeforeItEnds) {
    auto playing = std::async(std::launch::async, [this] {
        player.PlayWave(MakeWave(1, 22050, 8, 60000), PlayMode::Asynchronous);
    });
    EXPECT_EQ(playing.wait_for(std::chrono::seconds(10)), std::future_status::ready);
}

TEST_F(PulseSoundPlayerTest, DataThatIsNoWaveIsSilentlyNotPlayed) {
    auto playing = PlayInBackground(QByteArray("RIFF----WAVEjunk"));
    EXPECT_EQ(playing.wait_for(std::chrono::seconds(10)), std::future_status::ready);
}

}  // namespace

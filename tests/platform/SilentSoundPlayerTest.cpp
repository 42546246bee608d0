// The silent player tests rely on: it becomes the current player, records in order, and when
// held keeps synchronous plays waiting until released or stopped.
#include <gtest/gtest.h>

#include <future>

#include "platform/SilentSoundPlayer.h"

namespace {

using Played = SilentSoundPlayer::Played;

TEST(SilentSoundPlayerTest, IsCurrentWhileItLivesAndRecordsInOrder) {
    SilentSoundPlayer silent;
    SoundPlayer::Current().Play(111, PlayMode::Asynchronous);
    SoundPlayer::Current().Play(114, PlayMode::Synchronous);
    EXPECT_EQ(silent.TakePlayed(),
              (std::vector<Played>{{111, PlayMode::Asynchronous}, {114, PlayMode::Synchronous}}));
    // TakePlayed empties the record while PlayedCount keeps counting: after two plays and one
    // take, the list is empty but the count is still 2.
    EXPECT_TRUE(silent.TakePlayed().empty());
    EXPECT_EQ(silent.PlayedCount(), 2);
}

TEST(SilentSoundPlayerTest, HeldSynchronousPlaysWaitForReleaseOrStop) {
    SilentSoundPlayer silent;
    silent.Hold(true);
    std::stop_source stop;
    auto stopped = std::async(std::launch::async,
                              [&] { silent.Play(112, PlayMode::Synchronous, stop.get_token()); });
    auto released =
        std::async(std::launch::async, [&] { silent.Play(113, PlayMode::Synchronous); });
    silent.Play(111, PlayMode::Asynchronous);  // never held
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // The two synchronous plays start on threads of their own, in no fixed order, so the stop is
    // requested only when both count as waiting. Otherwise the test could not show that it ended a
    // wait already under way.
    while (silent.Waiting() < 2 && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::yield();
    }
    ASSERT_EQ(silent.Waiting(), 2);
    stop.request_stop();
    EXPECT_EQ(stopped.wait_for(std::chrono::seconds(10)), std::future_status::ready);
    // The stop token was given to play 112 alone, so 113 must still be waiting here. Only
    // Hold(false) below lets it return.
    EXPECT_EQ(released.wait_for(std::chrono::milliseconds(10)), std::future_status::timeout);
    silent.Hold(false);
    EXPECT_EQ(released.wait_for(std::chrono::seconds(10)), std::future_status::ready);
}

}  // namespace

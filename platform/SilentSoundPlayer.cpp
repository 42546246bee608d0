/*
 * Records plays under one mutex and, while held, blocks the synchronous ones on a condition
 * variable that Hold signals.
 */
#include "platform/SilentSoundPlayer.h"

#include <utility>

SilentSoundPlayer::SilentSoundPlayer() {
    SoundPlayer::Install(this);
}

SilentSoundPlayer::~SilentSoundPlayer() {
    SoundPlayer::Install(nullptr);
}

void SilentSoundPlayer::Play(int number, PlayMode mode, std::stop_token stop) {
    std::unique_lock lock(mutex);
    // Recorded before any waiting, so a test can already see a play that is being held.
    played.push_back({number, mode});
    ++total;
    if (mode == PlayMode::Synchronous && held) {
        ++waiting;
        released.wait(lock, stop, [this] { return !held; });
        --waiting;
    }
}

std::vector<SilentSoundPlayer::Played> SilentSoundPlayer::TakePlayed() {
    std::lock_guard lock(mutex);
    return std::exchange(played, {});
}

int SilentSoundPlayer::PlayedCount() const {
    std::lock_guard lock(mutex);
    // TakePlayed empties the list but leaves this total, which counts since construction.
    return total;
}

int SilentSoundPlayer::Waiting() const {
    std::lock_guard lock(mutex);
    return waiting;
}

void SilentSoundPlayer::Hold(bool hold) {
    {
        std::lock_guard lock(mutex);
        held = hold;
    }
    released.notify_all();
}

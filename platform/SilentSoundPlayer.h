// The test seam of SoundPlayer: it plays nothing and returns at once, and records every request.
// Held, it keeps each synchronous play waiting until released or until the play's stop token
// fires, which stands for a sound that lasts as long as a test needs.
#pragma once

#include <condition_variable>
#include <mutex>
#include <vector>

#include "platform/SoundPlayer.h"

class SilentSoundPlayer : public SoundPlayer {
public:
    struct Played {
        int number;
        PlayMode mode;
        bool operator==(const Played&) const = default;
    };

    // Installs itself as the current player; the destructor puts the desktop's back.
    SilentSoundPlayer();
    ~SilentSoundPlayer() override;

    void Play(int number, PlayMode mode, std::stop_token stop = {}) override;

    std::vector<Played> TakePlayed();  // what was requested since the last call, oldest first
    int PlayedCount() const;
    // Synchronous plays currently kept waiting by Hold.
    int Waiting() const;
    void Hold(bool held);

private:
    mutable std::mutex mutex;
    std::condition_variable_any released;
    std::vector<Played> played;
    int total = 0;
    int waiting = 0;
    bool held = false;
};

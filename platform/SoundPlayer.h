// Wave sounds by resource number, as the board plays them: synchronously (the call returns when
// the sound has ended, so sounds pace an animation) or asynchronously; starting a sound stops the
// one still playing; a sound that cannot be played is simply not heard.
//
// The process has one current player: the desktop's sound server unless a test has installed
// its own (a SilentSoundPlayer). Play may be called from any thread.
#pragma once

#include <stop_token>

enum class PlayMode { Synchronous, Asynchronous };

class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;

    // Plays wave resource `number` of the running program. A synchronous play also returns,
    // early, once `stop` is triggered.
    virtual void Play(int number, PlayMode mode, std::stop_token stop = {}) = 0;

    static SoundPlayer& Current();
    // Test seam: makes `player` current (the caller keeps it alive); null goes back to the
    // desktop's sound server.
    static void Install(SoundPlayer* player);
};

/*
 * Hands out the installed player through an atomic pointer, or else a desktop player built the
 * first time it is needed.
 */
#include "platform/SoundPlayer.h"

#include <atomic>

#include "platform/PulseSoundPlayer.h"

namespace {

std::atomic<SoundPlayer*> installed{nullptr};

}  // namespace

SoundPlayer& SoundPlayer::Current() {
    if (SoundPlayer* player = installed.load()) {
        return *player;
    }
    static PulseSoundPlayer desktop;
    return desktop;
}

void SoundPlayer::Install(SoundPlayer* player) {
    installed.store(player);
}

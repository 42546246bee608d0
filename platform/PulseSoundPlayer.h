// The desktop's sound server (PulseAudio, or PipeWire through its PulseAudio service) as a
// SoundPlayer. One sound thread of its own writes the samples; callers only hand over requests
// and, for a synchronous play, wait for theirs to end. A newer request cuts the one playing.
// When no server can be reached the sound thread lets each sound's length pass in silence, so
// synchronous plays still take as long as the sound would.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <thread>

#include "platform/SoundPlayer.h"
#include "platform/WaveSound.h"

struct pa_simple;

class PulseSoundPlayer : public SoundPlayer {
public:
    PulseSoundPlayer() = default;
    ~PulseSoundPlayer() override;

    void Play(int number, PlayMode mode, std::stop_token stop = {}) override;
    // The same for a whole RIFF/WAVE file; anything but PCM is silently not played.
    void PlayWave(const QByteArray& riff, PlayMode mode, std::stop_token stop = {});

private:
    // All below run on the sound thread.
    void Run(std::stop_token stop);
    void Perform(const WaveSound& wave, std::uint64_t ticket, std::stop_token stop);
    bool OpenStreamFor(const WaveSound& wave);
    void CloseStream();
    bool WriteAll(const WaveSound& wave, std::uint64_t ticket, std::stop_token stop);
    // Waits up to `time`; true when the sound of `ticket` should end at once.
    bool WaitCut(std::chrono::microseconds time, std::uint64_t ticket, std::stop_token stop);
    bool Cut(std::uint64_t ticket, const std::stop_token& stop) const;

    std::mutex mutex;
    std::condition_variable_any changed;
    std::optional<WaveSound> waiting;  // the latest request not yet taken by the sound thread
    std::atomic<std::uint64_t> requested{0};  // ticket of the latest request; written under mutex
    std::uint64_t ended = 0;                  // every ticket up to this one has ended or was cut

    pa_simple* stream = nullptr;  // sound thread only
    int streamChannels = 0;
    int streamRate = 0;
    int streamBits = 0;

    std::jthread thread;  // started by the first Play; last member, so it stops first
};

/*
 * Plays waves on one background thread fed through a single-slot mailbox. PlayWave parses the data
 * on the caller's thread, stores it in the slot, gives it the next ticket and wakes Run, which
 * plays it with the mutex released. A ticket that no longer equals the latest one marks its sound
 * as cut. When a sound is over, Run raises the ended ticket and wakes the callers waiting for it.
 */
#include "platform/PulseSoundPlayer.h"

#include <pulse/simple.h>

#include <QString>
#include <algorithm>

#include "platform/Resources.h"
#include "platform/SystemFacts.h"

namespace {

using std::chrono::microseconds;

// Samples go out in slices this long into a server buffer kept this short, so that writing
// keeps pace with playing and a newer sound cuts in quickly.
constexpr microseconds kSlice{20'000};
constexpr microseconds kServerBuffer{100'000};
// How much longer than its length a synchronous play may take before its caller goes on.
constexpr microseconds kGrace{1'000'000};

// WAVE files hold 8-bit samples as unsigned and 16-bit samples as signed little-endian.
pa_sample_format_t SampleFormat(int bitsPerSample) {
    return bitsPerSample == 8 ? PA_SAMPLE_U8 : PA_SAMPLE_S16LE;
}

}  // namespace

// The join must come before CloseStream, because the sound thread may still be using the stream
// until then.
PulseSoundPlayer::~PulseSoundPlayer() {
    if (thread.joinable()) {
        thread.request_stop();
        thread.join();
    }
    CloseStream();
}

void PulseSoundPlayer::Play(int number, PlayMode mode, std::stop_token stop) {
    PlayWave(Resources::Wave(number), mode, stop);
}

void PulseSoundPlayer::PlayWave(const QByteArray& riff, PlayMode mode, std::stop_token stop) {
    std::optional<WaveSound> wave = WaveSound::Parse(riff);
    if (!wave) {
        return;
    }
    const microseconds length = wave->Duration();
    std::unique_lock lock(mutex);
    // Tested under the mutex, so that two first callers cannot both start a thread.
    if (!thread.joinable()) {
        thread = std::jthread([this](std::stop_token own) { Run(own); });
    }
    // This overwrites a request not yet taken, which is then never heard. If tickets 4 and 5
    // arrive before the thread looks, it plays 5, and ended = 5 also releases the caller waiting
    // for 4.
    waiting = std::move(wave);
    const std::uint64_t ticket = ++requested;
    changed.notify_all();
    // The wait releases the mutex so that the sound thread can take the request. The caller's stop
    // token ends this wait only; the sound itself plays on.
    if (mode == PlayMode::Synchronous) {
        // Bounded, so that a server that stops answering cannot stall the game.
        changed.wait_for(lock, stop, length + kGrace, [&] { return ended >= ticket; });
    }
}

void PulseSoundPlayer::Run(std::stop_token stop) {
    while (true) {
        std::unique_lock lock(mutex);
        // False means a stop was requested and the slot is empty. A request still in the slot is
        // taken even then, and Perform sees the stop through Cut.
        if (!changed.wait(lock, stop, [this] { return waiting.has_value(); })) {
            return;
        }
        const WaveSound wave = std::move(*waiting);
        waiting.reset();
        // Read under the same lock as the slot, so the ticket belongs to the wave just taken.
        const std::uint64_t ticket = requested;
        lock.unlock();

        Perform(wave, ticket, stop);

        lock.lock();
        ended = std::max(ended, ticket);
        changed.notify_all();
    }
}

void PulseSoundPlayer::Perform(const WaveSound& wave, std::uint64_t ticket, std::stop_token stop) {
    if (!OpenStreamFor(wave)) {
        WaitCut(wave.Duration(), ticket, stop);
        return;
    }
    if (!WriteAll(wave, ticket, stop)) {
        // Cut by a newer sound: what is still buffered must not be heard.
        pa_simple_flush(stream, nullptr);
        return;
    }
    // Only the short server buffer is left to play out (kServerBuffer).
    pa_simple_drain(stream, nullptr);
}

bool PulseSoundPlayer::OpenStreamFor(const WaveSound& wave) {
    // A stream of the same format is kept for the next sound, which saves connecting again. After
    // a failed open the stream is null, so each later sound tries anew.
    if (stream != nullptr && streamChannels == wave.channels && streamRate == wave.sampleRate &&
        streamBits == wave.bitsPerSample) {
        return true;
    }
    CloseStream();
    pa_sample_spec sampleSpec{};
    sampleSpec.format = SampleFormat(wave.bitsPerSample);
    sampleSpec.rate = static_cast<std::uint32_t>(wave.sampleRate);
    sampleSpec.channels = static_cast<std::uint8_t>(wave.channels);
    pa_buffer_attr buffer{};
    buffer.maxlength = static_cast<std::uint32_t>(-1);
    // At 176,400 bytes per second (44.1 kHz, 16-bit stereo) this is 17,640 bytes, and prebuf below
    // is 3,528. The fields set to -1 leave the choice to the server.
    buffer.tlength =
        static_cast<std::uint32_t>(wave.BytesPerSecond() * kServerBuffer.count() / 1'000'000);
    buffer.prebuf = static_cast<std::uint32_t>(  // start as soon as the first slice is there
        wave.BytesPerSecond() * kSlice.count() / 1'000'000);
    buffer.minreq = static_cast<std::uint32_t>(-1);
    buffer.fragsize = static_cast<std::uint32_t>(-1);
    const std::string name = SystemFacts::ProgramName();
    stream = pa_simple_new(nullptr, name.c_str(), PA_STREAM_PLAYBACK, nullptr, "sound", &sampleSpec,
                           nullptr, &buffer, nullptr);
    streamChannels = wave.channels;
    streamRate = wave.sampleRate;
    streamBits = wave.bitsPerSample;
    return stream != nullptr;
}

void PulseSoundPlayer::CloseStream() {
    if (stream != nullptr) {
        pa_simple_free(stream);
        stream = nullptr;
    }
}

bool PulseSoundPlayer::WriteAll(const WaveSound& wave, std::uint64_t ticket, std::stop_token stop) {
    const qsizetype slice =
        std::max<qsizetype>(1, wave.BytesPerSecond() * kSlice.count() / 1'000'000);
    for (qsizetype at = 0; at < wave.samples.size(); at += slice) {
        // Asked before each slice, so a newer request is noticed without waiting for the whole
        // sound to be written.
        if (Cut(ticket, stop)) {
            return false;
        }
        const qsizetype length = std::min(slice, wave.samples.size() - at);
        if (pa_simple_write(stream, wave.samples.constData() + at, static_cast<size_t>(length),
                            nullptr) < 0) {
            CloseStream();
            return true;
        }
    }
    return true;
}

bool PulseSoundPlayer::WaitCut(microseconds time, std::uint64_t ticket, std::stop_token stop) {
    std::unique_lock lock(mutex);
    // PlayWave raises the ticket under this mutex, so a new request cannot slip in between the
    // test and the sleep.
    return changed.wait_for(lock, stop, time, [&] { return Cut(ticket, stop); });
}

bool PulseSoundPlayer::Cut(std::uint64_t ticket, const std::stop_token& stop) const {
    // WriteAll calls this without the mutex, which is why the ticket counter is atomic.
    return requested != ticket || stop.stop_requested();
}

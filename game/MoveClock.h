// The per-move clock: the seconds left for the current move, the time bar that shows them, and
// the one-second window timers that count them down. Each move gets its own timer whose id is
// the move count at its start, so a tick tells which move it was started for and ticks of older
// moves can be told apart and ignored. Interface thread only.
#pragma once

#include <cstdint>

#include "platform/WindowTimers.h"

class QObject;
class QProgressBar;

class MoveClock {
public:
    // Move counts, and so timer ids, never exceed this.
    static constexpr int kLastTimerId = 60;

    // `window` receives the ticks as timer messages with the timer's id; it must be a
    // MessageHandler. `lengthSeconds` is the full time of one move.
    MoveClock(QObject* window, int lengthSeconds);

    void AttachBar(QProgressBar* bar);
    int Length() const { return length; }
    int SecondsLeft() const { return clockSeconds; }

    // A full clock for a new move; the timers are left as they are.
    void Reset();
    // The bar shows a full clock again; the seconds left keep their value.
    void ShowFullBar();
    // Starts (or restarts) the one-second timer `id`.
    void StartTimer(int id);
    void KillTimer(int id);
    // Kills the timers of every id from `firstId` up to kLastTimerId, in ascending order.
    void KillTimersFrom(int firstId);
    bool IsRunning(int id) const { return timers->IsRunning(id); }

    // One second less on the clock and the bar; true when the clock has just reached 0.
    bool TickDown();

private:
    WindowTimers* timers;  // owned by the window
    QProgressBar* bar = nullptr;
    int length;
    std::int8_t clockSeconds;
};

// The per-move clock and its timers.
#include "game/MoveClock.h"

#include <QProgressBar>

namespace {
constexpr int kTickMs = 1000;
}

MoveClock::MoveClock(QObject* window, int lengthSeconds)
    : timers(new WindowTimers(window)),
      length(lengthSeconds),
      clockSeconds(static_cast<std::int8_t>(lengthSeconds)) {}

void MoveClock::AttachBar(QProgressBar* timeBar) {
    bar = timeBar;
    // The range goes first because QProgressBar ignores a value outside its current range.
    bar->setRange(0, length);
    bar->setValue(length);
}

void MoveClock::Reset() {
    // Eight signed bits hold at most 127, so the length must not exceed that; the 15- and
    // 10-second clocks fit.
    clockSeconds = static_cast<std::int8_t>(length);
    if (bar != nullptr) {
        bar->setValue(clockSeconds);
    }
}

void MoveClock::ShowFullBar() {
    if (bar != nullptr) {
        bar->setValue(length);
    }
}

void MoveClock::StartTimer(int id) {
    timers->Set(id, kTickMs);
}

void MoveClock::KillTimer(int id) {
    timers->Kill(id);
}

void MoveClock::KillTimersFrom(int firstId) {
    for (int id = firstId; id <= kLastTimerId; ++id) {
        timers->Kill(id);
    }
}

// From 10, the tenth call returns true; an eleventh would leave -1 and return false, so the caller
// has to act on that one result.
bool MoveClock::TickDown() {
    --clockSeconds;
    if (bar != nullptr) {
        bar->setValue(clockSeconds);
    }
    return clockSeconds == 0;
}

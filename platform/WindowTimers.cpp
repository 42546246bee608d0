/*
 * Maps the caller's timer ids to Qt's own: Set and Kill keep the map in step with the running Qt
 * timers, and timerEvent looks up the Qt id to pass the tick on under the caller's id.
 */
#include "platform/WindowTimers.h"

#include <QTimerEvent>

#include "platform/MessageHandler.h"
#include "platform/WindowMessages.h"

WindowTimers::WindowTimers(QObject* window)
    : QObject(window), handler(dynamic_cast<MessageHandler*>(window)) {}

void WindowTimers::Set(int id, int intervalMs) {
    // Without this the old Qt timer would go on ticking with no entry in the map.
    Kill(id);
    running[id] = Running{startTimer(intervalMs, Qt::PreciseTimer), intervalMs};
}

void WindowTimers::Kill(int id) {
    const auto found = running.find(id);
    if (found != running.end()) {
        killTimer(found->second.qtId);
        running.erase(found);
    }
}

int WindowTimers::Interval(int id) const {
    const auto found = running.find(id);
    return found == running.end() ? 0 : found->second.intervalMs;
}

void WindowTimers::timerEvent(QTimerEvent* event) {
    for (const auto& [id, timer] : running) {
        if (timer.qtId == event->timerId()) {
            // Copied out: the handler may kill or restart this very timer.
            const int ours = id;
            if (handler != nullptr) {
                handler->OnMessage(WM_TIMER, static_cast<std::uintptr_t>(ours), 0);
            }
            // Leaves at once, because the handler may have erased the entry the loop stands on.
            return;
        }
    }
}

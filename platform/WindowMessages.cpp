#include "platform/WindowMessages.h"

#include <QMetaObject>
#include <QObject>
#include <QThread>
#include <condition_variable>
#include <memory>
#include <mutex>

#include "platform/MessageHandler.h"

namespace {

// The meeting point of one cross-thread call: the waiting thread and the target's thread each
// hold it, so either may go away first.
class PendingCall {
public:
    // On the target's thread, before the work: false when the caller has already given up.
    bool Begin() {
        std::lock_guard lock(mutex);
        started = !abandoned;
        return started;
    }

    void Finish() {
        {
            std::lock_guard lock(mutex);
            finished = true;
        }
        changed.notify_all();
    }

    // On the calling thread: true when the work ran to its end.
    bool Wait(std::stop_token stop) {
        std::unique_lock lock(mutex);
        changed.wait(lock, stop, [this] { return finished; });
        abandoned = !finished;
        return finished && started;
    }

private:
    std::mutex mutex;
    std::condition_variable_any changed;
    bool started = false;
    bool finished = false;
    bool abandoned = false;
};

// Releases the caller when Qt deletes the queued request undelivered (its target was destroyed).
class ReleaseOnDrop {
public:
    explicit ReleaseOnDrop(std::shared_ptr<PendingCall> call) : call(std::move(call)) {}
    ReleaseOnDrop(const ReleaseOnDrop&) = delete;
    ReleaseOnDrop& operator=(const ReleaseOnDrop&) = delete;
    ~ReleaseOnDrop() { call->Finish(); }

private:
    std::shared_ptr<PendingCall> call;
};

MessageHandler* HandlerOf(QObject* target) {
    return dynamic_cast<MessageHandler*>(target);
}

}  // namespace

bool WindowMessages::Call(QObject* target, std::function<void()> work, std::stop_token stop) {
    if (target == nullptr) {
        return false;
    }
    if (target->thread() == QThread::currentThread()) {
        work();
        return true;
    }
    if (stop.stop_requested()) {
        return false;
    }
    auto call = std::make_shared<PendingCall>();
    auto release = std::make_shared<ReleaseOnDrop>(call);
    QMetaObject::invokeMethod(
        target,
        [call, release, work = std::move(work)] {
            if (call->Begin()) {
                work();
            }
            call->Finish();
        },
        Qt::QueuedConnection);
    release.reset();
    return call->Wait(stop);
}

std::intptr_t WindowMessages::Send(QObject* target, unsigned message, std::uintptr_t wParam,
                                   std::intptr_t lParam, std::stop_token stop) {
    MessageHandler* handler = HandlerOf(target);
    if (handler == nullptr) {
        return 0;
    }
    // Shared, not on this stack: an abandoned handler may still finish after this returns.
    auto result = std::make_shared<std::intptr_t>(0);
    const bool handled = Call(
        target, [=] { *result = handler->OnMessage(message, wParam, lParam); }, stop);
    return handled ? *result : 0;
}

bool WindowMessages::Post(QObject* target, unsigned message, std::uintptr_t wParam,
                          std::intptr_t lParam) {
    MessageHandler* handler = HandlerOf(target);
    if (handler == nullptr) {
        return false;
    }
    QMetaObject::invokeMethod(
        target, [handler, message, wParam, lParam] { handler->OnMessage(message, wParam, lParam); },
        Qt::QueuedConnection);
    return true;
}

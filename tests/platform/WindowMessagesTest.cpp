// Sent and posted window messages: who runs the handler, when the sender returns, and that a
// waiting sender is always released.
#include <gtest/gtest.h>

#include <QEventLoop>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <future>
#include <thread>
#include <vector>

#include "platform/MessageHandler.h"
#include "platform/WindowMessages.h"

namespace {

// WM_USER begins the range left to a program's own messages, so this number cannot be taken for a
// system message.
constexpr unsigned kPing = WM_USER + 7;

// A window that notes each message and the thread that handled it. Its vectors have no lock: the
// tests read them on the window's thread, which is also where the handler is expected to run.
class Recorder : public QWidget, public MessageHandler {
public:
    std::intptr_t OnMessage(unsigned message, std::uintptr_t wParam,
                            std::intptr_t lParam) override {
        handledOn.push_back(QThread::currentThread());
        seen.push_back({message, wParam, lParam});
        // The hook runs after the message is recorded but before the handler returns, so while it
        // runs a sender from another thread is still waiting for its result.
        if (whileHandling) {
            whileHandling();
        }
        // Both parameters go into the result, so a single number shows that they arrived in their
        // places and that the value came back: 4 and 2 give 42, swapped they would give 24.
        return static_cast<std::intptr_t>(wParam) * 10 + lParam;
    }

    struct Seen {
        unsigned message;
        std::uintptr_t wParam;
        std::intptr_t lParam;
        bool operator==(const Seen&) const = default;
    };
    std::vector<Seen> seen;
    std::vector<QThread*> handledOn;
    std::function<void()> whileHandling;
};

// Runs `send` on a thread of its own; the future holds its result.
std::future<std::intptr_t> SendFromThread(std::function<std::intptr_t()> send) {
    return std::async(std::launch::async, std::move(send));
}

// Asks without waiting, for use as a qWaitFor condition. Blocking on the future in the window's
// thread would stop the very events that the sender is waiting for.
bool Ready(const std::future<std::intptr_t>& result) {
    return result.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

TEST(WindowMessagesTest, SendOnTheWindowsThreadIsADirectCall) {
    Recorder window;
    EXPECT_EQ(WindowMessages::Send(&window, kPing, 4, 2), 42);
    ASSERT_EQ(window.seen.size(), 1u);
    EXPECT_EQ(window.seen[0], (Recorder::Seen{kPing, 4, 2}));
}

TEST(WindowMessagesTest, SendFromAnotherThreadWaitsForTheHandlerOnTheWindowsThread) {
    Recorder window;
    auto result = SendFromThread([&] { return WindowMessages::Send(&window, kPing, 3, 1); });
    // Nothing is handled while the window's thread does not serve its events.
    EXPECT_EQ(result.wait_for(std::chrono::milliseconds(20)), std::future_status::timeout);
    EXPECT_TRUE(window.seen.empty());
    // qWaitFor processes this thread's events while it waits, which is what finally lets the
    // request reach the handler. The result is then 3 * 10 + 1 = 31.
    ASSERT_TRUE(QTest::qWaitFor([&] { return Ready(result); }, 5000));
    EXPECT_EQ(result.get(), 31);
    ASSERT_EQ(window.handledOn.size(), 1u);
    EXPECT_EQ(window.handledOn[0], QThread::currentThread());
}

TEST(WindowMessagesTest, SendsAreServedInsideANestedModalLoop) {
    Recorder window;
    std::future<std::intptr_t> result;
    QEventLoop modal;  // stands for an open message box
    // The zero timer fires only once the modal loop runs, so the message is sent while that loop
    // is the one serving events. The handler's hook then ends the loop.
    QTimer::singleShot(0, [&] {
        result = SendFromThread([&] { return WindowMessages::Send(&window, kPing, 1, 1); });
    });
    window.whileHandling = [&] { modal.quit(); };
    QTimer::singleShot(5000, &modal, &QEventLoop::quit);  // a bound, not a pace
    modal.exec();
    ASSERT_EQ(window.seen.size(), 1u);
    // The loop can end before the sending thread has taken its result and finished, so the future
    // needs a wait of its own.
    ASSERT_TRUE(QTest::qWaitFor([&] { return Ready(result); }, 5000));
    EXPECT_EQ(result.get(), 11);
}

TEST(WindowMessagesTest, AStopReleasesTheSenderAndTheAbandonedMessageIsNeverHandled) {
    Recorder window;
    std::stop_source stop;
    auto result = SendFromThread(
        [&] { return WindowMessages::Send(&window, kPing, 5, 5, stop.get_token()); });
    EXPECT_EQ(result.wait_for(std::chrono::milliseconds(20)), std::future_status::timeout);
    stop.request_stop();
    ASSERT_EQ(result.wait_for(std::chrono::seconds(5)), std::future_status::ready);
    // A handled message would have returned 5 * 10 + 5 = 55, so 0 shows that the sender gave up
    // without an answer.
    EXPECT_EQ(result.get(), 0);
    // Gives a request that is still queued its chance to be delivered; without this the check
    // below would pass merely because no events were served.
    QCoreApplication::processEvents();
    EXPECT_TRUE(window.seen.empty());
}

// Swallows the queued requests of its window, as Qt drops those of a window destroyed before
// they were delivered.
class DropRequests : public QObject {
public:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        // Returning true ends the event's delivery here. Qt brings queued calls to an object as
        // MetaCall events, so other events still pass.
        return event->type() == QEvent::MetaCall;
    }
};

TEST(WindowMessagesTest, ARequestDroppedUndeliveredReleasesTheSender) {
    Recorder window;
    DropRequests drop;
    window.installEventFilter(&drop);
    auto result = SendFromThread([&] { return WindowMessages::Send(&window, kPing, 2, 2); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return Ready(result); }, 5000));
    // The handler would have answered 22; 0 is the result of a request that was discarded before
    // it ran.
    EXPECT_EQ(result.get(), 0);
    EXPECT_TRUE(window.seen.empty());
}

TEST(WindowMessagesTest, PostQueuesAndReturnsAtOnce) {
    Recorder window;
    EXPECT_TRUE(WindowMessages::Post(&window, kPing, 1, 2));
    EXPECT_TRUE(WindowMessages::Post(&window, kPing, 3, 4));
    // Even on the window's own thread a post does not call the handler directly, as a send does.
    // Both messages wait for the event loop, which must deliver them in the order they were
    // posted.
    EXPECT_TRUE(window.seen.empty());
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.seen.size() == 2; }, 5000));
    EXPECT_EQ(window.seen[0], (Recorder::Seen{kPing, 1, 2}));
    EXPECT_EQ(window.seen[1], (Recorder::Seen{kPing, 3, 4}));
}

TEST(WindowMessagesTest, AMessagePostedToAWindowDestroyedFirstIsDropped) {
    // Declared outside the block because the window's own record is gone by the time events are
    // processed; the hook needs a counter that outlives it.
    int handled = 0;
    {
        Recorder window;
        window.whileHandling = [&] { ++handled; };
        WindowMessages::Post(&window, kPing, 0, 0);
    }
    QCoreApplication::processEvents();
    EXPECT_EQ(handled, 0);
}

// A plain widget is a valid window but no MessageHandler. Send answers 0 for it, as it does for a
// null target, while Post reports false.
TEST(WindowMessagesTest, ATargetWithoutHandlerGetsNothing) {
    QWidget plain;
    EXPECT_EQ(WindowMessages::Send(&plain, kPing, 1, 1), 0);
    EXPECT_FALSE(WindowMessages::Post(&plain, kPing, 1, 1));
    EXPECT_EQ(WindowMessages::Send(nullptr, kPing, 1, 1), 0);
}

}  // namespace

// Window timers by id: ticks reach the handler with their id, a restart replaces the running
// timer, and killing what does not run is harmless.
#include <gtest/gtest.h>

#include <QObject>
#include <QTest>
#include <vector>

#include "platform/MessageHandler.h"
#include "platform/WindowMessages.h"
#include "platform/WindowTimers.h"

namespace {

class Ticked : public QObject, public MessageHandler {
public:
    std::intptr_t OnMessage(unsigned message, std::uintptr_t wParam, std::intptr_t) override {
        if (message == WM_TIMER) {
            ticks.push_back(static_cast<int>(wParam));
            if (onTick) {
                onTick(static_cast<int>(wParam));
            }
        }
        return 0;
    }
    std::vector<int> ticks;
    std::function<void(int)> onTick;
};

TEST(WindowTimersTest, TicksReachTheHandlerWithTheirId) {
    Ticked window;
    WindowTimers timers(&window);
    timers.Set(7, 1);
    window.onTick = [&](int id) { timers.Kill(id); };  // once, as the board's first-move timer
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window.ticks.empty(); }, 5000));
    EXPECT_EQ(window.ticks, std::vector<int>{7});
    EXPECT_FALSE(timers.IsRunning(7));
}

TEST(WindowTimersTest, StartingARunningIdReplacesIt) {
    Ticked window;
    WindowTimers timers(&window);
    timers.Set(1, 60000);
    timers.Set(1, 1);
    EXPECT_EQ(timers.Interval(1), 1);
    // Had the first timer survived, killing id 1 once would leave it running.
    window.onTick = [&](int id) { timers.Kill(id); };
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window.ticks.empty(); }, 5000));
    EXPECT_FALSE(timers.IsRunning(1));
    EXPECT_EQ(timers.Interval(1), 0);
}

TEST(WindowTimersTest, KillingAnIdThatDoesNotRunIsHarmless) {
    Ticked window;
    WindowTimers timers(&window);
    timers.Set(2, 60000);
    timers.Kill(5);
    timers.Kill(5);
    EXPECT_TRUE(timers.IsRunning(2));
    EXPECT_EQ(timers.Interval(2), 60000);
}

}  // namespace

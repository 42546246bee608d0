// Window timers by id, as a window's message handler expects them: starting id N replaces a
// running timer N, killing an id that does not run is harmless, and every tick reaches the
// handler as WM_TIMER with the id in wParam. Interface thread only.
#pragma once

#include <QObject>
#include <map>

class MessageHandler;

class WindowTimers : public QObject {
    Q_OBJECT
public:
    // `window` receives the ticks; it must also be a MessageHandler. The timers die with it.
    explicit WindowTimers(QObject* window);

    void Set(int id, int intervalMs);
    void Kill(int id);
    bool IsRunning(int id) const { return running.contains(id); }
    // The interval of a running timer; 0 when id does not run.
    int Interval(int id) const;

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    struct Running {
        int qtId;
        int intervalMs;
    };
    MessageHandler* handler;
    std::map<int, Running> running;  // by our id
};

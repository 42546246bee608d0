// Numbered window messages, sent or posted, and the blocking call that both the sends and the
// board's "repaint now" requests from its worker are built on.
//
// A send from the target's own thread is a direct call of its handler. From any other thread the
// sender waits until the handler has run on the target's thread; the request travels as a posted
// Qt event, so nested event loops (an open message box, a dialog) serve it too. A waiting sender
// is released without the handler having run when its stop token is triggered or when the target
// is destroyed before the request was delivered; the result is then 0. A post queues the message
// and returns at once; a message posted to a window that is destroyed first is dropped.
//
// From another thread, send and post only to objects that are known to outlive the call (the
// worker's own window, which waits for the worker before it goes away).
#pragma once

#include <cstdint>
#include <functional>
#include <stop_token>

class QObject;

inline constexpr unsigned WM_TIMER = 0x0113;  // a window timer's tick; wParam: the timer id
inline constexpr unsigned WM_USER = 0x0400;   // first number free for a window's own messages
inline constexpr unsigned WM_APP = 0x8000;    // first number free for an application's messages

class WindowMessages {
public:
    // The target's handler result; 0 when the target is null, has no handler or the wait was
    // abandoned.
    static std::intptr_t Send(QObject* target, unsigned message, std::uintptr_t wParam,
                              std::intptr_t lParam, std::stop_token stop = {});

    // False when the target is null or has no handler; the message is not queued then.
    static bool Post(QObject* target, unsigned message, std::uintptr_t wParam,
                     std::intptr_t lParam);

    // Runs `work` on the target's thread and returns once it has run (true), or without waiting
    // further when `stop` is triggered or the target is destroyed before the work started (false).
    // Work abandoned before it started never runs.
    static bool Call(QObject* target, std::function<void()> work, std::stop_token stop = {});
};

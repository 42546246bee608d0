// The receiving end of numbered window messages. A window (or any QObject on the interface thread)
// that wants messages sent or posted to it derives from this as well as from its Qt class;
// WindowMessages finds the handler by a dynamic cast of the target object.
#pragma once

#include <cstdint>

class MessageHandler {
public:
    // Runs on the receiving window's thread (the interface thread). The result goes back to a
    // sender; posters never see it. Unknown messages should return 0.
    virtual std::intptr_t OnMessage(unsigned message, std::uintptr_t wParam,
                                    std::intptr_t lParam) = 0;

protected:
    ~MessageHandler() = default;
};

// The messages between the board window and its parent: WM_BOARD_NOTIFY (its number is the
// board's notifyMessage; the dialog uses WM_BOARD_NOTIFY) carries a code and a packed square, a
// packed score or a side; WM_BOARD_STEP goes from the board to itself so that passes and the end
// of a game are handled on the interface thread whichever thread found them.
#pragma once

#include <cstdint>

#include "platform/WindowMessages.h"

inline constexpr unsigned WM_BOARD_NOTIFY = WM_APP + 1;
inline constexpr unsigned WM_BOARD_STEP = WM_USER + 1;

// The sides the messages name (NOTIFY_PASS) and count (a packed score): the computer always
// plays side 1 and the person side 2, whichever moves first.
inline constexpr int kComputerSide = 1;
inline constexpr int kPersonSide = 2;

// wParam of both messages.
enum BoardNotifyCode : std::uintptr_t {
    NOTIFY_GAME_OVER = 4,       // packed score; posted
    NOTIFY_COMPUTER_MOVED = 5,  // packed square of the computer's stone; sent
    NOTIFY_PLAYER_MOVED = 6,    // packed square of the person's stone; sent
    NOTIFY_PASS = 7,            // the side that moves again; sent
    NOTIFY_NO_MOVES = 8,        // packed score; posted
};

// Low 16 bits and high 16 bits of a 32-bit packed value.
constexpr std::intptr_t PackWords(int low, int high) {
    return static_cast<std::intptr_t>((static_cast<std::uint32_t>(high & 0xFFFF) << 16) |
                                      static_cast<std::uint32_t>(low & 0xFFFF));
}
constexpr int LowWord(std::intptr_t packed) {
    return static_cast<int>(packed & 0xFFFF);
}
constexpr int HighWord(std::intptr_t packed) {
    return static_cast<int>((packed >> 16) & 0xFFFF);
}

// Row low, column high.
constexpr std::intptr_t PackSquare(int row, int col) {
    return PackWords(row, col);
}
// Side 1's stones low, side 2's high.
constexpr std::intptr_t PackScore(int sideOne, int sideTwo) {
    return PackWords(sideOne, sideTwo);
}

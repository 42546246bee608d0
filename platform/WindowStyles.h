// Window style bits as the creation forms of a child window take them. On Qt only WS_VISIBLE
// (show at once) and WS_BORDER (a 1-pixel frame inside the window's rectangle, which the client
// area excludes) change anything: a child is always a child, and Qt already clips siblings and
// children.
#pragma once

#include <cstdint>

inline constexpr std::uint32_t WS_CHILD = 0x40000000;
inline constexpr std::uint32_t WS_VISIBLE = 0x10000000;
inline constexpr std::uint32_t WS_CLIPSIBLINGS = 0x04000000;
inline constexpr std::uint32_t WS_CLIPCHILDREN = 0x02000000;
inline constexpr std::uint32_t WS_BORDER = 0x00800000;

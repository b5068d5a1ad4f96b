#pragma once

#include <cstdint>
#include <vector>

namespace gui
{
// What the X server itself holds of a window (its id, the peer's native
// handle), asked over a connection of its own, as another program would.

// Gives the window the keyboard focus, as a window manager does; returns
// whether the server took the request.
bool giveServerFocus (unsigned long window);

// The window's pixels on the screen as 0xAARRGGBB (opaque), row after row;
// empty when the server could not read them.
struct ServerPixels
{
    int width = 0, height = 0;
    std::vector<std::uint32_t> argb;
};

ServerPixels readServerPixels (unsigned long window);
} // namespace gui

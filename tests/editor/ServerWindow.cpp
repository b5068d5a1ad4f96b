// Kept apart from the framework's headers: Xlib defines macros that clash with them.
#include "tests/editor/ServerWindow.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace gui
{
namespace
{
// Open until the process ends.
struct OutsideConnection
{
    OutsideConnection() : display (::XOpenDisplay (nullptr)) {}

    ~OutsideConnection()
    {
        if (display != nullptr)
            ::XCloseDisplay (display);
    }

    ::Display* display;
};

::Display* outsideDisplay()
{
    // Opened on first use and shared by both functions until the process ends.
    static OutsideConnection connection;
    return connection.display;
}
} // namespace

bool giveServerFocus (unsigned long window)
{
    auto* display = outsideDisplay();

    if (display == nullptr)
        return false;

    ::XSetInputFocus (display, (Window) window, RevertToParent, CurrentTime);
    ::XSync (display, False);
    return true;
}

ServerPixels readServerPixels (unsigned long window)
{
    ServerPixels pixels;
    auto* display = outsideDisplay();
    XWindowAttributes attributes {};

    // On failure the result keeps width and height 0 and no pixels.
    if (display == nullptr || ! ::XGetWindowAttributes (display, (Window) window, &attributes))
        return pixels;

    // Reads the whole window from its origin, at the size the server reports.
    auto* image = ::XGetImage (display, (Window) window, 0, 0, (unsigned) attributes.width, (unsigned) attributes.height, AllPlanes, ZPixmap);

    if (image == nullptr)
        return pixels;

    pixels.width = attributes.width;
    pixels.height = attributes.height;
    pixels.argb.reserve ((size_t) pixels.width * (size_t) pixels.height);

    // Row after row, as the header promises: the low 24 bits of each pixel are kept as the colour
    // and alpha is forced to opaque.
    for (int y = 0; y < pixels.height; ++y)
        for (int x = 0; x < pixels.width; ++x)
            pixels.argb.push_back (0xff000000u | (std::uint32_t) (XGetPixel (image, x, y) & 0xffffff));

    // The pixels are already copied out, so the server's image is freed before returning.
    XDestroyImage (image);
    return pixels;
}
} // namespace gui

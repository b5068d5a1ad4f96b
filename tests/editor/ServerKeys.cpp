// Kept apart from the framework's headers: Xlib defines macros that clash with them.
#include "tests/editor/ServerKeys.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

namespace gui
{
namespace
{
// Open until the process ends.
struct XTestConnection
{
    XTestConnection() : display (::XOpenDisplay (nullptr))
    {
        int event = 0, error = 0, major = 0, minor = 0;

        // A display without the XTest extension is closed and kept as null, so every later
        // sendServerKey returns false.
        if (display != nullptr && ! ::XTestQueryExtension (display, &event, &error, &major, &minor))
        {
            ::XCloseDisplay (display);
            display = nullptr;
        }
    }

    ~XTestConnection()
    {
        if (display != nullptr)
            ::XCloseDisplay (display);
    }

    ::Display* display;
};
} // namespace

bool sendServerKey (char key, bool down)
{
    // Opened on the first call and shared by every later one.
    static XTestConnection connection;

    if (connection.display == nullptr)
        return false;

    // Other characters pass through unsigned char, so Latin-1 characters above 127 map to key
    // symbols 128 to 255 rather than to negative values.
    const auto keysym = key == '\r' ? (KeySym) XK_Return : (KeySym) (unsigned char) key;
    const auto keycode = ::XKeysymToKeycode (connection.display, keysym);

    // A keycode of 0 means the server's keyboard has no key for that symbol; the XSync that
    // follows waits until the server has handled the event.
    if (keycode == 0 || ! ::XTestFakeKeyEvent (connection.display, keycode, down ? True : False, CurrentTime))
        return false;

    ::XSync (connection.display, False);
    return true;
}
} // namespace gui

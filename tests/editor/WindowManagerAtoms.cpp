// Kept apart from the framework's headers: Xlib defines macros that clash with them.
#include "tests/editor/WindowManagerAtoms.h"

#include <X11/Xlib.h>

#include <initializer_list>

namespace gui
{
namespace
{
// Open until the process ends.
struct AtomConnection
{
    AtomConnection() : display (::XOpenDisplay (nullptr))
    {
        if (display != nullptr)
            for (const auto* name : { "WM_PROTOCOLS", "WM_TAKE_FOCUS", "WM_DELETE_WINDOW", "_NET_WM_PING", "WM_CHANGE_STATE",
                                      "WM_STATE", "_NET_WM_WINDOW_TYPE", "_NET_WM_STATE", "_NET_WM_STATE_HIDDEN" })
                ::XInternAtom (display, name, False);
    }

    ~AtomConnection()
    {
        if (display != nullptr)
            ::XCloseDisplay (display);
    }

    ::Display* const display;
};
} // namespace

void defineWindowManagerAtoms()
{
    static const AtomConnection connection;
}
} // namespace gui

// Kept apart from the framework's headers: Xlib defines macros that clash with them.
#include "tests/editor/WindowManagerAtoms.h"

#include <X11/Xlib.h>

#include <initializer_list>

namespace gui
{
// The connection stays open for the whole run. Held here, where the leak
// checker sees it, rather than in a function's static that the optimiser drops.
::Display* atomsConnection = nullptr;

void defineWindowManagerAtoms()
{
    static auto* const display = []
    {
        auto* d = ::XOpenDisplay (nullptr);

        if (d != nullptr)
            for (const auto* name : { "WM_PROTOCOLS", "WM_TAKE_FOCUS", "WM_DELETE_WINDOW", "_NET_WM_PING", "WM_CHANGE_STATE",
                                      "WM_STATE", "_NET_WM_WINDOW_TYPE", "_NET_WM_STATE", "_NET_WM_STATE_HIDDEN" })
                ::XInternAtom (d, name, False);

        return d;
    }();
    atomsConnection = display;
}
} // namespace gui

// The framework's display connection and its table of Xlib functions are
// declared only with its X headers, which must come first (this file is
// built on its own, outside the layer's batches).
#define JUCE_GUI_BASICS_INCLUDE_XHEADERS 1
#include <juce_gui_basics/juce_gui_basics.h>

#include "editor/XConnectionGuard.h"
#include "state/DebugLog.h"

#include <X11/Xproto.h>
#include <array>
#include <atomic>
#include <dlfcn.h>

namespace
{
// Xlib's per-connection step that turns an error from the wire into an
// XErrorEvent; returning False drops the error there, before the process's
// handler is called.
using WireToError = Bool (*) (::Display*, XErrorEvent*, xError*);
using SetWireToError = WireToError (*) (::Display*, int, WireToError);

std::array<WireToError, 256> previousWireToError {};

Bool ignoreOwnError (::Display* display, XErrorEvent* error, xError* wire)
{
    // An extension may fill its own errors in.
    if (auto* previous = previousWireToError[wire->errorCode])
        previous (display, error, wire);

    // A server without some atoms answers every look-up of them with an
    // error, many a second: each kind of error is logged once.
    static std::array<std::atomic<bool>, 256 * 256> logged {};

    if (! logged[(size_t) error->error_code * 256 + error->request_code].exchange (true))
        DebugLog ("Ignored an X error on the editor's own connection: error " + juce::String ((int) error->error_code)
                  + " from request " + juce::String ((int) error->request_code) + "." + juce::String ((int) error->minor_code)
                  + " on 0x" + juce::String::toHexString ((juce::int64) error->resourceid)
                  + " (logged once for this error and request)");

    return False;
}

void ignoreErrorsOn (::Display* display)
{
    // The framework has libX11 loaded, without linking it.
    auto* libX11 = dlopen ("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD);

    if (libX11 == nullptr)
        return;

    if (auto setWireToError = reinterpret_cast<SetWireToError> (dlsym (libX11, "XESetWireToError")))
    {
        // A connection opened later may have the address of a closed one:
        // what the connection holds tells whether it is guarded already.
        const auto first = setWireToError (display, 1, ignoreOwnError);

        if (first != ignoreOwnError)
        {
            previousWireToError[1] = first;

            for (int code = 2; code < (int) previousWireToError.size(); ++code)
                previousWireToError[(size_t) code] = setWireToError (display, code, ignoreOwnError);
        }
    }

    dlclose (libX11);
}

// A held key repeats on the server as a release and a press; when the
// press arrives a read later than its release, the framework takes the key
// for let go and pressed again, and a held pad stops and plays again. Asked
// to, the server repeats only the press, on this connection alone.
void repeatHeldKeysWithoutRelease (::Display* display)
{
    auto* libX11 = dlopen ("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD);

    if (libX11 == nullptr)
        return;

    using SetDetectableAutoRepeat = Bool (*) (::Display*, Bool, Bool*);

    if (auto setDetectable = reinterpret_cast<SetDetectableAutoRepeat> (dlsym (libX11, "XkbSetDetectableAutoRepeat")))
    {
        Bool supported = False;
        juce::XWindowSystemUtilities::ScopedXLock lock;
        setDetectable (display, True, &supported);
    }

    dlclose (libX11);
}

using GetInputFocus = void (*) (::Display*, ::Window*, int*);
GetInputFocus realGetInputFocus = nullptr;

bool isOwnWindow (::Window window)
{
    // The editor's windows have no child windows, so a window inside one of
    // them is one of them.
    for (auto i = juce::ComponentPeer::getNumPeers(); --i >= 0;)
        if ((::Window) (juce::pointer_sized_uint) juce::ComponentPeer::getPeer (i)->getNativeHandle() == window)
            return true;

    return false;
}

void getInputFocusIfOwn (::Display* display, ::Window* focus, int* revertTo)
{
    realGetInputFocus (display, focus, revertTo);

    // No focus at all is what the framework's test then answers for a
    // window that is not its own: none of its windows is focused.
    if (*focus != None && *focus != PointerRoot && ! isOwnWindow (*focus))
        *focus = None;
}

void reportFocusOnlyInOwnWindows()
{
    auto* symbols = juce::X11Symbols::getInstance();

    if (symbols->xGetInputFocus != getInputFocusIfOwn)
    {
        realGetInputFocus = symbols->xGetInputFocus;
        symbols->xGetInputFocus = getInputFocusIfOwn;
    }
}
} // namespace

void guardOwnXConnection()
{
    auto* display = juce::XWindowSystem::getInstance()->getDisplay();

    if (display == nullptr)
        return;

    ignoreErrorsOn (display);
    reportFocusOnlyInOwnWindows();
    repeatHeldKeysWithoutRelease (display);
}

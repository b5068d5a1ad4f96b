#include "tests/targets/Vst3ViewHost.h"
#include "state/DebugLog.h"

#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <thread>

// The built VST3 in a host like a GTK one: its editor is embedded through
// XEmbed in a socket window of the host's own X connection, and the host's
// error handler ends the process on any X error it is given, as GTK's does.
// Xlib has one error handler for the whole process, so an error on the
// plug-in's connection that the plug-in lets through ends the test as it ends
// such a host.
namespace
{
// XEMBED messages (the embedder's side).
enum XEmbedMessage : long
{
    embeddedNotify = 0,
    windowActivate = 1,
    windowDeactivate = 2,
    focusIn = 4,
    focusOut = 5
};
constexpr long focusFirst = 1;

std::atomic<Display*> windowManagerConnection { nullptr }, hostConnection { nullptr };
std::atomic<int> editorsOpened { 0 };

int exitLikeGtk (Display* display, XErrorEvent* error)
{
    // A window manager expects its clients' windows to vanish under it.
    if (display == windowManagerConnection.load())
        return 0;

    char text[128] = {};
    XGetErrorText (display, error->error_code, text, sizeof (text));
    std::fprintf (stderr, "Editor %d: the host was given an X error on the %s connection: %s (request %d.%d on 0x%lx); "
                  "a GTK host exits here\n",
                  editorsOpened.load(), display == hostConnection.load() ? "host's" : "plug-in's", text, (int) error->request_code,
                  (int) error->minor_code, error->resourceid);
    std::fflush (stderr);
    std::_Exit (1);
}

// The host's windows on its own connection: a top-level window holding the
// socket window the editor is embedded in and the small input-only window
// that holds the keyboard focus for the top-level, as GTK's toplevels have.
struct HostWindows
{
    explicit HostWindows (Display* connection) : display (connection)
    {
        const auto root = DefaultRootWindow (display);
        topLevel = XCreateSimpleWindow (display, root, 0, 0, 800, 520, 0, 0, 0);
        socket = XCreateSimpleWindow (display, topLevel, 0, 0, 800, 520, 0, 0, 0);
        XSetWindowAttributes attributes {};
        focusHolder = XCreateWindow (display, topLevel, -1, -1, 1, 1, 0, 0, InputOnly, CopyFromParent, 0, &attributes);
        XMapWindow (display, focusHolder);
        XMapWindow (display, socket);
        XMapWindow (display, topLevel);
        XSync (display, False);
    }

    ~HostWindows()
    {
        XDestroyWindow (display, topLevel);
        XSync (display, False);
    }

    // The plug-in's window, made in the socket when the view was attached.
    Window findPlug()
    {
        Window root = 0, parent = 0, *children = nullptr;
        unsigned int count = 0;
        XQueryTree (display, socket, &root, &parent, &children, &count);
        plug = count > 0 ? children[0] : 0;
        XFree (children);
        return plug;
    }

    void send (XEmbedMessage message, long detail = 0, long data1 = 0, long data2 = 0)
    {
        XEvent event {};
        event.xclient.type = ClientMessage;
        event.xclient.window = plug;
        event.xclient.message_type = XInternAtom (display, "_XEMBED", False);
        event.xclient.format = 32;
        event.xclient.data.l[0] = CurrentTime;
        event.xclient.data.l[1] = message;
        event.xclient.data.l[2] = detail;
        event.xclient.data.l[3] = data1;
        event.xclient.data.l[4] = data2;
        XSendEvent (display, plug, False, NoEventMask, &event);
        XFlush (display);
    }

    void focusHostWindow()
    {
        XSetInputFocus (display, focusHolder, RevertToParent, CurrentTime);
        XFlush (display);
    }

    void resize (int width, int height)
    {
        XResizeWindow (display, topLevel, (unsigned) width, (unsigned) height);
        XResizeWindow (display, socket, (unsigned) width, (unsigned) height);
        XFlush (display);
    }

    Display* display;
    Window topLevel = 0, socket = 0, focusHolder = 0, plug = 0;
};

// A window manager on a connection of its own that, while told to, keeps
// handing the keyboard focus to short-lived windows of its own, as one does
// while it opens and closes windows and their frames: the focused window may
// be gone a moment after anyone asked which it is.
class FocusTakingWindowManager
{
public:
    FocusTakingWindowManager()
    {
        windowManagerConnection = XOpenDisplay (nullptr);

        // The names a desktop's window manager and toolkit have made before a
        // plug-in starts (the framework looks them up without making them).
        const char* names[] = { "WM_PROTOCOLS", "WM_TAKE_FOCUS", "WM_DELETE_WINDOW", "WM_CHANGE_STATE", "WM_STATE",
                                "_NET_WM_PING", "_NET_WM_STATE", "_NET_WM_STATE_HIDDEN", "_NET_WM_STATE_FULLSCREEN",
                                "_NET_WM_WINDOW_TYPE", "_NET_WM_WINDOW_TYPE_NORMAL", "_NET_WM_WINDOW_TYPE_COMBO",
                                "_MOTIF_WM_HINTS", "_NET_FRAME_EXTENTS", "_NET_WM_ALLOWED_ACTIONS", "_NET_WORKAREA" };
        Atom atoms[std::size (names)];
        XInternAtoms (windowManagerConnection, const_cast<char**> (names), (int) std::size (names), False, atoms);
        XSync (windowManagerConnection, False);

        thread = std::thread ([this] { run(); });
    }

    ~FocusTakingWindowManager()
    {
        stop = true;
        thread.join();
        XCloseDisplay (windowManagerConnection.exchange (nullptr));
    }

    // While set, the focus keeps moving.
    std::atomic<bool> busy { false };

private:
    void run()
    {
        auto* display = windowManagerConnection.load();
        // Inside a window of its own, so that the plug-in, which hears what
        // happens at the root, is not flooded with their comings and goings.
        const auto holder = XCreateSimpleWindow (display, DefaultRootWindow (display), 0, 0, 1, 1, 0, 0, 0);
        XMapWindow (display, holder);

        while (! stop)
        {
            if (! busy)
            {
                std::this_thread::sleep_for (std::chrono::milliseconds (1));
                continue;
            }

            const auto window = XCreateSimpleWindow (display, holder, 0, 0, 1, 1, 0, 0, 0);
            XMapWindow (display, window);
            XSetInputFocus (display, window, RevertToParent, CurrentTime);
            // Focused for about the time a client takes to ask and ask again.
            XSync (display, False);
            XDestroyWindow (display, window);
            XSync (display, False);
        }

        XDestroyWindow (display, holder);
        XSync (display, False);
    }

    std::atomic<bool> stop { false };
    std::thread thread;
};

int countLinesContaining (const juce::File& file, const juce::String& text)
{
    juce::StringArray lines;
    file.readLines (lines);
    return (int) std::count_if (lines.begin(), lines.end(), [&] (const juce::String& line) { return line.contains (text); });
}
} // namespace

// Each round opens the editor in a new socket, moves the focus in and out
// of it both ways an embedder does (XEMBED messages and the X input focus)
// while the window manager hands the focus around, and closes it as a host
// does. The framework tells whether its window is focused by walking up the
// tree from the focused window, and a window manager's window destroyed
// meanwhile made a BadWindow error, which reached the host.
TEST (XEmbedHost, SurvivesTwoHundredEditorsOpenedAndClosedWhileTheFocusMoves)
{
    XSetErrorHandler (exitLikeGtk);
    Display* display = XOpenDisplay (nullptr);
    ASSERT_NE (display, nullptr);
    hostConnection = display;

    {
        FocusTakingWindowManager windowManager;
        Vst3ViewHost plugin (juce::File (THWOMPER_VST3_BUNDLE));
        ASSERT_TRUE (plugin.isLoaded()) << plugin.error();

        for (int round = 0; round < 200; ++round)
        {
            HostWindows windows (display);
            plugin.onResizeRequest = [&] (int width, int height) { windows.resize (width, height); };

            ASSERT_TRUE (plugin.openView (windows.socket)) << "round " << round;
            ++editorsOpened;
            ASSERT_NE (windows.findPlug(), 0u) << "round " << round;
            // As small as it goes: the editor paints less.
            const auto [width, height] = plugin.sizeView (1, 1);
            windows.resize (width, height);
            windows.send (embeddedNotify, 0, (long) windows.socket, 0);
            windows.send (windowActivate);
            windows.send (focusIn, focusFirst);
            // Its first picture is painted before the window manager gets busy.
            plugin.pump (50);

            windowManager.busy = true;

            for (int move = 0; move < 4; ++move)
            {
                windows.focusHostWindow();
                windows.send (focusOut);
                windows.send (windowDeactivate);
                windows.send (windowActivate);
                windows.send (focusIn, focusFirst);
                plugin.pump (2);
            }

            // Closing: the editor loses the focus and its window goes before the view.
            windows.focusHostWindow();
            windows.send (focusOut);
            windows.send (windowDeactivate);
            XUnmapWindow (display, windows.topLevel);
            plugin.pump (2);
            windowManager.busy = false;
            plugin.closeView();
        }
    }

    hostConnection = nullptr;
    XCloseDisplay (display);

    // Nor did the plug-in name a window that was gone: no error was made at all.
    EXPECT_EQ (countLinesContaining (debugLogFile(), "X error"), 0);
}

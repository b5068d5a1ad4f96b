#include "tests/targets/ClapPluginTest.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <thread>

// The editor embedded in a window of our own on the X display (Xvfb in the
// test run), with the framework's event loop driven by this host's timer and
// file-descriptor polling.
namespace
{
// How long the host's loop may run before what the editor was asked to do
// shows on the display: a loaded machine can be slow to paint.
constexpr std::chrono::seconds displayLimit { 10 };

// A host readies Xlib for threads before anything opens a display, and before
// any plug-in is loaded: the plug-in's framework opens its own connection on
// a thread of its own.
const bool xlibReadyForThreads = ::XInitThreads() != 0;

struct ChildWindow
{
    ::Window id = 0;
    int width = 0, height = 0;
    bool viewable = false;
};

// X errors that reach the process, from any connection: a host records them
// instead of letting Xlib end the process.
int xErrors = 0;

int recordXError (Display*, XErrorEvent*)
{
    ++xErrors;
    return 0;
}

// The host's own top-level window, set up as a desktop host sets up its
// windows (close protocol included), on a display it opened for threads. A
// desktop's window manager defines WM_STATE, which the framework reads from
// its windows; Xvfb has no window manager, so the host defines it.
class HostWindow
{
public:
    HostWindow()
    {
        previousHandler = ::XSetErrorHandler (recordXError);
        // A busy X server can refuse a connection for a moment (EAGAIN).
        for (int attempt = 0; attempt < 50 && display == nullptr; ++attempt)
            if ((display = ::XOpenDisplay (nullptr)) == nullptr)
                std::this_thread::sleep_for (std::chrono::milliseconds (100));

        if (display != nullptr)
        {
            window = ::XCreateSimpleWindow (display, DefaultRootWindow (display), 0, 0, 1600, 1200, 0, 0, 0);
            ::XInternAtom (display, "WM_STATE", False);
            Atom closeProtocol = ::XInternAtom (display, "WM_DELETE_WINDOW", False);
            ::XSetWMProtocols (display, window, &closeProtocol, 1);
            ::XMapWindow (display, window);
            ::XSync (display, False);
        }
    }

    ~HostWindow()
    {
        if (display != nullptr)
        {
            ::XDestroyWindow (display, window);
            ::XCloseDisplay (display);
        }

        ::XSetErrorHandler (previousHandler);
    }

    std::vector<ChildWindow> children() const
    {
        ::XSync (display, False);
        ::Window root = 0, parent = 0, *list = nullptr;
        unsigned int count = 0;
        std::vector<ChildWindow> result;

        if (::XQueryTree (display, window, &root, &parent, &list, &count) == 0)
            return result;

        for (unsigned int i = 0; i < count; ++i)
        {
            XWindowAttributes attributes {};
            ::XGetWindowAttributes (display, list[i], &attributes);
            result.push_back ({ list[i], attributes.width, attributes.height, attributes.map_state == IsViewable });
        }

        if (list != nullptr)
            ::XFree (list);

        return result;
    }

    // Whether the window holds exactly one child window and that child is as asked.
    bool hasOneChild (const std::function<bool (const ChildWindow&)>& isAsAsked) const
    {
        const auto found = children();
        return found.size() == 1 && isAsAsked (found[0]);
    }

    // Whether anything but black was drawn in the child window (which must be
    // viewable: reading an unmapped window is an X error).
    bool hasPaintedPixels (const ChildWindow& child) const
    {
        auto* image = ::XGetImage (display, child.id, 0, 0, (unsigned int) child.width, (unsigned int) child.height, AllPlanes, ZPixmap);

        if (image == nullptr)
            return false;

        bool painted = false;

        for (int y = 0; y < child.height && ! painted; y += 4)
            for (int x = 0; x < child.width && ! painted; x += 4)
                painted = (XGetPixel (image, x, y) & 0xffffff) != 0;

        XDestroyImage (image);
        return painted;
    }

    Display* display = nullptr;
    ::Window window = 0;

private:
    XErrorHandler previousHandler = nullptr;
};
} // namespace

class ClapGuiTest : public ClapPluginTest {};

TEST_F (ClapGuiTest, EmbedsTheEditorInTheHostsWindowAndRunsOnTheHostsLoop)
{
    if (std::getenv ("DISPLAY") == nullptr)
        GTEST_SKIP() << "needs an X display";

    ASSERT_TRUE (xlibReadyForThreads);
    HostWindow parent;
    ASSERT_NE (parent.display, nullptr);

    TestHost host;
    auto instance = createInstance (host);
    const auto& gui = instance->extension<clapabi::PluginGui> (clapabi::extGui);
    const auto* plugin = &instance->plugin();
    const auto runLoopUntil = [&] (const std::function<bool()>& done) { host.runMainLoopUntil (*plugin, done, displayLimit); };

    const char* api = nullptr;
    bool floating = true;
    ASSERT_TRUE (gui.getPreferredApi (plugin, &api, &floating));
    EXPECT_STREQ (api, "x11");
    EXPECT_FALSE (floating);
    EXPECT_FALSE (gui.isApiSupported (plugin, "x11", true));
    EXPECT_FALSE (gui.isApiSupported (plugin, "wayland", false));

    ASSERT_TRUE (gui.create (plugin, "x11", false));
    EXPECT_EQ (host.timers.size(), 1u);
    EXPECT_FALSE (host.fds.empty());

    std::uint32_t width = 0, height = 0;
    ASSERT_TRUE (gui.getSize (plugin, &width, &height));
    EXPECT_GT (width, 0u);
    EXPECT_GT (height, 0u);
    EXPECT_NEAR ((double) width / height, 1624.0 / 1040.0, 0.01) << "the editor keeps its canvas's ratio";

    clapabi::Window window {};
    window.api = "x11";
    window.x11 = parent.window;
    ASSERT_TRUE (gui.setParent (plugin, &window));
    ASSERT_TRUE (gui.show (plugin));
    runLoopUntil ([&]
    {
        return parent.hasOneChild ([&] (const ChildWindow& c)
        {
            return (std::uint32_t) c.width == width && (std::uint32_t) c.height == height && c.viewable
                && parent.hasPaintedPixels (c);
        });
    });

    auto children = parent.children();
    ASSERT_EQ (children.size(), 1u);
    EXPECT_EQ ((std::uint32_t) children[0].width, width);
    EXPECT_EQ ((std::uint32_t) children[0].height, height);
    EXPECT_TRUE (children[0].viewable);
    EXPECT_TRUE (parent.hasPaintedPixels (children[0]));

    // The smallest and largest sizes the editor allows, and its aspect ratio.
    std::uint32_t minWidth = 1, minHeight = 1, maxWidth = 100000, maxHeight = 100000;
    ASSERT_TRUE (gui.adjustSize (plugin, &minWidth, &minHeight));
    ASSERT_TRUE (gui.adjustSize (plugin, &maxWidth, &maxHeight));
    EXPECT_LT (minWidth, maxWidth);
    EXPECT_LT (minHeight, maxHeight);

    clapabi::GuiResizeHints hints {};
    ASSERT_TRUE (gui.getResizeHints (plugin, &hints));
    EXPECT_EQ (hints.canResizeHorizontally, gui.canResize (plugin));

    if (hints.preserveAspectRatio)
    {
        EXPECT_NEAR ((double) minWidth / minHeight, (double) hints.aspectRatioWidth / hints.aspectRatioHeight, 0.02);
    }

    ASSERT_TRUE (gui.setSize (plugin, minWidth, minHeight));
    runLoopUntil ([&]
    {
        return parent.hasOneChild ([&] (const ChildWindow& c)
        {
            return (std::uint32_t) c.width == minWidth && (std::uint32_t) c.height == minHeight;
        });
    });
    // Time for a resize request the editor should not make to reach the host.
    host.runMainLoop (*plugin, std::chrono::milliseconds (300));
    children = parent.children();
    ASSERT_EQ (children.size(), 1u);
    EXPECT_EQ ((std::uint32_t) children[0].width, minWidth);
    EXPECT_EQ ((std::uint32_t) children[0].height, minHeight);
    EXPECT_TRUE (host.resizeRequests.empty());

    ASSERT_TRUE (gui.hide (plugin));
    runLoopUntil ([&] { return parent.hasOneChild ([] (const ChildWindow& c) { return ! c.viewable; }); });
    children = parent.children();
    ASSERT_EQ (children.size(), 1u);
    EXPECT_FALSE (children[0].viewable);

    gui.destroy (plugin);
    runLoopUntil ([&] { return parent.children().empty(); });
    EXPECT_TRUE (parent.children().empty());
    EXPECT_TRUE (host.timers.empty());
    EXPECT_TRUE (host.fds.empty());
    EXPECT_EQ (xErrors, 0);
}

// Two instances with editors open at once share the framework's loop: its
// file descriptors live in one host's reactor at a time and move to the other
// when that editor closes.
TEST_F (ClapGuiTest, TwoOpenEditorsShareTheLoopUntilEachCloses)
{
    if (std::getenv ("DISPLAY") == nullptr)
        GTEST_SKIP() << "needs an X display";

    HostWindow firstWindow, secondWindow;
    ASSERT_NE (firstWindow.display, nullptr);

    TestHost firstHost, secondHost;
    auto first = createInstance (firstHost);
    auto second = createInstance (secondHost);

    const auto open = [] (const PluginInstance& instance, const HostWindow& parent)
    {
        const auto& gui = instance.extension<clapabi::PluginGui> (clapabi::extGui);
        clapabi::Window window {};
        window.api = "x11";
        window.x11 = parent.window;
        return gui.create (&instance.plugin(), "x11", false) && gui.setParent (&instance.plugin(), &window)
            && gui.show (&instance.plugin());
    };

    ASSERT_TRUE (open (*first, firstWindow));
    ASSERT_TRUE (open (*second, secondWindow));
    // The first host's loop holds the framework's descriptors, so it is the
    // one that brings the second editor onto the display.
    firstHost.runMainLoopUntil (first->plugin(), [&]
    {
        return secondWindow.hasOneChild ([&] (const ChildWindow& c) { return c.viewable && secondWindow.hasPaintedPixels (c); });
    }, displayLimit);
    secondHost.runMainLoop (second->plugin(), std::chrono::milliseconds (300));

    EXPECT_FALSE (firstHost.fds.empty());
    EXPECT_TRUE (secondHost.fds.empty());
    ASSERT_EQ (secondWindow.children().size(), 1u);
    EXPECT_TRUE (secondWindow.hasPaintedPixels (secondWindow.children()[0]));

    first->extension<clapabi::PluginGui> (clapabi::extGui).destroy (&first->plugin());
    EXPECT_TRUE (firstHost.fds.empty());
    EXPECT_TRUE (firstHost.timers.empty());
    EXPECT_FALSE (secondHost.fds.empty());

    // The second editor still follows its host's calls.
    const auto& secondGui = second->extension<clapabi::PluginGui> (clapabi::extGui);
    ASSERT_TRUE (secondGui.hide (&second->plugin()));
    secondHost.runMainLoopUntil (second->plugin(), [&]
    {
        return secondWindow.hasOneChild ([] (const ChildWindow& c) { return ! c.viewable; });
    }, displayLimit);
    ASSERT_EQ (secondWindow.children().size(), 1u);
    EXPECT_FALSE (secondWindow.children()[0].viewable);

    secondGui.destroy (&second->plugin());
    EXPECT_TRUE (secondHost.fds.empty());
    EXPECT_TRUE (secondHost.timers.empty());
    EXPECT_TRUE (firstWindow.children().empty());
    EXPECT_TRUE (secondWindow.children().empty());
    EXPECT_EQ (xErrors, 0);
}

TEST_F (ClapGuiTest, RefusesAnEditorWhenTheHostHasNoTimer)
{
    TestHost host ({ false, true });
    auto instance = createInstance (host);
    const auto& gui = instance->extension<clapabi::PluginGui> (clapabi::extGui);

    EXPECT_FALSE (gui.create (&instance->plugin(), "x11", false));
    ASSERT_EQ (host.logMessages.size(), 1u);
    EXPECT_TRUE (host.fds.empty());
}

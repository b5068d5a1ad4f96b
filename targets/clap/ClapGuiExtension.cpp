/*
 * Fills the gui, timer-support and posix-fd extension tables. Each function finds the instance's
 * ClapGui through ClapPlugin and reports failure, or does nothing, when no gui is open or an
 * out-pointer is null. create opens at most one gui and only for an embedded X11 window. destroy
 * drops it, which also ends the host-driven loop, and from then on timer and fd callbacks do
 * nothing.
 */
#include "targets/clap/ClapExtensions.h"
#include "targets/clap/ClapGui.h"
#include "targets/clap/ClapPlugin.h"

#include <cstring>

// The editor is offered embedded in an X11 window only; the framework's event
// loop then runs on the host's timer and file-descriptor callbacks, which
// arrive here.
namespace
{
ClapGui* guiOf (const clapabi::Plugin* plugin)
{
    return ClapPlugin::from (plugin).gui.get();
}

bool isApiSupported (const clapabi::Plugin*, const char* api, bool isFloating)
{
    // A null api and any floating window are refused.
    return api != nullptr && std::strcmp (api, clapabi::windowApiX11) == 0 && ! isFloating;
}

bool getPreferredApi (const clapabi::Plugin*, const char** api, bool* isFloating)
{
    // Null out-pointers get false and nothing is written.
    if (api == nullptr || isFloating == nullptr)
        return false;

    *api = clapabi::windowApiX11;
    *isFloating = false;
    return true;
}

bool create (const clapabi::Plugin* plugin, const char* api, bool isFloating)
{
    auto& instance = ClapPlugin::from (plugin);

    // A second create while a gui exists is refused, keeping the first.
    if (! isApiSupported (plugin, api, isFloating) || instance.gui != nullptr)
        return false;

    instance.gui = ClapGui::open (instance.getProcessor(), instance.getHost());
    // False when ClapGui::open failed (no host timer or no editor); gui then stays null.
    return instance.gui != nullptr;
}

void destroy (const clapabi::Plugin* plugin)
{
    // Resetting an empty pointer does nothing, so destroy without create is harmless.
    ClapPlugin::from (plugin).gui.reset();
}

bool getSize (const clapabi::Plugin* plugin, std::uint32_t* width, std::uint32_t* height)
{
    auto* gui = guiOf (plugin);

    if (gui == nullptr || width == nullptr || height == nullptr)
        return false;

    gui->getSize (*width, *height);
    return true;
}

bool canResize (const clapabi::Plugin* plugin)
{
    auto* gui = guiOf (plugin);
    return gui != nullptr && gui->canResize();
}

bool getResizeHints (const clapabi::Plugin* plugin, clapabi::GuiResizeHints* hints)
{
    auto* gui = guiOf (plugin);

    if (gui == nullptr || hints == nullptr)
        return false;

    *hints = gui->getResizeHints();
    return true;
}

bool adjustSize (const clapabi::Plugin* plugin, std::uint32_t* width, std::uint32_t* height)
{
    auto* gui = guiOf (plugin);

    if (gui == nullptr || width == nullptr || height == nullptr)
        return false;

    gui->adjustSize (*width, *height);
    return true;
}

bool setSize (const clapabi::Plugin* plugin, std::uint32_t width, std::uint32_t height)
{
    auto* gui = guiOf (plugin);

    if (gui == nullptr)
        return false;

    gui->setSize (width, height);
    return true;
}

bool setParent (const clapabi::Plugin* plugin, const clapabi::Window* window)
{
    auto* gui = guiOf (plugin);

    // The window names its own api, so it is checked again before its X11 handle is used.
    return gui != nullptr && window != nullptr && window->api != nullptr
        && std::strcmp (window->api, clapabi::windowApiX11) == 0 && gui->setParent (window->x11);
}

bool setVisible (const clapabi::Plugin* plugin, bool visible)
{
    auto* gui = guiOf (plugin);

    if (gui == nullptr)
        return false;

    gui->setVisible (visible);
    return true;
}

void onTimer (const clapabi::Plugin* plugin, clapabi::Id timerId)
{
    // Timers the loop did not register are ignored.
    if (auto* gui = guiOf (plugin); gui != nullptr && gui->getEventLoop().ownsTimer (timerId))
        gui->getEventLoop().onTimer();
}

void onFd (const clapabi::Plugin* plugin, int fd, std::uint32_t)
{
    // Every fd goes to the loop without an owner check; the event flags are not used.
    if (auto* gui = guiOf (plugin))
        gui->getEventLoop().onFd (fd);
}
} // namespace

// Entries are positional and must follow the field order of clapabi::PluginGui.
const clapabi::PluginGui clapGuiExtension {
    isApiSupported,
    getPreferredApi,
    create,
    destroy,
    [] (const clapabi::Plugin*, double) { return false; },   // the framework follows the display's own scale
    getSize,
    canResize,
    getResizeHints,
    adjustSize,
    setSize,
    setParent,
    [] (const clapabi::Plugin*, const clapabi::Window*) { return false; },   // no floating window
    [] (const clapabi::Plugin*, const char*) {},
    [] (const clapabi::Plugin* plugin) { return setVisible (plugin, true); },
    [] (const clapabi::Plugin* plugin) { return setVisible (plugin, false); }
};

// Both tables act through the open gui only; with none open their callbacks are ignored.
const clapabi::PluginTimerSupport clapTimerSupportExtension { onTimer };
const clapabi::PluginPosixFdSupport clapPosixFdSupportExtension { onFd };

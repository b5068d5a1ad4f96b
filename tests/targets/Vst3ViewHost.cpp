/*
 * Loads a VST3 module's shared library, runs its entry point and asks its factory for the first
 * audio-effect component and that component's controller, then joins the two through their
 * connection points. An editor view comes from the controller and is attached to a caller's X
 * window with Frame as its frame. Frame hears resize requests and keeps the plug-in's
 * file-descriptor handlers, and pump() polls those descriptors and calls the handlers on the
 * caller's thread. The destructor undoes the setup in reverse: view, connection, controller,
 * component, factory, ModuleExit, then dlclose.
 */
#include "tests/targets/Vst3ViewHost.h"

#include <juce_audio_processors/juce_audio_processors.h>

// The SDK's interface declarations; the framework's hosting code, linked in,
// defines their identifiers.
#define JUCE_VST3HEADERS_INCLUDE_HEADERS_ONLY 1
#include <juce_audio_processors/format_types/juce_VST3Headers.h>

#include <algorithm>
#include <chrono>
#include <dlfcn.h>
#include <poll.h>

using namespace Steinberg;

// The view's frame: it hears size requests and keeps the handlers the
// plug-in registers for its file descriptors. The host owns it; the plug-in's
// references do not count.
class Vst3ViewHost::Frame final : public IPlugFrame, public Linux::IRunLoop
{
public:
    // The host owns its Frame through a unique_ptr, so the reference never outlives the host.
    explicit Frame (Vst3ViewHost& hostIn) : host (hostIn) {}
    virtual ~Frame() = default;

    tresult PLUGIN_API queryInterface (const TUID iid, void** object) override
    {
        // FUnknown queries get the IPlugFrame base, so both names give the same pointer; no count
        // is taken, as addRef does nothing.
        if (FUnknownPrivate::iidEqual (iid, IPlugFrame::iid) || FUnknownPrivate::iidEqual (iid, FUnknown::iid))
            *object = static_cast<IPlugFrame*> (this);
        else if (FUnknownPrivate::iidEqual (iid, Linux::IRunLoop::iid))
            *object = static_cast<Linux::IRunLoop*> (this);
        else
        {
            *object = nullptr;
            return kNoInterface;
        }

        return kResultOk;
    }

    uint32 PLUGIN_API addRef() override { return 1; }
    uint32 PLUGIN_API release() override { return 1; }

    tresult PLUGIN_API resizeView (IPlugView* resized, ViewRect* size) override
    {
        if (resized == nullptr || size == nullptr)
            return kInvalidArgument;

        if (host.onResizeRequest)
            host.onResizeRequest (size->getWidth(), size->getHeight());

        // The view's own answer goes back, so the plug-in learns whether it took the size.
        return resized->onSize (size);
    }

    tresult PLUGIN_API registerEventHandler (Linux::IEventHandler* handler, Linux::FileDescriptor fd) override
    {
        // No check for duplicates: one handler with two descriptors gets two entries, and each is
        // polled.
        handlers.emplace_back (handler, fd);
        return kResultOk;
    }

    tresult PLUGIN_API unregisterEventHandler (Linux::IEventHandler* handler) override
    {
        // Removes every entry of that handler, whatever its descriptor.
        handlers.erase (std::remove_if (handlers.begin(), handlers.end(), [handler] (const auto& h) { return h.first == handler; }),
                        handlers.end());
        return kResultOk;
    }

    // The framework's plug-ins run their timers through a file descriptor.
    tresult PLUGIN_API registerTimer (Linux::ITimerHandler*, Linux::TimerInterval) override { return kNotImplemented; }
    tresult PLUGIN_API unregisterTimer (Linux::ITimerHandler*) override { return kNotImplemented; }

    void serveReadable (int timeoutMilliseconds)
    {
        // The copy keeps fds[i] matched to registered[i] while callbacks register or unregister
        // handlers in the live list.
        const auto registered = handlers;
        std::vector<pollfd> fds;

        for (const auto& [handler, fd] : registered)
            fds.push_back ({ fd, POLLIN, 0 });

        // With no handlers, poll only sleeps for the timeout; on timeout or error nothing is
        // served.
        if (poll (fds.data(), (nfds_t) fds.size(), timeoutMilliseconds) <= 0)
            return;

        for (size_t i = 0; i < fds.size(); ++i)
        {
            // A handler may go while another one runs.
            const auto stillThere = std::find (handlers.begin(), handlers.end(), registered[i]) != handlers.end();

            // The whole handler-and-descriptor pair must still be registered, not just the
            // handler.
            if ((fds[i].revents & POLLIN) != 0 && stillThere)
                registered[i].first->onFDIsSet (registered[i].second);
        }
    }

private:
    Vst3ViewHost& host;
    std::vector<std::pair<Linux::IEventHandler*, Linux::FileDescriptor>> handlers;
};

Vst3ViewHost::Vst3ViewHost (const juce::File& bundle) : frame (std::make_unique<Frame> (*this))
{
    loadModule (bundle);

    if (factory != nullptr)
        makeComponentAndController();
}

void Vst3ViewHost::loadModule (const juce::File& bundle)
{
    // For example, "Kit.vst3" gives "Kit.vst3/Contents/x86_64-linux/Kit.so".
    const auto library = bundle.getChildFile ("Contents/x86_64-linux/" + bundle.getFileNameWithoutExtension() + ".so");
    // RTLD_NOW makes an unresolved symbol fail here rather than later, and RTLD_LOCAL keeps the
    // plug-in's symbols away from later libraries.
    module = dlopen (library.getFullPathName().toRawUTF8(), RTLD_NOW | RTLD_LOCAL);

    if (module == nullptr)
    {
        problem = "cannot load " + library.getFullPathName() + ": " + juce::String (dlerror());
        return;
    }

    using ModuleEntry = bool (*) (void*);
    using GetFactory = IPluginFactory* (*) ();
    const auto entry = reinterpret_cast<ModuleEntry> (dlsym (module, "ModuleEntry"));
    const auto getFactory = reinterpret_cast<GetFactory> (dlsym (module, "GetPluginFactory"));

    // Short-circuiting runs ModuleEntry only when both symbols exist; factory stays null on
    // failure, so the constructor makes nothing.
    if (entry == nullptr || getFactory == nullptr || ! entry (module) || (factory = getFactory()) == nullptr)
        problem = "the module has no factory";
}

void Vst3ViewHost::makeComponentAndController()
{
    // The loop stops at the first audio-effect class whose instance was made.
    for (int32 i = 0; i < factory->countClasses() && component == nullptr; ++i)
    {
        PClassInfo info {};

        if (factory->getClassInfo (i, &info) == kResultOk && std::strcmp (info.category, kVstAudioEffectClass) == 0)
            factory->createInstance (info.cid, Vst::IComponent::iid, (void**) &component);
    }

    TUID controllerId {};

    // Any failure leaves controller null, so isLoaded() is false; a component already made is
    // still terminated and released by the destructor.
    if (component == nullptr || component->initialize (nullptr) != kResultOk || component->getControllerClassId (controllerId) != kResultOk
        || factory->createInstance (controllerId, Vst::IEditController::iid, (void**) &controller) != kResultOk)
    {
        problem = "no component and controller";
        return;
    }

    controller->initialize (nullptr);

    // As a host does, the two halves meet through their connection points.
    FUnknownPtr<Vst::IConnectionPoint> componentPoint (component), controllerPoint (controller);

    if (componentPoint != nullptr && controllerPoint != nullptr)
    {
        // Each side connects to the other.
        componentPoint->connect (controllerPoint);
        controllerPoint->connect (componentPoint);
    }
}

Vst3ViewHost::~Vst3ViewHost()
{
    // The view is the controller's, so it goes before the controller.
    closeView();

    if (controller != nullptr)
    {
        FUnknownPtr<Vst::IConnectionPoint> componentPoint (component), controllerPoint (controller);

        if (componentPoint != nullptr && controllerPoint != nullptr)
        {
            componentPoint->disconnect (controllerPoint);
            controllerPoint->disconnect (componentPoint);
        }

        controller->terminate();
        controller->release();
    }

    if (component != nullptr)
    {
        component->terminate();
        component->release();
    }

    if (factory != nullptr)
        factory->release();

    if (module != nullptr)
    {
        // ModuleExit runs while the library is still mapped.
        if (const auto exit = reinterpret_cast<bool (*)()> (dlsym (module, "ModuleExit")))
            exit();

        dlclose (module);
    }
}

bool Vst3ViewHost::openView (unsigned long parentWindow)
{
    closeView();
    // Needs a loaded host: controller is used without a check.
    view = controller->createView (Vst::ViewType::kEditor);

    if (view == nullptr)
        return false;

    view->setFrame (frame.get());
    // A failed attach leaves the view set; closeView() releases it later.
    return view->attached ((void*) parentWindow, kPlatformTypeX11EmbedWindowID) == kResultOk;
}

std::pair<int, int> Vst3ViewHost::sizeView (int width, int height)
{
    ViewRect size { 0, 0, width, height };
    // The view may change the rectangle; a request of 1 by 1 comes back as the smallest size it
    // accepts.
    view->checkSizeConstraint (&size);
    view->onSize (&size);
    return { size.getWidth(), size.getHeight() };
}

void Vst3ViewHost::closeView()
{
    if (view == nullptr)
        return;

    // The view is detached before its frame is cleared and it is released.
    view->removed();
    view->setFrame (nullptr);
    view->release();
    view = nullptr;
}

void Vst3ViewHost::pump (int milliseconds)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds (milliseconds);

    // Each poll waits the time left plus 1 ms, so it never waits zero; for example, pump(2) first
    // polls for up to 3 ms.
    for (auto now = std::chrono::steady_clock::now(); now < end; now = std::chrono::steady_clock::now())
        frame->serveReadable ((int) std::chrono::duration_cast<std::chrono::milliseconds> (end - now).count() + 1);
}

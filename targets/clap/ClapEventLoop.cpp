// The one file that needs the framework's X11 declarations.
#define JUCE_GUI_BASICS_INCLUDE_XHEADERS 1
#include <juce_gui_basics/juce_gui_basics.h>
#include <juce_events/native/juce_linux_EventLoopInternal.h>
#include <juce_audio_plugin_client/utility/juce_LinuxMessageThread.h>

#include "targets/clap/ClapEventLoop.h"

#include <algorithm>
#include <vector>

namespace
{
// Host polling rate for the editor's messages and repaints.
constexpr std::uint32_t timerPeriodMs = 16;

// The framework's file descriptors (its message queue, the X11 connection)
// registered with one host's reactor: the first instance with an open editor
// that offers file-descriptor support. Shared by all instances of the process,
// re-registered whenever the framework adds or removes a descriptor or that
// instance closes its editor.
class HostFdRegistration : private juce::LinuxEventLoopInternal::Listener
{
public:
    HostFdRegistration() { juce::LinuxEventLoopInternal::registerLinuxEventLoopListener (*this); }

    ~HostFdRegistration() override
    {
        unregisterAll();
        juce::LinuxEventLoopInternal::deregisterLinuxEventLoopListener (*this);
    }

    // owner: an open editor's loop (a host may give several instances one host table).
    void add (const void* owner, const clapabi::Host& host, const clapabi::HostPosixFdSupport& fdSupport)
    {
        unregisterAll();
        hosts.push_back ({ owner, &host, &fdSupport });
        registerAll();
    }

    void remove (const void* owner)
    {
        unregisterAll();
        hosts.erase (std::remove_if (hosts.begin(), hosts.end(), [&] (const auto& h) { return h.owner == owner; }),
                     hosts.end());
        registerAll();
    }

private:
    struct HostFds
    {
        const void* owner = nullptr;
        const clapabi::Host* host = nullptr;
        const clapabi::HostPosixFdSupport* fdSupport = nullptr;
    };

    void fdCallbacksChanged() override
    {
        unregisterAll();
        registerAll();
    }

    void registerAll()
    {
        if (hosts.empty())
            return;

        registeredWith = hosts.front();

        for (auto fd : juce::LinuxEventLoopInternal::getRegisteredFds())
            if (registeredWith.fdSupport->registerFd (registeredWith.host, fd, clapabi::posixFdRead | clapabi::posixFdError))
                registeredFds.push_back (fd);
    }

    void unregisterAll()
    {
        for (auto fd : registeredFds)
            registeredWith.fdSupport->unregisterFd (registeredWith.host, fd);

        registeredFds.clear();
        registeredWith = {};
    }

    std::vector<HostFds> hosts;
    HostFds registeredWith;
    std::vector<int> registeredFds;
};

bool offersFds (const clapabi::HostPosixFdSupport* fdSupport)
{
    return fdSupport != nullptr && fdSupport->registerFd != nullptr && fdSupport->unregisterFd != nullptr;
}
} // namespace

//==============================================================================
struct ClapJuceRuntime::Running
{
    juce::ScopedJuceInitialiser_GUI framework;
    juce::SharedResourcePointer<juce::MessageThread> messageThread;
};

ClapJuceRuntime::ClapJuceRuntime() : running (std::make_unique<Running>()) {}
ClapJuceRuntime::~ClapJuceRuntime() = default;

//==============================================================================
struct ClapHostDrivenLoop::Attached
{
    Attached (const clapabi::Host& hostIn, const clapabi::HostTimerSupport& timersIn,
              const clapabi::HostPosixFdSupport* fdSupportIn)
        : host (hostIn), timers (timersIn), fdSupport (offersFds (fdSupportIn) ? fdSupportIn : nullptr)
    {
        if (fdSupport != nullptr)
            fdRegistration->add (this, host, *fdSupport);
    }

    ~Attached()
    {
        if (hasTimer)
            timers.unregisterTimer (&host, timerId);

        if (fdSupport != nullptr)
            fdRegistration->remove (this);
    }

    // Stops the background thread and makes this thread the message thread;
    // its release restarts the background thread.
    juce::SharedResourcePointer<juce::HostDrivenEventLoop> loop;
    juce::SharedResourcePointer<HostFdRegistration> fdRegistration;

    const clapabi::Host& host;
    const clapabi::HostTimerSupport& timers;
    const clapabi::HostPosixFdSupport* fdSupport;
    clapabi::Id timerId = clapabi::invalidId;
    bool hasTimer = false;
};

std::unique_ptr<ClapHostDrivenLoop> ClapHostDrivenLoop::attach (const clapabi::Host& host,
                                                               const clapabi::HostTimerSupport* timers,
                                                               const clapabi::HostPosixFdSupport* fdSupport)
{
    if (timers == nullptr || timers->registerTimer == nullptr || timers->unregisterTimer == nullptr)
        return nullptr;

    auto attached = std::make_unique<Attached> (host, *timers, fdSupport);
    attached->hasTimer = timers->registerTimer (&host, timerPeriodMs, &attached->timerId);

    if (! attached->hasTimer)
        return nullptr;

    return std::unique_ptr<ClapHostDrivenLoop> (new ClapHostDrivenLoop (std::move (attached)));
}

ClapHostDrivenLoop::ClapHostDrivenLoop (std::unique_ptr<Attached> a) : attached (std::move (a)) {}
ClapHostDrivenLoop::~ClapHostDrivenLoop() = default;

bool ClapHostDrivenLoop::ownsTimer (clapabi::Id timerId) const noexcept
{
    return attached->hasTimer && timerId == attached->timerId;
}

void ClapHostDrivenLoop::onTimer()
{
    attached->loop->processPendingEvents();

    // Window requests made since (showing, hiding) reach the X server now,
    // not whenever the framework next happens to read from it.
    if (auto* windowSystem = juce::XWindowSystem::getInstanceWithoutCreating())
        if (auto* display = windowSystem->getDisplay())
            juce::X11Symbols::getInstance()->xFlush (display);
}

void ClapHostDrivenLoop::onFd (int fd)
{
    juce::LinuxEventLoopInternal::invokeEventLoopCallbackForFd (fd);
}

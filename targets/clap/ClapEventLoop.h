#pragma once

#include "targets/clap/ClapAbi.h"

#include <memory>

// Keeps the framework running while a plug-in instance exists, as the
// framework's own plug-in wrappers do on Linux: the message manager, and a
// background thread that dispatches the framework's messages and X11 events
// for as long as no host loop drives them.
class ClapJuceRuntime
{
public:
    ClapJuceRuntime();
    ~ClapJuceRuntime();

private:
    struct Running;
    std::unique_ptr<Running> running;
};

// While an editor is open the host's main thread becomes the framework's
// message thread: the background thread stops, and the framework's messages,
// timers and X11 events are dispatched from the host's timer and from the host
// polling the framework's file descriptors. The last one to close restarts the
// background thread.
class ClapHostDrivenLoop
{
public:
    // Null when the host offers no timer: nothing could then drive the editor.
    static std::unique_ptr<ClapHostDrivenLoop> attach (const clapabi::Host&,
                                                       const clapabi::HostTimerSupport*,
                                                       const clapabi::HostPosixFdSupport*);
    ~ClapHostDrivenLoop();

    bool ownsTimer (clapabi::Id timerId) const noexcept;
    void onTimer();
    void onFd (int fd);

private:
    struct Attached;
    explicit ClapHostDrivenLoop (std::unique_ptr<Attached>);
    std::unique_ptr<Attached> attached;
};

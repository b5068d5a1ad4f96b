#pragma once

#include "targets/clap/ClapAbi.h"

// The host as the plug-in sees it: its callbacks and the extensions it offers,
// looked up once in init. Every helper does nothing when the host lacks the
// extension or the function.
class ClapHostProxy
{
public:
    explicit ClapHostProxy (const clapabi::Host&);

    void queryExtensions();

    const clapabi::Host& host;
    const clapabi::HostParams* params = nullptr;
    const clapabi::HostState* state = nullptr;
    const clapabi::HostGui* gui = nullptr;
    const clapabi::HostLog* log = nullptr;
    const clapabi::HostTimerSupport* timers = nullptr;
    const clapabi::HostPosixFdSupport* fdSupport = nullptr;

    // Thread-safe.
    void requestCallback() const;
    void requestParameterFlush() const;   // never from the audio thread
    void logMessage (clapabi::LogSeverity, const char* message) const;

    // Main thread.
    void rescanParameters (std::uint32_t rescanFlags) const;
    void markStateDirty() const;
    bool requestResize (std::uint32_t width, std::uint32_t height) const;
};

/*
 * Wraps the host's C callbacks. queryExtensions fills the extension pointers, and each helper
 * checks both the extension and the function inside it before calling, passing the host itself.
 * Until queryExtensions runs, every extension pointer is null, so those helpers do nothing.
 */
#include "targets/clap/ClapHostProxy.h"

namespace
{
template <typename Extension>
const Extension* hostExtension (const clapabi::Host& host, const char* id)
{
    // Without getExtension the host offers no extensions at all.
    if (host.getExtension == nullptr)
        return nullptr;

    // The host returns an untyped pointer, null when it lacks the extension.
    return static_cast<const Extension*> (host.getExtension (&host, id));
}
} // namespace

ClapHostProxy::ClapHostProxy (const clapabi::Host& h) : host (h) {}

void ClapHostProxy::queryExtensions()
{
    params = hostExtension<clapabi::HostParams> (host, clapabi::extParams);
    state = hostExtension<clapabi::HostState> (host, clapabi::extState);
    gui = hostExtension<clapabi::HostGui> (host, clapabi::extGui);
    log = hostExtension<clapabi::HostLog> (host, clapabi::extLog);
    timers = hostExtension<clapabi::HostTimerSupport> (host, clapabi::extTimerSupport);
    fdSupport = hostExtension<clapabi::HostPosixFdSupport> (host, clapabi::extPosixFdSupport);
}

void ClapHostProxy::requestCallback() const
{
    // A core host function, not an extension, so it works even before queryExtensions.
    if (host.requestCallback != nullptr)
        host.requestCallback (&host);
}

void ClapHostProxy::requestParameterFlush() const
{
    if (params != nullptr && params->requestFlush != nullptr)
        params->requestFlush (&host);
}

void ClapHostProxy::logMessage (clapabi::LogSeverity severity, const char* message) const
{
    if (log != nullptr && log->log != nullptr)
        log->log (&host, severity, message);
}

void ClapHostProxy::rescanParameters (std::uint32_t rescanFlags) const
{
    if (params != nullptr && params->rescan != nullptr)
        params->rescan (&host, rescanFlags);
}

void ClapHostProxy::markStateDirty() const
{
    if (state != nullptr && state->markDirty != nullptr)
        state->markDirty (&host);
}

bool ClapHostProxy::requestResize (std::uint32_t width, std::uint32_t height) const
{
    // False when the host lacks the extension or function, or refuses the size.
    return gui != nullptr && gui->requestResize != nullptr && gui->requestResize (&host, width, height);
}

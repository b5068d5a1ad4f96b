/*
 * Drives one plug-in instance through the CLAP function table. Each table entry finds the
 * ClapPlugin through pluginData and calls the matching member. init creates the processor and its
 * parameter view and registers as its listener. activate sizes the buffers. process turns host
 * events into MIDI and parameter values, runs the block, then returns queued parameter changes and
 * MIDI. Host notifications that must happen on the main thread, such as rescans and state
 * dirtiness, can be recorded in atomics from any thread and are delivered in onMainThread after
 * requestCallback.
 */
#include "targets/clap/ClapPlugin.h"
#include "targets/clap/ClapDescriptor.h"
#include "targets/clap/ClapEventTranslation.h"
#include "targets/clap/ClapExtensions.h"
#include "targets/clap/ClapGui.h"

#include <cstring>
#include <utility>

namespace
{
// Room for the MIDI of a block: the host's events, the editor's notes and the sequencer's.
constexpr int midiBufferBytes = 32768;

// The processor never changes its latency.
const clapabi::PluginLatency latencyExtension { [] (const clapabi::Plugin*) -> std::uint32_t { return 0; } };
} // namespace

// Shared by every instance: each constructor copies it into its own plugin member and sets
// pluginData there, which is how from finds the instance.
const clapabi::Plugin ClapPlugin::functionTable {
    &thwomperClapDescriptor(),
    nullptr,
    [] (const clapabi::Plugin* p) { return from (p).init(); },
    [] (const clapabi::Plugin* p) { delete &from (p); },
    [] (const clapabi::Plugin* p, double sampleRate, std::uint32_t, std::uint32_t maxFrames)
    {
        return from (p).activate (sampleRate, maxFrames);
    },
    [] (const clapabi::Plugin* p) { from (p).deactivate(); },
    // Nothing to start or stop: the processor is ready from activate to deactivate.
    [] (const clapabi::Plugin*) { return true; },
    [] (const clapabi::Plugin*) {},
    [] (const clapabi::Plugin* p) { from (p).reset(); },
    [] (const clapabi::Plugin* p, const clapabi::Process* process) -> std::int32_t
    {
        // A null process block is reported as an error rather than dereferenced.
        return process != nullptr ? from (p).process (*process) : clapabi::processError;
    },
    [] (const clapabi::Plugin* p, const char* id) { return from (p).getExtension (id); },
    [] (const clapabi::Plugin* p) { from (p).onMainThread(); }
};

const clapabi::Plugin* ClapPlugin::create (const clapabi::Host& host)
{
    try
    {
        // The host gets the address of the instance's own table copy; destroy deletes through
        // from, so this must stay the plugin member. A throwing constructor gives the host null.
        return &(new ClapPlugin (host))->plugin;
    }
    catch (...)
    {
        return nullptr;
    }
}

ClapPlugin& ClapPlugin::from (const clapabi::Plugin* p)
{
    // Unchecked: p must be a table returned by create, whose pluginData the constructor set.
    return *static_cast<ClapPlugin*> (p->pluginData);
}

ClapPlugin::ClapPlugin (const clapabi::Host& h) : host (h), plugin (functionTable)
{
    plugin.pluginData = this;
}

ClapPlugin::~ClapPlugin()
{
    // The editor goes before its processor.
    gui.reset();

    // If init failed or never ran there is no processor and nothing was registered.
    if (processor == nullptr)
        return;

    // Stops listener callbacks from reaching this instance during teardown, and drops the
    // processor's pointer to the play head member that dies with this object.
    processor->removeListener (this);
    processor->setPlayHead (nullptr);

    // The framework's message thread may be running one of the processor's
    // timers or asynchronous callbacks: delete it between two messages.
    const juce::MessageManagerLock betweenMessages;
    // Entries in parameters point into the processor's parameters, so the view goes before the
    // processor.
    parameters.reset();
    processor.reset();
}

bool ClapPlugin::init()
{
    // markStateDirty compares against this thread to choose between calling the host directly and
    // deferring.
    mainThread = juce::Thread::getCurrentThreadId();
    host.queryExtensions();

    try
    {
        // A throw or a null result from the factory fails init.
        processor.reset (createPluginFilter());
    }
    catch (...)
    {
        return false;
    }

    if (processor == nullptr)
        return false;

    parameters = std::make_unique<ClapParameters> (*processor);
    processor->setPlayHead (&playHead);
    processor->addListener (this);
    return true;
}

bool ClapPlugin::activate (double newSampleRate, std::uint32_t newMaxFrames)
{
    // The int casts below need maxFrames to fit in an int. Example: 4096 passes, while 2^31 or 0
    // frames are refused, as is a rate of zero or less.
    if (newSampleRate <= 0.0 || newMaxFrames == 0 || newMaxFrames > (std::uint32_t) std::numeric_limits<int>::max())
        return false;

    sampleRate = newSampleRate;
    maxFrames = newMaxFrames;
    processor->setRateAndBufferSizeDetails (sampleRate, (int) maxFrames);
    processor->prepareToPlay (sampleRate, (int) maxFrames);
    outputs.prepare (processor->getTotalNumOutputChannels(), (int) maxFrames);
    // Reserving up front keeps the MIDI buffer from growing during process in the usual case.
    midi.ensureSize (midiBufferBytes);
    active = true;
    return true;
}

void ClapPlugin::deactivate()
{
    // Cleared before the release so process refuses any block once resources are going.
    active = false;
    processor->releaseResources();
}

void ClapPlugin::reset()
{
    processor->reset();
}

clapabi::ProcessStatus ClapPlugin::process (const clapabi::Process& p)
{
    // Example: after activating with 512 frames, a 1024-frame block is refused, since the outputs
    // were prepared for 512.
    if (! active || p.framesCount > maxFrames)
        return clapabi::processError;

    // Set before processBlock so the processor reads this block's position.
    playHead.setTransport (p.transport, sampleRate);
    midi.clear();

    if (p.inEvents != nullptr)
        translateInputEvents (*p.inEvents, p.framesCount, midi, *parameters);

    auto& buffer = outputs.wrap (p);

    if (processor->isSuspended())
        buffer.clear();
    else
        processor->processBlock (buffer, midi);

    if (p.outEvents != nullptr)
    {
        // These changes were queued by sendToHost since the last process or flush.
        sendParameterChanges (outgoingChanges, *p.outEvents);
        sendMidiOutput (midi, p.framesCount, *p.outEvents);
    }

    return clapabi::processContinue;
}

const void* ClapPlugin::getExtension (const char* id) const
{
    if (id == nullptr)
        return nullptr;

    const auto is = [id] (const char* extension) { return std::strcmp (id, extension) == 0; };

    if (is (clapabi::extAudioPorts))       return &clapAudioPortsExtension;
    if (is (clapabi::extNotePorts))        return &clapNotePortsExtension;
    if (is (clapabi::extParams))           return &clapParamsExtension;
    if (is (clapabi::extState))            return &clapStateExtension;
    if (is (clapabi::extLatency))          return &latencyExtension;
    if (is (clapabi::extTimerSupport))     return &clapTimerSupportExtension;
    if (is (clapabi::extPosixFdSupport))   return &clapPosixFdSupportExtension;
    // The gui extension is offered only when the processor has an editor to show.
    if (is (clapabi::extGui) && processor != nullptr && processor->hasEditor())
        return &clapGuiExtension;

    return nullptr;
}

void ClapPlugin::onMainThread()
{
    // An overflowed queue lost changes, so the host is asked to reread every value instead.
    if (outgoingChanges.takeOverflow())
        pendingRescan |= clapabi::paramRescanValues;

    // exchange takes and clears the flags in one step, so bits set meanwhile from another thread
    // are sent now or kept for the next callback.
    if (const auto flags = pendingRescan.exchange (0); flags != 0)
        host.rescanParameters (flags);

    if (pendingStateDirty.exchange (false))
        markStateDirty();
}

void ClapPlugin::markStateDirty()
{
    if (! isMainThread())
    {
        // Only the first deferred request asks for a callback; later ones find the flag already
        // set.
        if (! pendingStateDirty.exchange (true))
            host.requestCallback();

        return;
    }

    // hostKnowsStateDirty is only read and written on the main thread here, so it needs no atomic.
    if (! std::exchange (hostKnowsStateDirty, true))
        host.markStateDirty();
}

//==============================================================================
// Changes made on the plug-in's side (the editor, preset loads) go to the host
// as output events of the next process or flush; changes the host made are
// not sent back.
void ClapPlugin::sendToHost (clapabi::EventType type, int parameterIndex, float normalisedValue)
{
    if (ClapParameters::isApplyingHostChange())
        return;

    const auto id = parameters->idForIndex (parameterIndex);

    if (! id.has_value())
        return;

    // The host sees values in each parameter's own units; gesture events carry no value.
    const auto value = type == clapabi::eventParamValue ? parameters->plainValue (parameterIndex, normalisedValue) : 0.0;

    // push fails when the queue is full; the callback then lets onMainThread find the overflow and
    // request a full value rescan.
    if (outgoingChanges.push ({ type, *id, value }))
        host.requestParameterFlush();
    else
        host.requestCallback();

    // Hosts do not count a plug-in's own parameter change as an edit of the
    // project. The side a two-state parameter took from a fraction is none:
    // the host set the fraction itself, or the edit that did has marked it.
    if (type == clapabi::eventParamValue && ! parameters->isAnnouncingTakenValue (parameterIndex))
        markStateDirty();
}

void ClapPlugin::audioProcessorParameterChanged (juce::AudioProcessor*, int index, float newValue)
{
    sendToHost (clapabi::eventParamValue, index, newValue);
}

void ClapPlugin::audioProcessorParameterChangeGestureBegin (juce::AudioProcessor*, int index)
{
    sendToHost (clapabi::eventParamGestureBegin, index, 0.0f);
}

void ClapPlugin::audioProcessorParameterChangeGestureEnd (juce::AudioProcessor*, int index)
{
    sendToHost (clapabi::eventParamGestureEnd, index, 0.0f);
}

void ClapPlugin::audioProcessorChanged (juce::AudioProcessor*, const ChangeDetails& details)
{
    // Both bits are ORed into any already pending, so one callback delivers every change made
    // since the last one.
    if (details.parameterInfoChanged)
        pendingRescan |= clapabi::paramRescanText | clapabi::paramRescanInfo;

    if (details.programChanged)
        pendingRescan |= clapabi::paramRescanValues;

    if (details.parameterInfoChanged || details.programChanged)
        host.requestCallback();

    if (details.nonParameterStateChanged)
        markStateDirty();
}

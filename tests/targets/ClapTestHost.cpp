/*
 * Implements a small CLAP host for tests. TestHost fills a host table whose hostData points back
 * to itself, so each host callback the plug-in makes finds its TestHost and records the request.
 * ClapLibrary opens the plug-in binary and gets its factory, and PluginInstance pairs init with
 * destroy and activate with deactivate for one plug-in. InputEventList and OutputEventList keep
 * events as owned byte copies behind CLAP event-list tables, and ProcessRunner uses them with its
 * own buffers and transport to run blocks and collect output. Timers, fds and callback requests
 * recorded by the host reach the plug-in only when runMainLoopUntil runs, and ChunkedStreams saves
 * and loads state through streams that move a limited number of bytes per call.
 */
#include "tests/targets/ClapTestHost.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <dlfcn.h>
#include <poll.h>
#include <stdexcept>
#include <thread>

namespace
{
// Rescan flags are appended in call order, clear requests are ignored, and each flush request adds
// one to a counter; each callback finds its TestHost through hostData, which the constructor sets
// to this.
const clapabi::HostParams paramsExtension {
    [] (const clapabi::Host* h, std::uint32_t flags) { static_cast<TestHost*> (h->hostData)->rescans.push_back (flags); },
    [] (const clapabi::Host*, clapabi::Id, std::uint32_t) {},
    [] (const clapabi::Host* h) { ++static_cast<TestHost*> (h->hostData)->flushRequests; }
};

// Each mark-dirty call counts once, so a test can compare the counter before and after an edit.
const clapabi::HostState stateExtension {
    [] (const clapabi::Host* h) { ++static_cast<TestHost*> (h->hostData)->stateMarkedDirty; }
};

// Only the resize request is recorded and granted; the other gui callbacks do nothing or return
// false.
const clapabi::HostGui guiExtension {
    [] (const clapabi::Host*) {},
    [] (const clapabi::Host* h, std::uint32_t width, std::uint32_t height)
    {
        // Sizes are kept as (width, height) pairs in request order, and returning true grants
        // every request.
        static_cast<TestHost*> (h->hostData)->resizeRequests.emplace_back (width, height);
        return true;
    },
    [] (const clapabi::Host*) { return false; },
    [] (const clapabi::Host*) { return false; },
    [] (const clapabi::Host*, bool) {}
};

// A null message is stored as an empty string, so the vector never holds a string built from null.
const clapabi::HostLog logExtension {
    [] (const clapabi::Host* h, std::int32_t, const char* message)
    {
        static_cast<TestHost*> (h->hostData)->logMessages.emplace_back (message != nullptr ? message : "");
    }
};

// The tests run the host's main thread and its audio thread on one thread.
const clapabi::HostThreadCheck threadCheckExtension {
    [] (const clapabi::Host*) { return true; },
    [] (const clapabi::Host*) { return true; }
};
} // namespace

//==============================================================================
TestHost::TestHost() : TestHost (Options {}) {}

// The default constructor passes default Options, so both timers and fds are offered.
TestHost::TestHost (Options o) : options (o)
{
    // Zeroing the table first leaves every member not set below null rather than indeterminate.
    host = {};
    host.clapVersion = clapabi::interfaceVersion;
    // The static callbacks reach this object only through hostData, so a copied TestHost would
    // still point at the original.
    host.hostData = this;
    host.name = "Thwomper test host";
    host.vendor = "Quillory Audio";
    host.url = "";
    host.version = "1.0";
    host.getExtension = getExtension;
    // Restart and process requests are accepted and ignored.
    host.requestRestart = [] (const clapabi::Host*) {};
    host.requestProcess = [] (const clapabi::Host*) {};
    // This only sets a flag; the plug-in's onMainThread runs later, when runMainLoopUntil sees the
    // flag.
    host.requestCallback = [] (const clapabi::Host* h) { from (h).callbackRequested = true; };
}

// Valid only for tables made by a TestHost, whose hostData is the TestHost itself.
TestHost& TestHost::from (const clapabi::Host* h)
{
    return *static_cast<TestHost*> (h->hostData);
}

const void* TestHost::getExtension (const clapabi::Host* h, const char* id)
{
    // These are function-local statics so that their lambdas, defined inside a member function,
    // may call the private from() and touch private members such as nextTimerId and timerDue.
    static const clapabi::HostTimerSupport timerExtension {
        [] (const clapabi::Host* hh, std::uint32_t periodMs, clapabi::Id* timerId)
        {
            // Ids start at 1 and only grow, so an id is never handed out twice.
            auto& self = from (hh);
            *timerId = self.nextTimerId++;
            self.timers[*timerId] = periodMs;
            // The first due time is one period from now, so a 16 ms timer registered at time t is
            // first due at t + 16 ms.
            self.timerDue[*timerId] = std::chrono::steady_clock::now() + std::chrono::milliseconds (periodMs);
            return true;
        },
        [] (const clapabi::Host* hh, clapabi::Id timerId)
        {
            auto& self = from (hh);
            self.timerDue.erase (timerId);
            // Both maps are erased, and the result is false for an unknown id because erase then
            // removes nothing.
            return self.timers.erase (timerId) == 1;
        }
    };

    // Registering an fd that is already present fails because emplace does not overwrite, modify
    // changes flags only for a registered fd, and unregister reports whether the fd was present.
    static const clapabi::HostPosixFdSupport fdExtension {
        [] (const clapabi::Host* hh, int fd, std::uint32_t flags) { return from (hh).fds.emplace (fd, flags).second; },
        [] (const clapabi::Host* hh, int fd, std::uint32_t flags)
        {
            auto& fds = from (hh).fds;
            const auto found = fds.find (fd);

            if (found == fds.end())
                return false;

            found->second = flags;
            return true;
        },
        [] (const clapabi::Host* hh, int fd) { return from (hh).fds.erase (fd) == 1; }
    };

    const auto& self = from (h);
    // Extensions are matched by exact string id, and anything unknown gets null.
    const auto is = [id] (const char* extension) { return std::strcmp (id, extension) == 0; };

    if (is (clapabi::extParams))                                       return &paramsExtension;
    if (is (clapabi::extState))                                        return &stateExtension;
    if (is (clapabi::extGui))                                          return &guiExtension;
    if (is (clapabi::extLog))                                          return &logExtension;
    if (is (clapabi::extThreadCheck))                                  return &threadCheckExtension;
    // Timers and fds are offered only when the options allow, so a test can build a host without
    // them and the plug-in then gets null.
    if (is (clapabi::extTimerSupport) && self.options.offersTimers)    return &timerExtension;
    if (is (clapabi::extPosixFdSupport) && self.options.offersFds)     return &fdExtension;
    return nullptr;
}

void TestHost::runMainLoop (const clapabi::Plugin& plugin, std::chrono::milliseconds duration)
{
    // A predicate that never holds keeps the loop running for the whole duration.
    runMainLoopUntil (plugin, [] { return false; }, duration);
}

bool TestHost::runMainLoopUntil (const clapabi::Plugin& plugin, const std::function<bool()>& done, std::chrono::milliseconds limit)
{
    // Plug-in extensions are queried once per call, not on each pass.
    const auto* timerSupport = static_cast<const clapabi::PluginTimerSupport*> (plugin.getExtension (&plugin, clapabi::extTimerSupport));
    const auto* fdSupport = static_cast<const clapabi::PluginPosixFdSupport*> (plugin.getExtension (&plugin, clapabi::extPosixFdSupport));
    const auto end = std::chrono::steady_clock::now() + limit;

    // done is checked before the deadline, so if it already holds the function returns true
    // without polling anything.
    while (! done())
    {
        if (std::chrono::steady_clock::now() >= end)
            return false;

        // The poll set is rebuilt on each pass from fds, so fds that callbacks register or
        // unregister take effect on the next pass.
        std::vector<pollfd> polled;

        // Only the read flag maps to POLLIN; an fd without it is polled for no events, though poll
        // can still report errors or hangup in revents.
        for (const auto& [fd, flags] : fds)
            polled.push_back ({ fd, (short) ((flags & clapabi::posixFdRead) != 0 ? POLLIN : 0), 0 });

        // poll waits up to 2 ms, and without fds the loop sleeps the same 2 ms, so a pass lasts
        // about 2 ms unless an fd is ready sooner.
        if (! polled.empty())
            ::poll (polled.data(), (nfds_t) polled.size(), 2);
        else
            std::this_thread::sleep_for (std::chrono::milliseconds (2));

        // An fd is reported only while it is still registered, since an earlier onFd in this pass
        // may have removed it; any readiness other than POLLIN is reported as an error.
        for (const auto& p : polled)
            if (p.revents != 0 && fds.count (p.fd) != 0)
                fdSupport->onFd (&plugin, p.fd, (p.revents & POLLIN) != 0 ? clapabi::posixFdRead : clapabi::posixFdError);

        const auto now = std::chrono::steady_clock::now();

        // The loop walks a copy of timers because onTimer may register or unregister timers, which
        // would break iteration over the live map.
        for (const auto& [timerId, period] : std::map<clapabi::Id, std::uint32_t> (timers))
        {
            // Checking timerDue also skips a timer that an earlier onTimer in this pass
            // unregistered.
            if (timerDue.count (timerId) != 0 && timerDue[timerId] <= now)
            {
                // The next due time counts from now, not from the old due time, so a late pass
                // causes no catch-up firings: a 10 ms timer checked 3 ms late is next due at now +
                // 10 ms.
                timerDue[timerId] = now + std::chrono::milliseconds (period);
                timerSupport->onTimer (&plugin, timerId);
            }
        }

        // exchange clears the flag before the call, so a request made during onMainThread stays
        // set for the next pass.
        if (callbackRequested.exchange (false))
            plugin.onMainThread (&plugin);
    }

    return true;
}

//==============================================================================
ClapLibrary::ClapLibrary (const char* path)
{
    // RTLD_NOW resolves every symbol at load, so unresolved ones fail here; RTLD_LOCAL keeps the
    // plug-in's symbols out of the global namespace.
    handle = ::dlopen (path, RTLD_NOW | RTLD_LOCAL);

    if (handle == nullptr)
        throw std::runtime_error (std::string ("dlopen failed: ") + ::dlerror());

    pluginEntry = static_cast<const clapabi::PluginEntry*> (::dlsym (handle, "clap_entry"));

    // init receives the same path the library was opened from, and it runs only if the entry
    // symbol was found.
    if (pluginEntry == nullptr || ! pluginEntry->init (path))
        throw std::runtime_error ("clap_entry missing or its init failed");

    pluginFactory = static_cast<const clapabi::PluginFactory*> (pluginEntry->getFactory (clapabi::pluginFactoryId));

    if (pluginFactory == nullptr)
        throw std::runtime_error ("no plug-in factory");
}

// deinit runs before dlclose because the entry's code lives in the library being unloaded.
ClapLibrary::~ClapLibrary()
{
    pluginEntry->deinit();
    ::dlclose (handle);
}

//==============================================================================
PluginInstance::PluginInstance (const clapabi::Plugin* p, TestHost& h) : host (h), instance (p)
{
    // A null plug-in from the factory, or a failed init, throws.
    if (instance == nullptr || ! instance->init (instance))
        throw std::runtime_error ("the plug-in could not be created and initialised");
}

PluginInstance::~PluginInstance()
{
    // deactivate does nothing when the plug-in is not active, so destroying an instance that was
    // never activated goes straight to destroy.
    deactivate();
    instance->destroy (instance);
}

bool PluginInstance::activate (double sampleRate, std::uint32_t maxFrames)
{
    // Activation passes a minimum frame count of 1, and startProcessing runs only if activate
    // succeeded; active is true only when both succeed.
    active = instance->activate (instance, sampleRate, 1, maxFrames) && instance->startProcessing (instance);
    return active;
}

void PluginInstance::deactivate()
{
    if (! active)
        return;

    // Processing is stopped before deactivation, the reverse of the order in activate.
    instance->stopProcessing (instance);
    instance->deactivate (instance);
    active = false;
}

//==============================================================================
InputEventList::InputEventList()
{
    // The context lets the captureless lambdas, which convert to plain function pointers, find
    // this list.
    list.context = this;
    list.size = [] (const clapabi::InputEvents* l) { return (std::uint32_t) static_cast<InputEventList*> (l->context)->events.size(); };
    list.get = [] (const clapabi::InputEvents* l, std::uint32_t index)
    {
        // The returned header points into the stored byte copy and is good until clear().
        return reinterpret_cast<const clapabi::EventHeader*> (static_cast<InputEventList*> (l->context)->events[index].data());
    };
}

template <typename Event>
void InputEventList::add (const Event& event)
{
    const auto* bytes = reinterpret_cast<const std::uint8_t*> (&event);
    // The event's raw bytes are copied, sizeof(Event) of them, which matches the header size that
    // each builder sets, so the plug-in reads exactly one whole event.
    events.emplace_back (bytes, bytes + sizeof (Event));
}

void InputEventList::noteOn (std::uint32_t time, int key, double velocity, int channel)
{
    clapabi::NoteEvent event {};
    event.header = { sizeof (event), time, clapabi::coreEventSpace, clapabi::eventNoteOn, 0 };
    // A note id of -1 leaves the note unidentified, so the plug-in matches it by port, channel and
    // key.
    event.noteId = -1;
    event.portIndex = 0;
    event.channel = (std::int16_t) channel;
    event.key = (std::int16_t) key;
    event.velocity = velocity;
    add (event);
}

void InputEventList::midi (std::uint32_t time, std::uint8_t status, std::uint8_t data1, std::uint8_t data2)
{
    clapabi::MidiEvent event {};
    event.header = { sizeof (event), time, clapabi::coreEventSpace, clapabi::eventMidi, 0 };
    event.portIndex = 0;
    event.data[0] = status;
    event.data[1] = data1;
    event.data[2] = data2;
    add (event);
}

void InputEventList::paramValue (std::uint32_t time, clapabi::Id id, double value)
{
    clapabi::ParamValueEvent event {};
    event.header = { sizeof (event), time, clapabi::coreEventSpace, clapabi::eventParamValue, 0 };
    event.paramId = id;
    event.noteId = -1;
    // -1 for note id, port, channel and key makes the value apply to the parameter as a whole
    // rather than to one note.
    event.portIndex = -1;
    event.channel = -1;
    event.key = -1;
    event.value = value;
    add (event);
}

//==============================================================================
OutputEventList::OutputEventList()
{
    list.context = this;
    list.tryPush = [] (const clapabi::OutputEvents* l, const clapabi::EventHeader* header)
    {
        const auto* bytes = reinterpret_cast<const std::uint8_t*> (header);
        // Every push is accepted and copied as header->size bytes, so an event larger than its
        // base type is kept whole.
        static_cast<OutputEventList*> (l->context)->events.emplace_back (bytes, bytes + header->size);
        return true;
    };
}

std::vector<const clapabi::EventHeader*> OutputEventList::all() const
{
    std::vector<const clapabi::EventHeader*> headers;

    for (const auto& event : events)
        headers.push_back (reinterpret_cast<const clapabi::EventHeader*> (event.data()));

    return headers;
}

std::vector<std::uint16_t> OutputEventList::types() const
{
    std::vector<std::uint16_t> result;

    for (const auto* header : all())
        result.push_back (header->type);

    return result;
}

std::vector<OutputEventList::Midi> OutputEventList::midi() const
{
    std::vector<Midi> result;

    for (const auto* header : all())
    {
        // Only events whose size matches MidiEvent are read, so a differently sized event with the
        // MIDI type is skipped rather than read past its end.
        if (header->type == clapabi::eventMidi && header->size == sizeof (clapabi::MidiEvent))
        {
            const auto& event = *reinterpret_cast<const clapabi::MidiEvent*> (header);
            result.push_back ({ header->time, event.data[0], event.data[1], event.data[2] });
        }
    }

    return result;
}

//==============================================================================
ProcessRunner::ProcessRunner (const clapabi::Plugin& p, std::uint32_t frames)
    : rendered (numPorts * channelsPerPort), plugin (p), maxFrames (frames),
      channels (numPorts * channelsPerPort, std::vector<float> (frames)), ports (numPorts)
{
    // The pointers are taken after channels is fully built, and channels is never resized
    // afterwards.
    for (auto& channel : channels)
        channelPointers.push_back (channel.data());

    for (std::uint32_t port = 0; port < numPorts; ++port)
    {
        ports[port] = {};
        // Port p uses channel pointers 2p and 2p + 1, so port 3 writes channels 6 and 7; rendered
        // uses the same channel order.
        ports[port].data32 = channelPointers.data() + port * channelsPerPort;
        ports[port].channelCount = channelsPerPort;
    }
}

void ProcessRunner::playTransport (double ppq, double bpm, double sampleRate)
{
    transport = {};
    transport.header = { sizeof (transport), 0, clapabi::coreEventSpace, clapabi::eventTransport, 0 };
    transport.flags = clapabi::transportHasTempo | clapabi::transportHasBeatsTimeline | clapabi::transportIsPlaying;
    // The position is fixed-point, quarter notes times fixedPointFactor, rounded to the nearest
    // integer.
    transport.songPosBeats = std::llround (ppq * clapabi::fixedPointFactor);
    transport.tempo = bpm;
    transport.timeSignatureNumerator = 4;
    transport.timeSignatureDenominator = 4;
    // This sample rate is used only to advance the transport after each block.
    transportSampleRate = sampleRate;
    hasTransport = true;
}

std::int32_t ProcessRunner::process (std::uint32_t frames)
{
    // Stale values the plug-in must overwrite.
    for (auto& channel : channels)
        std::fill (channel.begin(), channel.end(), 1.0e6f);

    clapabi::Process p {};
    // steadyTime is the number of frames processed before this block, starting at 0.
    p.steadyTime = (std::int64_t) framesDone;
    p.framesCount = frames;
    p.transport = hasTransport ? &transport : nullptr;
    p.audioOutputs = ports.data();
    p.audioOutputsCount = numPorts;
    p.inEvents = in.table();
    p.outEvents = out.table();

    // out is cleared before the call so it holds only this block's events, and in is cleared after
    // it so each queued event is delivered once.
    out.clear();
    const auto status = plugin.process (&plugin, &p);
    in.clear();

    // Only the first frames samples are appended, and any sample the plug-in left unwritten shows
    // up in rendered as 1e6.
    for (std::size_t c = 0; c < channels.size(); ++c)
        rendered[c].insert (rendered[c].end(), channels[c].begin(), channels[c].begin() + frames);

    for (auto event : out.midi())
    {
        // Block times become absolute: an event at time 10 in a block that starts after 512 frames
        // is stored at 522.
        event.time += (std::uint32_t) framesDone;
        midiSent.push_back (event);
    }

    if (hasTransport)
    {
        // 256 frames at 120 bpm and 48000 Hz advance 256 * 120 / 60 / 48000 ≈ 0.0107 beats;
        // rounding each block's step can drift slightly from the exact position over many blocks.
        const auto beats = (double) frames * transport.tempo / 60.0 / transportSampleRate;
        transport.songPosBeats += std::llround (beats * clapabi::fixedPointFactor);
    }

    framesDone += frames;
    return status;
}

//==============================================================================
bool ChunkedStreams::save (const clapabi::Plugin& plugin, std::vector<std::uint8_t>& bytes, std::size_t piece)
{
    // The write callback is a captureless lambda, so it reaches the vector and limit through this
    // context.
    struct Context { std::vector<std::uint8_t>& bytes; std::size_t piece; } context { bytes, piece };
    clapabi::OutputStream stream { &context, [] (const clapabi::OutputStream* s, const void* data, std::uint64_t size) -> std::int64_t
    {
        auto& c = *static_cast<Context*> (s->context);
        // At most piece bytes are taken per call and the count is returned, so the plug-in must
        // loop to write everything; with piece 0 every write returns 0.
        const auto n = std::min<std::uint64_t> (size, c.piece);
        const auto* b = static_cast<const std::uint8_t*> (data);
        c.bytes.insert (c.bytes.end(), b, b + n);
        return (std::int64_t) n;
    } };

    bytes.clear();
    const auto& state = *static_cast<const clapabi::PluginState*> (plugin.getExtension (&plugin, clapabi::extState));
    // The result is whatever the plug-in's save returns, and bytes keeps whatever was written even
    // on failure.
    return state.save (&plugin, &stream);
}

bool ChunkedStreams::load (const clapabi::Plugin& plugin, const std::vector<std::uint8_t>& bytes, std::size_t piece)
{
    struct Context { const std::vector<std::uint8_t>& bytes; std::size_t piece; std::size_t position; } context { bytes, piece, 0 };
    clapabi::InputStream stream { &context, [] (const clapabi::InputStream* s, void* data, std::uint64_t size) -> std::int64_t
    {
        auto& c = *static_cast<Context*> (s->context);
        // A read returns at most piece bytes and never more than remain, and returns 0 at the end:
        // 10 bytes with piece 4 give reads of 4, 4, 2 and then 0.
        const auto n = std::min<std::uint64_t> ({ size, c.piece, c.bytes.size() - c.position });
        if (n > 0)
            std::memcpy (data, c.bytes.data() + c.position, n);

        c.position += n;
        return (std::int64_t) n;
    } };

    const auto& state = *static_cast<const clapabi::PluginState*> (plugin.getExtension (&plugin, clapabi::extState));
    // The result is whatever the plug-in's load returns.
    return state.load (&plugin, &stream);
}

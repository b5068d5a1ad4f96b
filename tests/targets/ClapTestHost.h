#pragma once

#include "targets/clap/ClapAbi.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

// A CLAP host of our own for the tests. It offers what a Linux host offers
// (params, state, gui, log, thread-check, timer-support, posix-fd-support),
// records what the plug-in asks of it, and runs a main loop on demand.
class TestHost
{
public:
    struct Options
    {
        bool offersTimers = true;
        bool offersFds = true;
    };

    TestHost();
    explicit TestHost (Options);

    const clapabi::Host* table() const noexcept { return &host; }

    // The host's main loop, on the calling thread, for the given time: polls
    // the registered file descriptors, fires due timers and the requested
    // main-thread callback, each into the plug-in.
    void runMainLoop (const clapabi::Plugin&, std::chrono::milliseconds);

    // The same loop, until `done` holds or the limit passes; returns whether
    // `done` held.
    bool runMainLoopUntil (const clapabi::Plugin&, const std::function<bool()>& done, std::chrono::milliseconds limit);

    std::atomic<int> flushRequests { 0 };
    std::atomic<bool> callbackRequested { false };
    std::vector<std::uint32_t> rescans;
    int stateMarkedDirty = 0;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> resizeRequests;
    std::vector<std::string> logMessages;
    std::map<clapabi::Id, std::uint32_t> timers;   // id → period in ms
    std::map<int, std::uint32_t> fds;              // fd → flags

private:
    static TestHost& from (const clapabi::Host*);
    static const void* getExtension (const clapabi::Host*, const char* id);

    Options options;
    clapabi::Host host;
    clapabi::Id nextTimerId = 1;
    std::map<clapabi::Id, std::chrono::steady_clock::time_point> timerDue;
};

// The built plug-in loaded as a host loads it: dlopen, clap_entry, init,
// the plug-in factory. deinit and dlclose when destroyed.
class ClapLibrary
{
public:
    explicit ClapLibrary (const char* path);
    ~ClapLibrary();

    const clapabi::PluginEntry& entry() const noexcept { return *pluginEntry; }
    const clapabi::PluginFactory& factory() const noexcept { return *pluginFactory; }

private:
    void* handle = nullptr;
    const clapabi::PluginEntry* pluginEntry = nullptr;
    const clapabi::PluginFactory* pluginFactory = nullptr;
};

// One plug-in instance, created and initialised; deactivated and destroyed
// when it goes.
class PluginInstance
{
public:
    PluginInstance (const clapabi::Plugin*, TestHost&);
    ~PluginInstance();

    const clapabi::Plugin& plugin() const noexcept { return *instance; }

    template <typename Extension>
    const Extension& extension (const char* id) const
    {
        return *static_cast<const Extension*> (instance->getExtension (instance, id));
    }

    bool activate (double sampleRate, std::uint32_t maxFrames);
    void deactivate();

    TestHost& host;

private:
    const clapabi::Plugin* instance;
    bool active = false;
};

//==============================================================================
// Events going into the plug-in, in the order added (add them in time order).
class InputEventList
{
public:
    InputEventList();

    void noteOn (std::uint32_t time, int key, double velocity, int channel = 0);
    void midi (std::uint32_t time, std::uint8_t status, std::uint8_t data1, std::uint8_t data2);
    void paramValue (std::uint32_t time, clapabi::Id, double value);
    void clear() { events.clear(); }

    const clapabi::InputEvents* table() const noexcept { return &list; }

private:
    template <typename Event>
    void add (const Event&);

    std::vector<std::vector<std::uint8_t>> events;
    clapabi::InputEvents list;
};

// Copies of every event the plug-in pushes.
class OutputEventList
{
public:
    OutputEventList();

    struct Midi
    {
        std::uint32_t time;
        std::uint8_t status, data1, data2;
    };

    std::vector<std::uint16_t> types() const;
    std::vector<Midi> midi() const;
    std::vector<const clapabi::EventHeader*> all() const;
    void clear() { events.clear(); }

    const clapabi::OutputEvents* table() const noexcept { return &list; }

private:
    std::vector<std::vector<std::uint8_t>> events;
    clapabi::OutputEvents list;
};

// The host's side of processing: twelve stereo output ports, the transport,
// the event lists, and everything the plug-in rendered since start.
class ProcessRunner
{
public:
    static constexpr std::uint32_t numPorts = 12;
    static constexpr std::uint32_t channelsPerPort = 2;

    ProcessRunner (const clapabi::Plugin&, std::uint32_t maxFrames);

    // A playing transport at the given position (quarter notes) and tempo;
    // it advances by each processed block.
    void playTransport (double ppq, double bpm, double sampleRate);

    // One block; the events in `in` are consumed. Returns the plug-in's status.
    std::int32_t process (std::uint32_t frames);

    InputEventList in;
    OutputEventList out;   // cleared before every block

    // Everything the plug-in wrote since the runner was made, per port channel.
    std::vector<std::vector<float>> rendered;

    // Every MIDI event sent since the runner was made, at its absolute sample.
    std::vector<OutputEventList::Midi> midiSent;

private:
    const clapabi::Plugin& plugin;
    std::uint32_t maxFrames;
    std::vector<std::vector<float>> channels;
    std::vector<float*> channelPointers;
    std::vector<clapabi::AudioBuffer> ports;
    clapabi::TransportEvent transport {};
    bool hasTransport = false;
    double transportSampleRate = 0.0;
    std::uint64_t framesDone = 0;
};

// A host stream that hands over at most `piece` bytes per call, as hosts may.
struct ChunkedStreams
{
    static bool save (const clapabi::Plugin&, std::vector<std::uint8_t>& bytes, std::size_t piece);
    static bool load (const clapabi::Plugin&, const std::vector<std::uint8_t>& bytes, std::size_t piece);
};

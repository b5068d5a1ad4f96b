/*
 * Plain C-layout structures, function-pointer tables and constants that a host and this plug-in
 * both read from the same memory, with no behaviour beyond two constexpr helpers. A loader reads
 * PluginEntry, asks getFactory for pluginFactoryId, and uses the returned PluginFactory to list
 * PluginDescriptors and create Plugin tables for a given Host. Extensions are looked up by string
 * through getExtension on either side, and the untyped result is cast to the table struct named by
 * that string. Events reach the plug-in through InputEvents as EventHeader pointers whose space
 * and type say which event struct follows. The static_asserts at the end stop the build if any
 * size or offset drifts.
 */
#pragma once

// Declarations of the CLAP 1.x C binary interface (the parts this plug-in
// uses and its test host needs), written for this project. A host and a
// plug-in only agree through memory layout, function-pointer order, numeric
// constants and identifier strings, so the names here are our own while the
// layouts are checked against the published x86-64 ABI at the end of the file.

#include <cstddef>
#include <cstdint>

namespace clapabi
{
using Id = std::uint32_t;
// Every bit set, the largest 32-bit value, so id 0 stays usable and cannot mark "no id"; a timer
// id is held at this value until registerTimer writes a real one.
constexpr Id invalidId = 0xffffffffu;

// Capacities of the fixed char arrays in AudioPortInfo, NotePortInfo and ParamInfo; text written
// there needs its terminating zero inside the array, leaving at most 255 or 1023 bytes of text.
// Changing them changes those layouts and trips the asserts below.
constexpr std::size_t nameSize = 256;
constexpr std::size_t pathSize = 1024;

// Three 32-bit fields, 12 bytes with no padding; it is the first member of PluginDescriptor,
// PluginEntry and Host, so the version always sits at offset 0 of each.
struct Version
{
    std::uint32_t major, minor, revision;
};

// The interface revision this plug-in is written against.
constexpr Version interfaceVersion { 1, 2, 0 };

// Every 1.x revision is compatible with every other.
constexpr bool isCompatible (Version v) noexcept { return v.major >= 1; }

// Fixed-point musical and clock time: value × 2^31.
constexpr double fixedPointFactor = 2147483648.0;

//==============================================================================
struct Host;
// Forward declarations let PluginFactory and Host name each other before their definitions; they
// are only used through pointers, so incomplete types are enough.
struct Plugin;

// Every string is borrowed: the host keeps this struct's pointers, so the strings and the features
// array must outlive every use. The id lands at 16 because the 12-byte Version is padded by 4
// bytes to align the first pointer.
struct PluginDescriptor
{
    Version clapVersion;
    const char* id;
    const char* name;
    const char* vendor;
    const char* url;
    const char* manualUrl;
    const char* supportUrl;
    const char* version;
    const char* description;
    // A reader counts entries by walking until it meets the null pointer, so an array without that
    // final null runs past its end.
    const char* const* features;   // null-terminated
};

// The table a loader finds first; as in PluginDescriptor, 4 bytes of padding after the Version put
// init at 16.
struct PluginEntry
{
    Version clapVersion;
    bool (*init) (const char* pluginPath);
    void (*deinit)();
    // Takes a factory id string and returns an untyped pointer that the caller casts to the struct
    // matching that id; unknown or null ids get null back.
    const void* (*getFactory) (const char* factoryId);
};

// Matched with strcmp against the string the host passes, so the host's own copy of the text
// matches, not just this pointer.
constexpr const char* pluginFactoryId = "clap.plugin-factory";

// Each function receives the factory itself as its first argument; getPluginDescriptor is called
// with indices from 0 to one less than getPluginCount.
struct PluginFactory
{
    std::uint32_t (*getPluginCount) (const PluginFactory*);
    const PluginDescriptor* (*getPluginDescriptor) (const PluginFactory*, std::uint32_t index);
    // Returns null to refuse, for example when the id is not one this library offers or the host
    // is absent or incompatible.
    const Plugin* (*createPlugin) (const PluginFactory*, const Host*, const char* pluginId);
};

// Filled and owned by the host and passed to createPlugin; hostData is opaque to the plug-in, and
// the plug-in passes the table back as the first argument of each call.
struct Host
{
    Version clapVersion;
    void* hostData;
    const char* name;
    const char* vendor;
    const char* url;
    const char* version;
    // Returns null when the host lacks the extension; otherwise the caller casts the result to the
    // matching Host* table, such as HostParams for extParams.
    const void* (*getExtension) (const Host*, const char* extensionId);
    void (*requestRestart) (const Host*);
    void (*requestProcess) (const Host*);
    void (*requestCallback) (const Host*);
};

//==============================================================================
// Events
struct EventHeader
{
    // A reader can compare this against sizeof the struct it is about to cast to before touching
    // fields past the header.
    std::uint32_t size;      // of the whole event, header included
    // Counted from the block's first frame, so it stays below Process::framesCount: with 128
    // frames, time 64 is the 65th sample.
    std::uint32_t time;      // sample offset in the block
    // EventType's meanings apply only in coreEventSpace; check spaceId before switching on type.
    std::uint16_t spaceId;
    std::uint16_t type;
    std::uint32_t flags;
};

constexpr std::uint16_t coreEventSpace = 0;

// Bits meant to be combined with |, for example eventIsLive | eventDontRecord gives 3.
enum EventFlags : std::uint32_t
{
    eventIsLive = 1u << 0,
    eventDontRecord = 1u << 1
};

// These numbers are fixed by the interface; renumbering them changes which event every host sees.
enum EventType : std::uint16_t
{
    eventNoteOn = 0,
    eventNoteOff = 1,
    eventNoteChoke = 2,
    eventNoteEnd = 3,
    eventNoteExpression = 4,
    eventParamValue = 5,
    eventParamMod = 6,
    eventParamGestureBegin = 7,
    eventParamGestureEnd = 8,
    eventTransport = 9,
    eventMidi = 10,
    eventMidiSysex = 11,
    eventMidi2 = 12
};

// key ends at 26, so six padding bytes align velocity to 32 and the struct fills 40 bytes.
struct NoteEvent
{
    EventHeader header;
    std::int32_t noteId;
    std::int16_t portIndex;
    std::int16_t channel;    // 0 to 15, -1 for any
    std::int16_t key;        // 0 to 127, -1 for any
    double velocity;         // 0 to 1
};

// Four padding bytes after paramId align the pointer-sized cookie to 24; after key ends at 42, six
// more align value to 48.
struct ParamValueEvent
{
    EventHeader header;
    Id paramId;
    void* cookie;
    std::int32_t noteId;
    std::int16_t portIndex;
    std::int16_t channel;
    std::int16_t key;
    double value;
};

// Every member is at most 4-byte aligned, so there is no trailing padding and the size is exactly
// 20.
struct ParamGestureEvent
{
    EventHeader header;
    Id paramId;
};

// Bits telling which TransportEvent fields carry data; for example tempo is meaningful only when
// transportHasTempo is set.
enum TransportFlags : std::uint32_t
{
    transportHasTempo = 1u << 0,
    transportHasBeatsTimeline = 1u << 1,
    transportHasSecondsTimeline = 1u << 2,
    transportHasTimeSignature = 1u << 3,
    transportIsPlaying = 1u << 4,
    transportIsRecording = 1u << 5,
    transportIsLoopActive = 1u << 6,
    transportIsWithinPreRoll = 1u << 7
};

// Positions are fixed point, the value times fixedPointFactor: 2.5 quarter notes is 2.5 ×
// 2147483648 = 5368709120, which is why they need 64 bits.
struct TransportEvent
{
    EventHeader header;
    std::uint32_t flags;
    std::int64_t songPosBeats;      // fixed point, quarter notes
    std::int64_t songPosSeconds;    // fixed point
    double tempo;                   // BPM
    double tempoIncrement;
    std::int64_t loopStartBeats;
    std::int64_t loopEndBeats;
    std::int64_t loopStartSeconds;
    std::int64_t loopEndSeconds;
    std::int64_t barStart;          // fixed point, quarter notes
    // barNumber at 96 and the two 16-bit signature fields at 100 and 102 end the struct at exactly
    // 104 bytes.
    std::int32_t barNumber;
    std::uint16_t timeSignatureNumerator;
    std::uint16_t timeSignatureDenominator;
};

// The three data bytes end at 21, and 8-byte header alignment pads the struct to 24.
struct MidiEvent
{
    EventHeader header;
    std::uint16_t portIndex;
    std::uint8_t data[3];
};

// Six padding bytes after portIndex align buffer to 24; size counts the bytes at buffer.
struct MidiSysexEvent
{
    EventHeader header;
    std::uint16_t portIndex;
    const std::uint8_t* buffer;
    std::uint32_t size;
};

// context belongs to whoever built the list; get is called with indices from 0 to one less than
// size, and the returned header is cast by its spaceId and type.
struct InputEvents
{
    void* context;
    std::uint32_t (*size) (const InputEvents*);
    const EventHeader* (*get) (const InputEvents*, std::uint32_t index);
};

// tryPush returns false when the list cannot take the event, so the caller learns the event was
// dropped.
struct OutputEvents
{
    void* context;
    bool (*tryPush) (const OutputEvents*, const EventHeader*);
};

//==============================================================================
// Processing
struct AudioBuffer
{
    // Each of data32 and data64 is an array of channelCount channel pointers, one per channel; the
    // 64-bit constantMask has one bit per channel, so it covers channels 0 to 63.
    float** data32;
    double** data64;
    std::uint32_t channelCount;
    std::uint32_t latency;
    std::uint64_t constantMask;
};

// Plugin::process returns one of these as a plain int32.
enum ProcessStatus : std::int32_t
{
    processError = 0,
    processContinue = 1,
    processContinueIfNotQuiet = 2,
    processTail = 3,
    processSleep = 4
};

// steadyTime fills the first 8 bytes, so framesCount starts at 8; the input and output buffer
// pointers each point to an array of audioInputsCount or audioOutputsCount buffers.
struct Process
{
    std::int64_t steadyTime;
    std::uint32_t framesCount;
    const TransportEvent* transport;   // null when the host has no transport
    const AudioBuffer* audioInputs;
    AudioBuffer* audioOutputs;
    std::uint32_t audioInputsCount;
    std::uint32_t audioOutputsCount;
    const InputEvents* inEvents;
    const OutputEvents* outEvents;
};

// Filled by the plug-in and called by the host; every function receives this table itself, so
// pluginData is the way a callback finds its own instance.
struct Plugin
{
    const PluginDescriptor* descriptor;
    void* pluginData;
    bool (*init) (const Plugin*);
    void (*destroy) (const Plugin*);
    // minFrames and maxFrames bound the framesCount of later process calls, so buffers can be
    // sized here rather than during processing.
    bool (*activate) (const Plugin*, double sampleRate, std::uint32_t minFrames, std::uint32_t maxFrames);
    void (*deactivate) (const Plugin*);
    bool (*startProcessing) (const Plugin*);
    void (*stopProcessing) (const Plugin*);
    void (*reset) (const Plugin*);
    std::int32_t (*process) (const Plugin*, const Process*);
    const void* (*getExtension) (const Plugin*, const char* id);
    void (*onMainThread) (const Plugin*);
};

//==============================================================================
// Streams
struct InputStream
{
    void* context;
    // A positive result may be smaller than size, so a reader loops until it gets 0 or -1 rather
    // than assuming one call fills the buffer.
    std::int64_t (*read) (const InputStream*, void* buffer, std::uint64_t size);   // 0 at the end, -1 on error
};

struct OutputStream
{
    void* context;
    // Likewise, a positive result may be short of size, so a writer loops until everything is
    // written or -1 comes back.
    std::int64_t (*write) (const OutputStream*, const void* buffer, std::uint64_t size);   // -1 on error
};

//==============================================================================
// Extensions
constexpr const char* extAudioPorts = "clap.audio-ports";
// These ids are passed to getExtension on either side and compared by content, as pluginFactoryId
// is.
constexpr const char* extNotePorts = "clap.note-ports";
constexpr const char* extParams = "clap.params";
constexpr const char* extState = "clap.state";
constexpr const char* extLatency = "clap.latency";
constexpr const char* extGui = "clap.gui";
constexpr const char* extTimerSupport = "clap.timer-support";
constexpr const char* extPosixFdSupport = "clap.posix-fd-support";
constexpr const char* extLog = "clap.log";
constexpr const char* extThreadCheck = "clap.thread-check";

// The value placed in AudioPortInfo::portType for a two-channel port.
constexpr const char* portStereo = "stereo";

enum AudioPortFlags : std::uint32_t
{
    audioPortIsMain = 1u << 0,
    audioPortSupports64Bits = 1u << 1,
    audioPortPrefers64Bits = 1u << 2,
    audioPortRequiresCommonSampleSize = 1u << 3
};

// The 256-byte name runs from 4 to 260; four padding bytes after channelCount align portType to
// 272, and inPlacePair takes invalidId when the port has no partner.
struct AudioPortInfo
{
    Id id;
    char name[nameSize];
    std::uint32_t flags;
    std::uint32_t channelCount;
    const char* portType;
    Id inPlacePair;
};

struct PluginAudioPorts
{
    std::uint32_t (*count) (const Plugin*, bool isInput);
    bool (*get) (const Plugin*, std::uint32_t index, bool isInput, AudioPortInfo*);
};

// A bitmask: supportedDialects may combine several bits, for example noteDialectClap |
// noteDialectMidi is 3, while preferredDialect names one of them.
enum NoteDialect : std::uint32_t
{
    noteDialectClap = 1u << 0,
    noteDialectMidi = 1u << 1,
    noteDialectMidiMpe = 1u << 2,
    noteDialectMidi2 = 1u << 3
};

// Every member is 4-byte aligned, so the struct is 4 + 4 + 4 + 256 = 268 bytes with no padding.
struct NotePortInfo
{
    Id id;
    std::uint32_t supportedDialects;
    std::uint32_t preferredDialect;
    char name[nameSize];
};

struct PluginNotePorts
{
    std::uint32_t (*count) (const Plugin*, bool isInput);
    bool (*get) (const Plugin*, std::uint32_t index, bool isInput, NotePortInfo*);
};

// Bit positions fixed by the interface and not consecutive: paramIsModulatable is 1 << 10 = 1024
// and paramIsEnum is 1 << 16 = 65536.
enum ParamInfoFlags : std::uint32_t
{
    paramIsStepped = 1u << 0,
    paramIsPeriodic = 1u << 1,
    paramIsHidden = 1u << 2,
    paramIsReadonly = 1u << 3,
    paramIsBypass = 1u << 4,
    paramIsAutomatable = 1u << 5,
    paramIsModulatable = 1u << 10,
    paramRequiresProcess = 1u << 15,
    paramIsEnum = 1u << 16
};

// Laid out as 16 bytes of id, flags and cookie, 256 of name and 1024 of module, then three
// doubles, giving 16 + 256 + 1024 + 24 = 1320.
struct ParamInfo
{
    Id id;
    std::uint32_t flags;
    void* cookie;
    char name[nameSize];
    char module[pathSize];
    double minValue;
    double maxValue;
    double defaultValue;
};

// getValue and textToValue write through their pointer and return false when they cannot produce a
// value; flush takes the same event lists that Process carries.
struct PluginParams
{
    std::uint32_t (*count) (const Plugin*);
    bool (*getInfo) (const Plugin*, std::uint32_t index, ParamInfo*);
    bool (*getValue) (const Plugin*, Id, double* value);
    // capacity is the whole size of text, so the written string and its terminating zero must both
    // fit inside it.
    bool (*valueToText) (const Plugin*, Id, double value, char* text, std::uint32_t capacity);
    bool (*textToValue) (const Plugin*, Id, const char* text, double* value);
    void (*flush) (const Plugin*, const InputEvents*, const OutputEvents*);
};

// Flags passed to HostParams::rescan, combined with |.
enum ParamRescanFlags : std::uint32_t
{
    paramRescanValues = 1u << 0,
    paramRescanText = 1u << 1,
    paramRescanInfo = 1u << 2,
    paramRescanAll = 1u << 3
};

struct HostParams
{
    void (*rescan) (const Host*, std::uint32_t flags);
    void (*clear) (const Host*, Id, std::uint32_t flags);
    void (*requestFlush) (const Host*);
};

// save writes the plug-in's state to an OutputStream and load reads it back from an InputStream;
// the byte format is entirely the plug-in's own.
struct PluginState
{
    bool (*save) (const Plugin*, const OutputStream*);
    bool (*load) (const Plugin*, const InputStream*);
};

struct HostState
{
    void (*markDirty) (const Host*);
};

struct PluginLatency
{
    std::uint32_t (*get) (const Plugin*);
};

// The only window api string declared here; Window::api names which union member holds the handle.
constexpr const char* windowApiX11 = "x11";

// The union sits at offset 8 and is 8 bytes wide: on x11 the handle is an integer window id, while
// the other members are pointers.
struct Window
{
    const char* api;
    union
    {
        void* cocoa;
        unsigned long x11;
        void* win32;
        void* ptr;
    };
};

// The three bools take bytes 0 to 2, and one padding byte aligns aspectRatioWidth to 4, giving 12
// bytes.
struct GuiResizeHints
{
    bool canResizeHorizontally;
    bool canResizeVertically;
    bool preserveAspectRatio;
    std::uint32_t aspectRatioWidth;
    std::uint32_t aspectRatioHeight;
};

// Fifteen function pointers of 8 bytes each, so any reordering moves every later offset and fails
// the asserts below.
struct PluginGui
{
    bool (*isApiSupported) (const Plugin*, const char* api, bool isFloating);
    bool (*getPreferredApi) (const Plugin*, const char** api, bool* isFloating);
    bool (*create) (const Plugin*, const char* api, bool isFloating);
    void (*destroy) (const Plugin*);
    bool (*setScale) (const Plugin*, double scale);
    bool (*getSize) (const Plugin*, std::uint32_t* width, std::uint32_t* height);
    bool (*canResize) (const Plugin*);
    bool (*getResizeHints) (const Plugin*, GuiResizeHints*);
    bool (*adjustSize) (const Plugin*, std::uint32_t* width, std::uint32_t* height);
    bool (*setSize) (const Plugin*, std::uint32_t width, std::uint32_t height);
    bool (*setParent) (const Plugin*, const Window*);
    bool (*setTransient) (const Plugin*, const Window*);
    void (*suggestTitle) (const Plugin*, const char* title);
    bool (*show) (const Plugin*);
    bool (*hide) (const Plugin*);
};

struct HostGui
{
    void (*resizeHintsChanged) (const Host*);
    bool (*requestResize) (const Host*, std::uint32_t width, std::uint32_t height);
    bool (*requestShow) (const Host*);
    bool (*requestHide) (const Host*);
    void (*closed) (const Host*, bool wasDestroyed);
};

// onTimer receives the id that HostTimerSupport::registerTimer wrote, so an instance with a timer
// can tell its own ticks apart.
struct PluginTimerSupport
{
    void (*onTimer) (const Plugin*, Id timerId);
};

struct HostTimerSupport
{
    // registerTimer writes the new id through timerId and returns false when the host refuses, in
    // which case no timer exists.
    bool (*registerTimer) (const Host*, std::uint32_t periodMs, Id* timerId);
    bool (*unregisterTimer) (const Host*, Id timerId);
};

// Combined with |; read plus error is 1 | 4 = 5.
enum PosixFdFlags : std::uint32_t
{
    posixFdRead = 1u << 0,
    posixFdWrite = 1u << 1,
    posixFdError = 1u << 2
};

struct PluginPosixFdSupport
{
    void (*onFd) (const Plugin*, int fd, std::uint32_t flags);
};

struct HostPosixFdSupport
{
    bool (*registerFd) (const Host*, int fd, std::uint32_t flags);
    bool (*modifyFd) (const Host*, int fd, std::uint32_t flags);
    bool (*unregisterFd) (const Host*, int fd);
};

// Severity values passed as plain int32 to HostLog::log.
enum LogSeverity : std::int32_t
{
    logDebug = 0,
    logInfo = 1,
    logWarning = 2,
    logError = 3,
    logFatal = 4,
    logHostMisbehaving = 5,
    logPluginMisbehaving = 6
};

struct HostLog
{
    void (*log) (const Host*, std::int32_t severity, const char* message);
};

// Both are answered by the host for the calling thread.
struct HostThreadCheck
{
    bool (*isMainThread) (const Host*);
    bool (*isAudioThread) (const Host*);
};

//==============================================================================
// The published x86-64 layout of every structure above.
#define THWOMPER_CLAP_LAYOUT(type, bytes) static_assert (sizeof (type) == (bytes), #type " size")
// Each assert turns the type and field names into its message, so a failed build names the struct
// or member that moved; both macros are undefined below so they do not leak into files that
// include this header.
#define THWOMPER_CLAP_FIELD(type, field, at) static_assert (offsetof (type, field) == (at), #type "::" #field)

THWOMPER_CLAP_LAYOUT (Version, 12);
THWOMPER_CLAP_FIELD (Version, revision, 8);

THWOMPER_CLAP_LAYOUT (PluginDescriptor, 88);
THWOMPER_CLAP_FIELD (PluginDescriptor, id, 16);
THWOMPER_CLAP_FIELD (PluginDescriptor, name, 24);
THWOMPER_CLAP_FIELD (PluginDescriptor, vendor, 32);
THWOMPER_CLAP_FIELD (PluginDescriptor, url, 40);
THWOMPER_CLAP_FIELD (PluginDescriptor, manualUrl, 48);
THWOMPER_CLAP_FIELD (PluginDescriptor, supportUrl, 56);
THWOMPER_CLAP_FIELD (PluginDescriptor, version, 64);
THWOMPER_CLAP_FIELD (PluginDescriptor, description, 72);
THWOMPER_CLAP_FIELD (PluginDescriptor, features, 80);

THWOMPER_CLAP_LAYOUT (PluginEntry, 40);
THWOMPER_CLAP_FIELD (PluginEntry, init, 16);
THWOMPER_CLAP_FIELD (PluginEntry, deinit, 24);
THWOMPER_CLAP_FIELD (PluginEntry, getFactory, 32);

THWOMPER_CLAP_LAYOUT (PluginFactory, 24);
THWOMPER_CLAP_FIELD (PluginFactory, getPluginDescriptor, 8);
THWOMPER_CLAP_FIELD (PluginFactory, createPlugin, 16);

THWOMPER_CLAP_LAYOUT (Host, 88);
THWOMPER_CLAP_FIELD (Host, hostData, 16);
THWOMPER_CLAP_FIELD (Host, name, 24);
THWOMPER_CLAP_FIELD (Host, vendor, 32);
THWOMPER_CLAP_FIELD (Host, url, 40);
THWOMPER_CLAP_FIELD (Host, version, 48);
THWOMPER_CLAP_FIELD (Host, getExtension, 56);
THWOMPER_CLAP_FIELD (Host, requestRestart, 64);
THWOMPER_CLAP_FIELD (Host, requestProcess, 72);
THWOMPER_CLAP_FIELD (Host, requestCallback, 80);

THWOMPER_CLAP_LAYOUT (EventHeader, 16);
THWOMPER_CLAP_FIELD (EventHeader, time, 4);
THWOMPER_CLAP_FIELD (EventHeader, spaceId, 8);
THWOMPER_CLAP_FIELD (EventHeader, type, 10);
THWOMPER_CLAP_FIELD (EventHeader, flags, 12);

THWOMPER_CLAP_LAYOUT (NoteEvent, 40);
THWOMPER_CLAP_FIELD (NoteEvent, noteId, 16);
THWOMPER_CLAP_FIELD (NoteEvent, portIndex, 20);
THWOMPER_CLAP_FIELD (NoteEvent, channel, 22);
THWOMPER_CLAP_FIELD (NoteEvent, key, 24);
THWOMPER_CLAP_FIELD (NoteEvent, velocity, 32);

THWOMPER_CLAP_LAYOUT (ParamValueEvent, 56);
THWOMPER_CLAP_FIELD (ParamValueEvent, paramId, 16);
THWOMPER_CLAP_FIELD (ParamValueEvent, cookie, 24);
THWOMPER_CLAP_FIELD (ParamValueEvent, noteId, 32);
THWOMPER_CLAP_FIELD (ParamValueEvent, portIndex, 36);
THWOMPER_CLAP_FIELD (ParamValueEvent, channel, 38);
THWOMPER_CLAP_FIELD (ParamValueEvent, key, 40);
THWOMPER_CLAP_FIELD (ParamValueEvent, value, 48);

// paramId at 16 ends the struct at 20; there is no padding because nothing after the header needs
// 8-byte alignment.
THWOMPER_CLAP_LAYOUT (ParamGestureEvent, 20);
THWOMPER_CLAP_FIELD (ParamGestureEvent, paramId, 16);

THWOMPER_CLAP_LAYOUT (TransportEvent, 104);
THWOMPER_CLAP_FIELD (TransportEvent, flags, 16);
THWOMPER_CLAP_FIELD (TransportEvent, songPosBeats, 24);
THWOMPER_CLAP_FIELD (TransportEvent, songPosSeconds, 32);
THWOMPER_CLAP_FIELD (TransportEvent, tempo, 40);
THWOMPER_CLAP_FIELD (TransportEvent, tempoIncrement, 48);
THWOMPER_CLAP_FIELD (TransportEvent, loopStartBeats, 56);
THWOMPER_CLAP_FIELD (TransportEvent, loopEndBeats, 64);
THWOMPER_CLAP_FIELD (TransportEvent, loopStartSeconds, 72);
THWOMPER_CLAP_FIELD (TransportEvent, loopEndSeconds, 80);
THWOMPER_CLAP_FIELD (TransportEvent, barStart, 88);
THWOMPER_CLAP_FIELD (TransportEvent, barNumber, 96);
THWOMPER_CLAP_FIELD (TransportEvent, timeSignatureNumerator, 100);
THWOMPER_CLAP_FIELD (TransportEvent, timeSignatureDenominator, 102);

THWOMPER_CLAP_LAYOUT (MidiEvent, 24);
THWOMPER_CLAP_FIELD (MidiEvent, portIndex, 16);
THWOMPER_CLAP_FIELD (MidiEvent, data, 18);

THWOMPER_CLAP_LAYOUT (MidiSysexEvent, 40);
THWOMPER_CLAP_FIELD (MidiSysexEvent, portIndex, 16);
THWOMPER_CLAP_FIELD (MidiSysexEvent, buffer, 24);
THWOMPER_CLAP_FIELD (MidiSysexEvent, size, 32);

THWOMPER_CLAP_LAYOUT (InputEvents, 24);
THWOMPER_CLAP_FIELD (InputEvents, size, 8);
THWOMPER_CLAP_FIELD (InputEvents, get, 16);

THWOMPER_CLAP_LAYOUT (OutputEvents, 16);
THWOMPER_CLAP_FIELD (OutputEvents, tryPush, 8);

// data32 and data64 take the first 16 bytes, the two 32-bit counts share 16 to 24, and the 64-bit
// mask ends the struct at 32.
THWOMPER_CLAP_LAYOUT (AudioBuffer, 32);
THWOMPER_CLAP_FIELD (AudioBuffer, data64, 8);
THWOMPER_CLAP_FIELD (AudioBuffer, channelCount, 16);
THWOMPER_CLAP_FIELD (AudioBuffer, latency, 20);
THWOMPER_CLAP_FIELD (AudioBuffer, constantMask, 24);

THWOMPER_CLAP_LAYOUT (Process, 64);
THWOMPER_CLAP_FIELD (Process, framesCount, 8);
THWOMPER_CLAP_FIELD (Process, transport, 16);
THWOMPER_CLAP_FIELD (Process, audioInputs, 24);
THWOMPER_CLAP_FIELD (Process, audioOutputs, 32);
THWOMPER_CLAP_FIELD (Process, audioInputsCount, 40);
THWOMPER_CLAP_FIELD (Process, audioOutputsCount, 44);
THWOMPER_CLAP_FIELD (Process, inEvents, 48);
THWOMPER_CLAP_FIELD (Process, outEvents, 56);

THWOMPER_CLAP_LAYOUT (Plugin, 96);
THWOMPER_CLAP_FIELD (Plugin, pluginData, 8);
THWOMPER_CLAP_FIELD (Plugin, init, 16);
THWOMPER_CLAP_FIELD (Plugin, destroy, 24);
THWOMPER_CLAP_FIELD (Plugin, activate, 32);
THWOMPER_CLAP_FIELD (Plugin, deactivate, 40);
THWOMPER_CLAP_FIELD (Plugin, startProcessing, 48);
THWOMPER_CLAP_FIELD (Plugin, stopProcessing, 56);
THWOMPER_CLAP_FIELD (Plugin, reset, 64);
THWOMPER_CLAP_FIELD (Plugin, process, 72);
THWOMPER_CLAP_FIELD (Plugin, getExtension, 80);
THWOMPER_CLAP_FIELD (Plugin, onMainThread, 88);

THWOMPER_CLAP_LAYOUT (InputStream, 16);
THWOMPER_CLAP_FIELD (InputStream, read, 8);
THWOMPER_CLAP_LAYOUT (OutputStream, 16);
THWOMPER_CLAP_FIELD (OutputStream, write, 8);

THWOMPER_CLAP_LAYOUT (AudioPortInfo, 288);
THWOMPER_CLAP_FIELD (AudioPortInfo, name, 4);
THWOMPER_CLAP_FIELD (AudioPortInfo, flags, 260);
THWOMPER_CLAP_FIELD (AudioPortInfo, channelCount, 264);
THWOMPER_CLAP_FIELD (AudioPortInfo, portType, 272);
THWOMPER_CLAP_FIELD (AudioPortInfo, inPlacePair, 280);
THWOMPER_CLAP_LAYOUT (PluginAudioPorts, 16);
THWOMPER_CLAP_FIELD (PluginAudioPorts, get, 8);

THWOMPER_CLAP_LAYOUT (NotePortInfo, 268);
THWOMPER_CLAP_FIELD (NotePortInfo, supportedDialects, 4);
THWOMPER_CLAP_FIELD (NotePortInfo, preferredDialect, 8);
THWOMPER_CLAP_FIELD (NotePortInfo, name, 12);
THWOMPER_CLAP_LAYOUT (PluginNotePorts, 16);
THWOMPER_CLAP_FIELD (PluginNotePorts, get, 8);

THWOMPER_CLAP_LAYOUT (ParamInfo, 1320);
THWOMPER_CLAP_FIELD (ParamInfo, flags, 4);
THWOMPER_CLAP_FIELD (ParamInfo, cookie, 8);
THWOMPER_CLAP_FIELD (ParamInfo, name, 16);
THWOMPER_CLAP_FIELD (ParamInfo, module, 272);
THWOMPER_CLAP_FIELD (ParamInfo, minValue, 1296);
THWOMPER_CLAP_FIELD (ParamInfo, maxValue, 1304);
THWOMPER_CLAP_FIELD (ParamInfo, defaultValue, 1312);

THWOMPER_CLAP_LAYOUT (PluginParams, 48);
THWOMPER_CLAP_FIELD (PluginParams, getInfo, 8);
THWOMPER_CLAP_FIELD (PluginParams, getValue, 16);
THWOMPER_CLAP_FIELD (PluginParams, valueToText, 24);
THWOMPER_CLAP_FIELD (PluginParams, textToValue, 32);
THWOMPER_CLAP_FIELD (PluginParams, flush, 40);
THWOMPER_CLAP_LAYOUT (HostParams, 24);
THWOMPER_CLAP_FIELD (HostParams, clear, 8);
THWOMPER_CLAP_FIELD (HostParams, requestFlush, 16);

THWOMPER_CLAP_LAYOUT (PluginState, 16);
THWOMPER_CLAP_FIELD (PluginState, load, 8);
THWOMPER_CLAP_LAYOUT (HostState, 8);
THWOMPER_CLAP_LAYOUT (PluginLatency, 8);

// The api pointer fills 0 to 8, and the union, checked through its x11 member, fills 8 to 16.
THWOMPER_CLAP_LAYOUT (Window, 16);
THWOMPER_CLAP_FIELD (Window, x11, 8);
THWOMPER_CLAP_LAYOUT (GuiResizeHints, 12);
THWOMPER_CLAP_FIELD (GuiResizeHints, canResizeVertically, 1);
THWOMPER_CLAP_FIELD (GuiResizeHints, preserveAspectRatio, 2);
THWOMPER_CLAP_FIELD (GuiResizeHints, aspectRatioWidth, 4);
THWOMPER_CLAP_FIELD (GuiResizeHints, aspectRatioHeight, 8);

THWOMPER_CLAP_LAYOUT (PluginGui, 120);
THWOMPER_CLAP_FIELD (PluginGui, getPreferredApi, 8);
THWOMPER_CLAP_FIELD (PluginGui, create, 16);
THWOMPER_CLAP_FIELD (PluginGui, destroy, 24);
THWOMPER_CLAP_FIELD (PluginGui, setScale, 32);
THWOMPER_CLAP_FIELD (PluginGui, getSize, 40);
THWOMPER_CLAP_FIELD (PluginGui, canResize, 48);
THWOMPER_CLAP_FIELD (PluginGui, getResizeHints, 56);
THWOMPER_CLAP_FIELD (PluginGui, adjustSize, 64);
THWOMPER_CLAP_FIELD (PluginGui, setSize, 72);
THWOMPER_CLAP_FIELD (PluginGui, setParent, 80);
THWOMPER_CLAP_FIELD (PluginGui, setTransient, 88);
THWOMPER_CLAP_FIELD (PluginGui, suggestTitle, 96);
THWOMPER_CLAP_FIELD (PluginGui, show, 104);
THWOMPER_CLAP_FIELD (PluginGui, hide, 112);
THWOMPER_CLAP_LAYOUT (HostGui, 40);
THWOMPER_CLAP_FIELD (HostGui, requestResize, 8);
THWOMPER_CLAP_FIELD (HostGui, closed, 32);

THWOMPER_CLAP_LAYOUT (PluginTimerSupport, 8);
THWOMPER_CLAP_LAYOUT (HostTimerSupport, 16);
THWOMPER_CLAP_FIELD (HostTimerSupport, unregisterTimer, 8);

THWOMPER_CLAP_LAYOUT (PluginPosixFdSupport, 8);
THWOMPER_CLAP_LAYOUT (HostPosixFdSupport, 24);
THWOMPER_CLAP_FIELD (HostPosixFdSupport, modifyFd, 8);
THWOMPER_CLAP_FIELD (HostPosixFdSupport, unregisterFd, 16);

THWOMPER_CLAP_LAYOUT (HostLog, 8);
THWOMPER_CLAP_LAYOUT (HostThreadCheck, 16);
// isMainThread at 0 and isAudioThread at 8 make the 16-byte size checked above.
THWOMPER_CLAP_FIELD (HostThreadCheck, isAudioThread, 8);

#undef THWOMPER_CLAP_LAYOUT
#undef THWOMPER_CLAP_FIELD
} // namespace clapabi

/*
 * Exercises a CLAP build of a drum instrument through a test host: its entry and factory, audio
 * and note ports, parameters and their text, audio and event processing, saved state and the
 * built-in sequencer. Every fixture derives from ClapPluginTest and makes instances with
 * createInstance on a TestHost, which counts flush requests, dirty marks and rescans. Processing
 * tests activate at 48 kHz with 512-sample blocks and drive a ProcessRunner. Events queued on its
 * input feed the next process call, and its rendered channels, output events and sent MIDI are
 * inspected afterwards. Reference processors made with createPluginFilter supply the expected
 * parameter texts and state bytes.
 */
#include "tests/support/SignalPeak.h"
#include "tests/support/StateRoundTrip.h"
#include "tests/targets/ClapPluginTest.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <set>
#include <string>

namespace
{
// Parameter ids as published: fixed numbers, so that a change to how ids are
// made (which would break every saved automation) fails here.
constexpr clapabi::Id s01OutputBus = 1054859508;
constexpr clapabi::Id s01MetalDispBypass = 194114310;
constexpr clapabi::Id s03OutputBus = 1755924086;
constexpr clapabi::Id s03OscPitch = 189608938;
constexpr clapabi::Id s03FilterRes = 846374591;
constexpr clapabi::Id s05OscPitch = 1944065576;

// Every processing fixture activates with these. The activation block size is also the largest
// block a process call may carry, as RefusesABlockLongerThanItWasActivatedFor checks.
constexpr double sampleRate = 48000.0;
constexpr std::uint32_t blockSize = 512;

// Sizes the vector from the plug-in's parameter count, then fills each slot by index. A failed
// getInfo records a test failure but leaves that slot value-initialised, so the result's length
// always equals the count.
std::vector<clapabi::ParamInfo> allParameterInfos (const PluginInstance& instance)
{
    const auto& params = instance.extension<clapabi::PluginParams> (clapabi::extParams);
    std::vector<clapabi::ParamInfo> infos (params.count (&instance.plugin()));

    for (std::uint32_t i = 0; i < infos.size(); ++i)
        EXPECT_TRUE (params.getInfo (&instance.plugin(), i, &infos[i]));

    return infos;
}

// Starts at -1 so that a getValue that fails without writing gives an out-of-band value as well as
// a failed expectation.
double valueOf (const PluginInstance& instance, clapabi::Id id)
{
    double value = -1.0;
    EXPECT_TRUE (instance.extension<clapabi::PluginParams> (clapabi::extParams).getValue (&instance.plugin(), id, &value));
    return value;
}
} // namespace

//==============================================================================
class ClapEntryTest : public ClapPluginTest {};

TEST_F (ClapEntryTest, OffersOneInstrumentThroughItsFactory)
{
    // The entry's version must be one the host accepts, and no preset-discovery factory may be
    // offered.
    EXPECT_TRUE (clapabi::isCompatible (library->entry().clapVersion));
    EXPECT_EQ (library->entry().getFactory ("clap.preset-discovery-factory"), nullptr);

    const auto& factory = library->factory();
    ASSERT_EQ (factory.getPluginCount (&factory), 1u);
    // Index 1 is one past the single plug-in, so the factory must return null rather than read out
    // of range.
    EXPECT_EQ (factory.getPluginDescriptor (&factory, 1), nullptr);

    const auto& d = *factory.getPluginDescriptor (&factory, 0);
    EXPECT_TRUE (clapabi::isCompatible (d.clapVersion));
    EXPECT_STREQ (d.id, "audio.quillory.thwomper-v2");
    EXPECT_STREQ (d.name, "Thwomper V2");
    EXPECT_STREQ (d.vendor, "Quillory Audio");
    EXPECT_STREQ (d.version, "1.5.0");

    std::vector<std::string> features;

    // The features list is a null-terminated array of C strings, walked until its terminating
    // null.
    for (auto* const* f = d.features; *f != nullptr; ++f)
        features.emplace_back (*f);

    EXPECT_EQ (features, (std::vector<std::string> { "instrument", "drum-machine", "synthesizer", "stereo" }));

    TestHost host;
    // An id the factory does not know must yield no plug-in.
    EXPECT_EQ (factory.createPlugin (&factory, host.table(), "audio.quillory.something-else"), nullptr);
}

//==============================================================================
class ClapPortsTest : public ClapPluginTest {};

TEST_F (ClapPortsTest, TwelveStereoOutputsTheFirstMainAndNoInputs)
{
    TestHost host;
    auto instance = createInstance (host);
    const auto& ports = instance->extension<clapabi::PluginAudioPorts> (clapabi::extAudioPorts);
    const auto* plugin = &instance->plugin();

    // Querying with true asks for inputs and with false for outputs, so the instrument has outputs
    // only.
    EXPECT_EQ (ports.count (plugin, true), 0u);
    ASSERT_EQ (ports.count (plugin, false), 12u);
    std::set<clapabi::Id> ids;

    for (std::uint32_t i = 0; i < 12; ++i)
    {
        clapabi::AudioPortInfo info {};
        ASSERT_TRUE (ports.get (plugin, i, false, &info));
        EXPECT_STREQ (info.name, ("Output " + std::to_string (i + 1)).c_str());
        EXPECT_EQ (info.channelCount, 2u);
        EXPECT_STREQ (info.portType, "stereo");
        // Only port 0 carries the main flag; ports 1 to 11 must have it clear.
        EXPECT_EQ (info.flags & clapabi::audioPortIsMain, i == 0 ? clapabi::audioPortIsMain : 0u);
        EXPECT_EQ (info.inPlacePair, clapabi::invalidId);
        ids.insert (info.id);
    }

    // Twelve entries in the set prove the twelve port ids are distinct.
    EXPECT_EQ (ids.size(), 12u);
}

TEST_F (ClapPortsTest, NotesAndMidiInMidiOutAndNoLatency)
{
    TestHost host;
    auto instance = createInstance (host);
    const auto& notes = instance->extension<clapabi::PluginNotePorts> (clapabi::extNotePorts);
    const auto* plugin = &instance->plugin();

    ASSERT_EQ (notes.count (plugin, true), 1u);
    ASSERT_EQ (notes.count (plugin, false), 1u);

    clapabi::NotePortInfo input {}, output {};
    ASSERT_TRUE (notes.get (plugin, 0, true, &input));
    ASSERT_TRUE (notes.get (plugin, 0, false, &output));
    // Note input accepts both CLAP and MIDI dialects, while the output speaks MIDI only.
    EXPECT_EQ (input.supportedDialects, clapabi::noteDialectClap | clapabi::noteDialectMidi);
    EXPECT_EQ (output.supportedDialects, clapabi::noteDialectMidi);
    EXPECT_EQ (output.preferredDialect, clapabi::noteDialectMidi);

    EXPECT_EQ (instance->extension<clapabi::PluginLatency> (clapabi::extLatency).get (plugin), 0u);
    // An extension id the plug-in does not know must give null.
    EXPECT_EQ (plugin->getExtension (plugin, "clap.unknown-extension"), nullptr);
}

//==============================================================================
class ClapParamsTest : public ClapPluginTest {};

TEST_F (ClapParamsTest, PublishesEveryParameterWithStableIdsNamesAndRanges)
{
    struct Expected
    {
        std::uint32_t index;
        clapabi::Id id;
        const char* name;
        double min, max, def;
        bool stepped;
    };

    // Spot checks at chosen indices rather than the whole list. Index 1307 is the last of the 1308
    // parameters, so both ends of the list and the boundaries between sounds are covered.
    const Expected table[] = {
        { 0,    1475750774, "S01 Osc/Noise",               0,    1,     0.5,   false },
        { 1,    582635948,  "S01 Pitch",                   0,    127,   60,    false },
        { 11,   194114310,  "S01 Metal Dispersion Bypass", 0,    1,     1,     true },
        { 92,   145310013,  "S01 Filter Res",              0.1,  10,    0.71,  false },   // the framework snaps 0.707
        { 100,  1054859508, "S01 Output",                  1,    12,    1,     true },
        { 101,  1956271302, "S01 Choke",                   0,    2,     0,     true },
        { 109,  1826283063, "S02 Osc/Noise",               0,    1,     0.5,   false },
        { 484,  1853291036, "S05 Metal Comb Frequency 7",  10,   18000, 2460,  false },
        { 507,  866098544,  "S05 Metal Bank 1 Pan",        -1,   1,     -0.5,  false },
        { 1307, 1942957978, "S12 Vel->Attack",             -1,   1,     0,     false },
    };

    TestHost host;
    auto instance = createInstance (host);
    const auto infos = allParameterInfos (*instance);
    ASSERT_EQ (infos.size(), 1308u);

    for (const auto& e : table)
    {
        SCOPED_TRACE (e.name);
        const auto& info = infos[e.index];
        EXPECT_EQ (info.id, e.id);
        EXPECT_STREQ (info.name, e.name);
        EXPECT_NEAR (info.minValue, e.min, 1.0e-6);
        EXPECT_NEAR (info.maxValue, e.max, 1.0e-6);
        EXPECT_NEAR (info.defaultValue, e.def, 1.0e-5);
        EXPECT_EQ ((info.flags & clapabi::paramIsStepped) != 0, e.stepped);
    }

    std::set<clapabi::Id> ids;

    // Rules every parameter must keep: a valid id, the automatable flag, and a default inside its
    // own range.
    for (const auto& info : infos)
    {
        EXPECT_NE (info.id, clapabi::invalidId);
        EXPECT_NE (info.flags & clapabi::paramIsAutomatable, 0u) << info.name;
        EXPECT_LE (info.minValue, info.defaultValue) << info.name;
        EXPECT_LE (info.defaultValue, info.maxValue) << info.name;
        ids.insert (info.id);
    }

    // Equal sizes mean no two parameters share an id.
    EXPECT_EQ (ids.size(), infos.size());
}

TEST_F (ClapParamsTest, TextGoesThroughTheParameter)
{
    TestHost host;
    auto instance = createInstance (host);
    const auto& params = instance->extension<clapabi::PluginParams> (clapabi::extParams);
    const auto* plugin = &instance->plugin();

    struct Case { clapabi::Id id; double value; const char* text; };
    // Each case converts value to text and the text back to the value. A two-state parameter reads
    // as On or Off, and an output bus reads as its plain number.
    const Case cases[] = {
        { s01OutputBus, 5.0, "5" },
        { s01MetalDispBypass, 1.0, "On" },
        { s01MetalDispBypass, 0.0, "Off" },
        { s03FilterRes, 0.71, "0.71" },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.text);
        char text[64] {};
        ASSERT_TRUE (params.valueToText (plugin, c.id, c.value, text, sizeof (text)));
        EXPECT_STREQ (text, c.text);

        double value = -100.0;
        ASSERT_TRUE (params.textToValue (plugin, c.id, c.text, &value));
        EXPECT_NEAR (value, c.value, 1.0e-6);
    }

    char text[64] {};
    // An invalid id must make valueToText report failure.
    EXPECT_FALSE (params.valueToText (plugin, clapabi::invalidId, 0.0, text, sizeof (text)));
}

TEST_F (ClapParamsTest, FlushAppliesHostValuesThroughTheParameterWithoutEchoingThem)
{
    TestHost host;
    auto instance = createInstance (host);
    const auto& params = instance->extension<clapabi::PluginParams> (clapabi::extParams);

    struct Case { clapabi::Id id; double sent, expected; };
    // The cases run in order on one instance. The NaN case expects 127 only because the case
    // before it left s05's pitch clamped at 127, so a NaN must leave the value untouched.
    const Case cases[] = {
        { s03OscPitch, 64.5, 64.5 },            // continuous
        { s03FilterRes, 0.7071, 0.71 },         // snapped to its 0.01 step
        { s05OscPitch, 300.0, 127.0 },          // clamped to its range
        { s05OscPitch, std::nan (""), 127.0 },  // ignored
        { s03OutputBus, 12.0, 12.0 },
    };

    for (const auto& c : cases)
    {
        InputEventList in;
        OutputEventList out;
        in.paramValue (0, c.id, c.sent);
        params.flush (&instance->plugin(), in.table(), out.table());

        EXPECT_NEAR (valueOf (*instance, c.id), c.expected, 1.0e-4) << c.sent;
        // A value set by the host is never echoed back as an output event.
        EXPECT_TRUE (out.all().empty());
    }

    // Host-set values here never lead the plug-in to ask the host for a flush.
    EXPECT_EQ (host.flushRequests, 0);
}

//==============================================================================
// A processor of our own, made as the plug-in makes its own, holds the same
// parameters with the same values and tells what each reads as.
class ClapParamTextTest : public ClapPluginTest
{
protected:
    juce::ScopedJuceInitialiser_GUI framework;
    // Built by the same factory function, so its parameters line up index by index with the
    // plug-in's. Each iteration asserts this by comparing names.
    std::unique_ptr<juce::AudioProcessor> reference { createPluginFilter() };
};

// Every value, from the plug-in or the host, reads as the VST3 reads it: the
// parameter's own text for its normalised value (the framework's VST3 wrapper
// gives getText (value, 128)); the text reads back as the value the parameter
// plays, within its step.
TEST_F (ClapParamTextTest, EveryParameterReadsAsTheVst3ReadsItAndBack)
{
    TestHost host;
    auto instance = createInstance (host);
    const auto& params = instance->extension<clapabi::PluginParams> (clapabi::extParams);
    const auto* plugin = &instance->plugin();
    const auto infos = allParameterInfos (*instance);
    ASSERT_EQ (infos.size(), (std::size_t) reference->getParameters().size());

    struct Value
    {
        const char* what;
        double plain;        // as the CLAP host has it
        float normalised;    // as the VST3 host has it
    };

    for (std::size_t i = 0; i < infos.size(); ++i)
    {
        const auto& info = infos[i];
        const auto& own = dynamic_cast<const juce::RangedAudioParameter&> (*reference->getParameters()[(int) i]);
        ASSERT_EQ (own.getName (100), info.name);
        const auto& range = own.getNormalisableRange();

        // Out-of-range plain values pair with normalised 0 and 1, since the VST3 side can only
        // express the clamped ends.
        std::vector<Value> values {
            { "the default", info.defaultValue, own.getDefaultValue() },
            { "the value now", valueOf (*instance, info.id), own.getValue() },
            { "below the range", info.minValue - 1000.0, 0.0f },
            { "above the range", info.maxValue + 1000.0, 1.0f },
        };

        // Positions are turned into plain values through the parameter's own range. This covers
        // both ends, the middle and fractions that fall between steps.
        for (const auto position : { 0.0f, 0.013f, 0.25f, 0.37f, 0.5f, 0.618034f, 0.83f, 0.999f, 1.0f })
            values.push_back ({ "a position", range.convertFrom0to1 (position), position });

        for (const auto& v : values)
        {
            SCOPED_TRACE (std::string (info.name) + ", " + v.what + " " + std::to_string (v.plain));
            char text[256] {};
            ASSERT_TRUE (params.valueToText (plugin, info.id, v.plain, text, sizeof (text)));
            // The CLAP text must equal what the parameter itself gives for the matching normalised
            // value.
            EXPECT_EQ (juce::String::fromUTF8 (text), own.getText (v.normalised, 128));

            // The plain value the normalised one actually plays. For an out-of-range input this is
            // the clamped end.
            const auto plays = (double) own.convertFrom0to1 (v.normalised);
            // Stepped ranges allow half an interval, for example 0.005 for a 0.01 step. Continuous
            // ranges allow one part in a million of the value with a floor of 1e-6, for example
            // 0.00246 at 2460.
            const auto step = range.interval > 0.0f ? range.interval / 2.0 : 1.0e-6 * std::max (1.0, std::abs (plays));
            double back = std::nan ("");
            ASSERT_TRUE (params.textToValue (plugin, info.id, text, &back));
            EXPECT_NEAR (back, plays, step);
        }
    }
}

//==============================================================================
class ClapProcessTest : public ClapPluginTest
{
protected:
    // Each test starts with an instance that is already active.
    void SetUp() override { start(); }

    // A fresh instance, active at 48 kHz, and a host that has processed nothing yet.
    void start()
    {
        // The runner was built on the old instance's plug-in, so it is dropped before that
        // instance is replaced. The host is a member that is not recreated, so its counters carry
        // over between start calls.
        runner.reset();
        instance = createInstance (host);
        ASSERT_TRUE (instance->activate (sampleRate, blockSize));
        runner = std::make_unique<ProcessRunner> (instance->plugin(), blockSize);
    }

    // Peak of one output port (both channels) over a sample range.
    float portPeak (std::uint32_t port, long from, long to) const
    {
        // rendered holds two channels per port, so port p sits at indices 2p and 2p+1; port 3 is
        // channels 6 and 7.
        return std::max (testsupport::peakIn (runner->rendered[port * 2], from, to),
                         testsupport::peakIn (runner->rendered[port * 2 + 1], from, to));
    }

    TestHost host;
    std::unique_ptr<PluginInstance> instance;
    std::unique_ptr<ProcessRunner> runner;
};

TEST_F (ClapProcessTest, ANoteOnSoundsOnItsOutputFromItsOffsetAndNotBefore)
{
    // The snare (note 38) on the output its parameter names, sent in either dialect.
    for (const bool asMidi : { false, true })
    {
        SCOPED_TRACE (asMidi ? "MIDI" : "CLAP note");
        start();
        // The output-bus parameter counts from 1, so a value of 1 means port index 0.
        const auto snarePort = (std::uint32_t) valueOf (*instance, s03OutputBus) - 1;

        // Status 0x90 is a note-on on the first channel. The CLAP note's velocity 100/127 matches
        // the MIDI velocity 100, so both dialects carry the same hit.
        if (asMidi)
            runner->in.midi (64, 0x90, 38, 100);
        else
            runner->in.noteOn (64, 38, 100.0 / 127.0);

        // Four blocks give 2048 samples, enough for the onset window checked below.
        for (int block = 0; block < 4; ++block)
            ASSERT_EQ (runner->process (blockSize), clapabi::processContinue);

        // Silence before the event's offset of 64, then audible output within 1024 samples of it.
        EXPECT_EQ (portPeak (snarePort, 0, 64), 0.0f);
        EXPECT_GT (portPeak (snarePort, 64, 64 + 1024), 1.0e-3f);

        // Every other port must stay silent across all four blocks.
        for (std::uint32_t port = 0; port < ProcessRunner::numPorts; ++port)
        {
            if (port != snarePort)
            {
                EXPECT_EQ (portPeak (port, 0, 4 * blockSize), 0.0f) << "port " << port;
            }
        }
    }
}

TEST_F (ClapProcessTest, AParameterEventMovesTheSoundToAnotherOutput)
{
    const auto oldPort = (std::uint32_t) valueOf (*instance, s03OutputBus) - 1;
    // The next port, wrapping around, so index 11 becomes index 0.
    const auto newPort = (oldPort + 1) % ProcessRunner::numPorts;
    // The parameter event at time 0 comes before the note at 64, so the note already plays on the
    // new port. The value adds 1 back to return to the 1-based numbering.
    runner->in.paramValue (0, s03OutputBus, newPort + 1.0);
    runner->in.noteOn (64, 38, 1.0);

    for (int block = 0; block < 4; ++block)
        runner->process (blockSize);

    EXPECT_NEAR (valueOf (*instance, s03OutputBus), newPort + 1.0, 1.0e-9);
    EXPECT_EQ (portPeak (newPort, 0, 64), 0.0f);
    EXPECT_GT (portPeak (newPort, 64, 64 + 1024), 1.0e-3f);
    // Nothing reaches the old port, not even a partial hit from before the switch.
    EXPECT_EQ (portPeak (oldPort, 0, 4 * blockSize), 0.0f);
}

TEST_F (ClapProcessTest, EveryOutputSampleIsWrittenAndParameterChangesAreNotEchoed)
{
    runner->in.paramValue (0, s03OscPitch, 70.0);
    runner->process (blockSize);

    // A bounded peak on every channel, the silent ports included, over the block just processed.
    for (const auto& channel : runner->rendered)
        ASSERT_LT (testsupport::peakIn (channel, 0, blockSize), 100.0f);

    // A host parameter event in process is not echoed back either.
    EXPECT_TRUE (runner->out.all().empty());
}

TEST_F (ClapProcessTest, TheHostsMidiLeavesOnTheMidiOutputAtItsOffsets)
{
    // The CLAP note-on with velocity 1.0 must leave as a MIDI note-on with velocity 127 at the
    // same offset. The controller change passes through unchanged.
    runner->in.noteOn (64, 40, 1.0);
    runner->in.midi (100, 0xb0, 7, 90);
    runner->process (blockSize);

    const auto midi = runner->out.midi();
    // Exactly two messages, in time order.
    ASSERT_EQ (midi.size(), 2u);
    EXPECT_EQ (midi[0].time, 64u);
    EXPECT_EQ (midi[0].status, 0x90);
    EXPECT_EQ (midi[0].data1, 40);
    EXPECT_EQ (midi[0].data2, 127);
    EXPECT_EQ (midi[1].time, 100u);
    EXPECT_EQ (midi[1].status, 0xb0);
    EXPECT_EQ (midi[1].data1, 7);
    EXPECT_EQ (midi[1].data2, 90);
}

TEST_F (ClapProcessTest, RemoteControlNotesDoNotLeaveTheMidiOutput)
{
    // Both the note-on and the note-off of note 60 are consumed. Only note 40, which is not a
    // remote-control note, leaves.
    runner->in.midi (10, 0x90, 60, 100);   // toggles row 1's mute
    runner->in.midi (20, 0x80, 60, 0);
    runner->in.midi (30, 0x90, 40, 100);
    runner->process (blockSize);

    const auto midi = runner->out.midi();
    ASSERT_EQ (midi.size(), 1u);
    EXPECT_EQ (midi[0].time, 30u);
    EXPECT_EQ (midi[0].data1, 40);
}

// A host that sets a two-state parameter to a fraction hears back the side
// it took, once, a moment later: it must know the value that plays. Its own
// set is no edit of the project; a user's edit after it (a remote-control
// note) still is.
TEST_F (ClapProcessTest, AHostsFractionComesBackAsTheSideTakenAndIsNoEdit)
{
    // Two cases go through flush and one through process. Each sends a fraction to the two-state
    // parameter and names the side it must land on.
    const struct
    {
        const char* how;
        double sent, taken;
        bool inProcess;
    } cases[] = {
        { "flush, above the middle", 0.871, 1.0, false },
        { "flush, below the middle", 0.129, 0.0, false },
        { "process", 0.3, 0.0, true },
    };

    // Collects the parameter value events from the runner's output and fails if any gesture-begin
    // appears, since a host-caused correction must not look like a user gesture.
    const auto parameterEvents = [this]
    {
        std::vector<const clapabi::ParamValueEvent*> events;

        for (const auto* header : runner->out.all())
        {
            EXPECT_NE (header->type, clapabi::eventParamGestureBegin);

            if (header->type == clapabi::eventParamValue)
                events.push_back (reinterpret_cast<const clapabi::ParamValueEvent*> (header));
        }

        return events;
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.how);
        start();
        const auto* plugin = &instance->plugin();
        // Snapshots taken per case because the host, and so its counters, persists across start.
        const auto dirtyBefore = host.stateMarkedDirty;
        const int flushesBefore = host.flushRequests;

        if (c.inProcess)
        {
            runner->in.paramValue (0, s01MetalDispBypass, c.sent);
            runner->process (blockSize);
            EXPECT_TRUE (parameterEvents().empty());
        }
        else
        {
            InputEventList in;
            OutputEventList out;
            in.paramValue (0, s01MetalDispBypass, c.sent);
            instance->extension<clapabi::PluginParams> (clapabi::extParams).flush (plugin, in.table(), out.table());
            EXPECT_TRUE (out.all().empty());
        }

        // The value has already landed on its side when read at once. For example, 0.871 becomes
        // 1.0 and 0.129 becomes 0.0.
        EXPECT_EQ (valueOf (*instance, s01MetalDispBypass), c.taken) << "at once";

        // The correction reaches the host only after the plug-in asks for a flush from the main
        // loop. The wait is capped at five seconds.
        ASSERT_TRUE (host.runMainLoopUntil (*plugin, [&] { return host.flushRequests > flushesBefore; }, std::chrono::seconds (5)));
        // The next process call must carry exactly one value event holding the side taken.
        runner->process (blockSize);
        const auto correction = parameterEvents();
        ASSERT_EQ (correction.size(), 1u);
        EXPECT_EQ (correction[0]->paramId, s01MetalDispBypass);
        EXPECT_EQ (correction[0]->value, c.taken);

        // Running the main loop again and processing again must produce no repeat.
        host.runMainLoop (*plugin, std::chrono::milliseconds (300));
        runner->process (blockSize);
        EXPECT_TRUE (parameterEvents().empty()) << "told once";
        EXPECT_EQ (host.stateMarkedDirty, dirtyBefore) << "the host's own set is no edit";

        // A remote-control note is a user's edit, so unlike the host's set it must eventually mark
        // the state dirty.
        runner->in.midi (0, 0x90, 60, 100);   // mutes row 1
        runner->process (blockSize);
        EXPECT_TRUE (host.runMainLoopUntil (*plugin, [&] { return host.stateMarkedDirty > dirtyBefore; }, std::chrono::seconds (5)));
    }
}

TEST_F (ClapProcessTest, RefusesABlockLongerThanItWasActivatedFor)
{
    // A runner whose blocks are twice the activation size. Processing such a block must be refused
    // with an error.
    ProcessRunner longBlocks (instance->plugin(), 2 * blockSize);
    EXPECT_EQ (longBlocks.process (2 * blockSize), clapabi::processError);
}

//==============================================================================
class ClapStateTest : public ClapPluginTest
{
protected:
    juce::ScopedJuceInitialiser_GUI framework;
};

TEST_F (ClapStateTest, SavesAndLoadsExactlyTheProcessorsStateBlock)
{
    // A processor of our own, made as the plug-in makes its own, tells what
    // the block must be.
    std::unique_ptr<juce::AudioProcessor> reference (createPluginFilter());
    juce::MemoryBlock fresh;
    // The state bytes of an untouched processor, which the plug-in's first save must match
    // exactly.
    reference->getStateInformation (fresh);

    TestHost host;
    auto instance = createInstance (host);
    std::vector<std::uint8_t> saved;
    // Saving in 5-byte pieces checks that the stream writes are reassembled byte for byte.
    ASSERT_TRUE (ChunkedStreams::save (instance->plugin(), saved, 5));
    EXPECT_EQ (saved, std::vector<std::uint8_t> (fresh.begin(), fresh.end()));

    // A state with sound 5 tuned up, loaded in 7-byte pieces.
    for (auto* parameter : reference->getParameters())
        if (auto* ranged = dynamic_cast<juce::RangedAudioParameter*> (parameter); ranged->getParameterID() == "s05_oscPitch")
            ranged->setValueNotifyingHost (ranged->convertTo0to1 (72.0f));

    juce::MemoryBlock tuned;
    reference->getStateInformation (tuned);
    const std::vector<std::uint8_t> tunedBytes (tuned.begin(), tuned.end());

    // Loading in 7-byte pieces, a size that does not divide the block, checks reads that span
    // piece boundaries.
    ASSERT_TRUE (ChunkedStreams::load (instance->plugin(), tunedBytes, 7));
    EXPECT_NEAR (valueOf (*instance, s05OscPitch), 72.0, 1.0e-4);
    // A load produces exactly one rescan, of values only, and no flush request.
    EXPECT_EQ (host.rescans, std::vector<std::uint32_t> { clapabi::paramRescanValues });
    EXPECT_EQ (host.flushRequests, 0);

    // A save in one large piece gives back exactly the bytes that were loaded.
    ASSERT_TRUE (ChunkedStreams::save (instance->plugin(), saved, 1 << 20));
    EXPECT_EQ (saved, tunedBytes);
}

// Values go in as a host's events, in the parameters' own units.
TEST_F (ClapStateTest, EveryParameterComesBackFromRandomValuesInRandomOrder)
{
    TestHost host;
    auto instance = createInstance (host);
    const auto& params = instance->extension<clapabi::PluginParams> (clapabi::extParams);
    const auto infos = allParameterInfos (*instance);

    testsupport::HostedParameters hosted;
    hosted.count = (int) infos.size();
    // Maps a 0..1 fraction linearly onto the parameter's plain range and applies it with flush.
    // For a range of 10 to 18000, 0.5 sends 9005.
    hosted.set = [&] (int i, float v)
    {
        const auto& info = infos[(size_t) i];
        InputEventList in;
        OutputEventList out;
        in.paramValue (0, info.id, info.minValue + v * (info.maxValue - info.minValue));
        params.flush (&instance->plugin(), in.table(), out.table());
    };
    // The reverse mapping, so values round-trip as fractions of the range.
    hosted.get = [&] (int i)
    {
        const auto& info = infos[(size_t) i];
        return (float) ((valueOf (*instance, info.id) - info.minValue) / (info.maxValue - info.minValue));
    };
    hosted.isTwoState = [&] (int i)
    {
        const auto& info = infos[(size_t) i];
        // Two-state means stepped with a range of exactly 0 to 1.
        return (info.flags & clapabi::paramIsStepped) != 0 && info.minValue == 0.0 && info.maxValue == 1.0;
    };
    hosted.save = [&]
    {
        std::vector<std::uint8_t> bytes;
        EXPECT_TRUE (ChunkedStreams::save (instance->plugin(), bytes, 1 << 20));
        return juce::MemoryBlock (bytes.data(), bytes.size());
    };
    hosted.restore = [&] (const juce::MemoryBlock& block)
    {
        const auto* bytes = static_cast<const std::uint8_t*> (block.getData());
        EXPECT_TRUE (ChunkedStreams::load (instance->plugin(), { bytes, bytes + block.getSize() }, 1 << 20));
    };

    testsupport::expectStateRestoresRandomParameterValues (hosted, true);
}

// A project saved with unsaved kit edits, and opened again: the reopened
// plug-in still counts the kit (and the edited sound) as modified, and says
// nothing of it to the host.
TEST_F (ClapStateTest, AProjectWithUnsavedKitEditsReopensWithThemUnsaved)
{
    // Reads the kitModified and soundsModified attributes of the PresetSession element in a saved
    // block, or gives "(none)" when the block or the element is missing.
    const auto sessionIn = [] (const std::vector<std::uint8_t>& bytes)
    {
        const auto xml = juce::AudioProcessor::getXmlFromBinary (bytes.data(), (int) bytes.size());
        const auto* session = xml != nullptr ? xml->getChildByName ("PresetSession") : nullptr;
        return session != nullptr ? session->getStringAttribute ("kitModified") + " " + session->getStringAttribute ("soundsModified")
                                  : juce::String ("(none)");
    };

    TestHost host;
    auto instance = createInstance (host);
    std::vector<std::uint8_t> saved;
    ASSERT_TRUE (ChunkedStreams::save (instance->plugin(), saved, 1 << 20));
    // One character per sound in the second field, all 0 for a fresh instance.
    EXPECT_EQ (sessionIn (saved), "0 000000000000");

    // Sound 5 tuned through the host, as an edit of the kit.
    InputEventList in;
    OutputEventList out;
    in.paramValue (0, s05OscPitch, 72.0);
    instance->extension<clapabi::PluginParams> (clapabi::extParams).flush (&instance->plugin(), in.table(), out.table());
    ASSERT_TRUE (ChunkedStreams::save (instance->plugin(), saved, 1 << 20));
    // Tuning sound 5 sets the kit flag and the fifth sound's character.
    EXPECT_EQ (sessionIn (saved), "1 000010000000");

    TestHost reopenedHost;
    auto reopened = createInstance (reopenedHost);
    ASSERT_TRUE (ChunkedStreams::load (reopened->plugin(), saved, 1 << 20));
    // Gives any delayed dirty notice time to reach the host before the check.
    reopenedHost.runMainLoop (reopened->plugin(), std::chrono::milliseconds (300));
    EXPECT_EQ (reopenedHost.stateMarkedDirty, 0) << "a restore is no change to save";

    std::vector<std::uint8_t> again;
    ASSERT_TRUE (ChunkedStreams::save (reopened->plugin(), again, 1 << 20));
    EXPECT_EQ (sessionIn (again), "1 000010000000");
    // The reopened plug-in must save byte for byte what it loaded.
    EXPECT_EQ (again, saved);
}

//==============================================================================
class ClapSequencerTest : public ClapPluginTest {};

// Row 0 (note 36) plays steps 0 and 4 of pattern 0 at 1/16: ticks 0 and 24,
// each note one tick (1/24 quarter note) long.
TEST_F (ClapSequencerTest, ItsNotesLeaveOnTheMidiOutputLockedToTheHostsTransport)
{
    // A state holding only a sequencer with a single pattern and row.
    juce::XmlElement state ("Parameters");
    auto* sequencer = state.createNewChildElement ("Sequencer");
    sequencer->setAttribute ("bpm", 120.0);
    auto* pattern = sequencer->createNewChildElement ("Pattern");
    pattern->setAttribute ("index", 0);
    auto* row = pattern->createNewChildElement ("Row");
    row->setAttribute ("index", 0);
    // 48 steps, with hits at steps 0 and 4 only.
    row->setAttribute ("steps", juce::String ("10001") + juce::String::repeatedString ("0", 43));
    row->setAttribute ("resolution", 2);

    juce::MemoryBlock block;
    juce::AudioProcessor::copyXmlToBinary (state, block);
    const std::vector<std::uint8_t> bytes (block.begin(), block.end());

    for (const double bpm : { 120.0, 96.0 })
    {
        SCOPED_TRACE (bpm);
        TestHost host;
        auto instance = createInstance (host);
        // The whole block is loaded in one piece, before activation.
        ASSERT_TRUE (ChunkedStreams::load (instance->plugin(), bytes, bytes.size()));
        ASSERT_TRUE (instance->activate (sampleRate, blockSize));

        ProcessRunner runner (instance->plugin(), blockSize);
        runner.playTransport (0.0, bpm, sampleRate);
        // Sent at time 0 so the sequencer runs from the transport's start.
        runner.in.noteOn (0, 52, 1.0);   // the sequencer's play switch

        // Seventy blocks give 35840 samples, which covers tick 25 at either tempo.
        for (int b = 0; b < 70; ++b)
            runner.process (blockSize);

        // 48000 × 60 / bpm / 24 gives 1000 samples per tick at 120 bpm and 1250 at 96 bpm. The
        // ticks follow the host's tempo, not the 120 stored in the state.
        const auto samplesPerTick = (std::uint32_t) std::lround (sampleRate * 60.0 / bpm / 24.0);
        std::vector<std::uint32_t> onTimes, offTimes;

        // Every message must be for note 36. A note-on with velocity 0 counts as an off.
        for (const auto& m : runner.midiSent)
        {
            ASSERT_EQ (m.data1, 36) << "at " << m.time;
            ((m.status & 0xf0) == 0x90 && m.data2 > 0 ? onTimes : offTimes).push_back (m.time);
        }

        // Ons at ticks 0 and 24, offs one tick later at ticks 1 and 25. At 120 bpm that is 0 and
        // 24000 on, 1000 and 25000 off.
        EXPECT_EQ (onTimes, (std::vector<std::uint32_t> { 0, 24 * samplesPerTick }));
        EXPECT_EQ (offTimes, (std::vector<std::uint32_t> { samplesPerTick, 25 * samplesPerTick }));
    }
}

/*
 * Checks that host MIDI on certain notes drives the sequencer instead of reaching the MIDI output.
 * Each table case gets a fresh processor that is reset to a known state and may run a setup step.
 * It then sends its events at sample 10 of one 512-sample block. The raw bytes that come out at
 * sample 10 are compared with either the input (kept) or nothing (consumed), and then the
 * processor's state is checked. Two further tests show that notes entered through keyboardState
 * never act as remote control, and that host events outside the block are moved to its first and
 * last samples.
 */
#include "ProcessorHarness.h"

#include <gtest/gtest.h>

using namespace processortest;

namespace
{
using Processor = ThwomperV2AudioProcessor;

// One table row. before runs after the reset and after the runner has prepared the processor, but
// before the block. This lets a case start with the transport running. By default it does nothing.
struct RemoteCase
{
    const char* what;
    std::vector<juce::MidiMessage> events;   // sent at sample 10 of one block
    // true: the output at sample 10 must equal events byte for byte. false: nothing at sample 10
    // may come out.
    bool kept;                               // in the MIDI output, or consumed
    std::function<void (Processor&)> expectEffect;
    std::function<void (Processor&)> before = [] (Processor&) {};
};

// Channel defaults to 1. The velocity is cast to a byte, so callers pass 0 to 127.
juce::MidiMessage on (int note, int velocity, int channel = 1)
{
    return juce::MidiMessage::noteOn (channel, note, (juce::uint8) velocity);
}

// Checks exactly the state resetToKnownState leaves: pattern 0, no queued pattern (-1), stopped,
// and every row unmuted and unsoloed. Consumed events with no effect use it, and so do
// passed-through events.
void nothingChanged (Processor& p)
{
    EXPECT_EQ (p.currentPattern.load(), 0);
    EXPECT_EQ (p.queuedPattern.load(), -1);
    EXPECT_FALSE (p.playing.load());

    for (int r = 0; r < numSequencerRows; ++r)
    {
        EXPECT_FALSE (p.rowMuted[(size_t) r].load()) << r;
        EXPECT_FALSE (p.rowSoloed[(size_t) r].load()) << r;
    }
}

// Built once, on the first call. By the cases, notes 49 to 51 select patterns 1 to 3 (queued while
// playing), 52 toggles the transport, 60 to 71 mute rows 0 to 11 and 72 to 83 solo them, and notes
// 36 and up play sounds and pass. Any event whose first data byte hits a remote note is consumed.
// For example, pitchWheel (1, 70 + 64 * 128) packs 8262: the low seven bits give first byte 70 and
// the high seven give 64. Controller 64 is consumed, volume controller 7 passes, and 53, 59 and 84
// are not remote notes.
const std::vector<RemoteCase>& remoteCases()
{
    static const std::vector<RemoteCase> cases {
        { "note-on 50 selects pattern 2", { on (50, 100) }, false, [] (Processor& p) { EXPECT_EQ (p.currentPattern.load(), 2); } },
        { "note-on 51 on channel 10 selects pattern 3", { on (51, 1, 10) }, false, [] (Processor& p) { EXPECT_EQ (p.currentPattern.load(), 3); } },
        { "note-on 49 while playing queues pattern 1", { on (49, 100) }, false,
          [] (Processor& p) { EXPECT_EQ (p.currentPattern.load(), 0); EXPECT_EQ (p.queuedPattern.load(), 1); },
          [] (Processor& p) { p.setPlaying (true); } },
        { "note-on 50 with velocity 0 does nothing", { on (50, 0) }, false, nothingChanged },
        { "note-off 62 leaves the row mute alone", { juce::MidiMessage::noteOff (1, 62, (juce::uint8) 64) }, false, nothingChanged },
        { "sustain controller (64) is consumed", { juce::MidiMessage::controllerEvent (1, 64, 127) }, false, nothingChanged },
        { "program change 60 is consumed", { juce::MidiMessage::programChange (1, 60) }, false, nothingChanged },
        { "aftertouch on note 72 does not solo", { juce::MidiMessage::aftertouchChange (1, 72, 90) }, false, nothingChanged },
        { "pitch bend with first data byte 70 is consumed", { juce::MidiMessage::pitchWheel (1, 70 + 64 * 128) }, false, nothingChanged },
        { "volume controller (7) passes", { juce::MidiMessage::controllerEvent (1, 7, 100) }, true, nothingChanged },
        { "pitch bend with first data byte 0 passes", { juce::MidiMessage::pitchWheel (1, 64 * 128) }, true, nothingChanged },
        { "note-on 52 starts the transport", { on (52, 100) }, false, [] (Processor& p) { EXPECT_TRUE (p.playing.load()); } },
        { "note-on 52 stops a running transport", { on (52, 100) }, false, [] (Processor& p) { EXPECT_FALSE (p.playing.load()); },
          [] (Processor& p) { p.setPlaying (true); } },
        { "note-on 52 twice starts and stops", { on (52, 100), on (52, 100) }, false, [] (Processor& p) { EXPECT_FALSE (p.playing.load()); } },
        { "note-on 60 mutes row 0", { on (60, 100) }, false,
          [] (Processor& p) { EXPECT_TRUE (p.rowMuted[0].load()); EXPECT_FALSE (p.rowSoloed[0].load()); } },
        { "note-on 60 twice unmutes row 0 again", { on (60, 100), on (60, 100) }, false, nothingChanged },
        { "note-on 71 mutes row 11", { on (71, 100) }, false, [] (Processor& p) { EXPECT_TRUE (p.rowMuted[11].load()); } },
        { "note-on 72 solos row 0", { on (72, 100) }, false,
          [] (Processor& p) { EXPECT_TRUE (p.rowSoloed[0].load()); EXPECT_FALSE (p.rowMuted[0].load()); } },
        { "note-on 83 solos row 11", { on (83, 100) }, false, [] (Processor& p) { EXPECT_TRUE (p.rowSoloed[11].load()); } },
        { "note-on 36 plays sound 0", { on (36, 100) }, true,
          [] (Processor& p) { EXPECT_TRUE (p.sounds[0].isPlaying()); } },
        { "note-on 40 with velocity 0 passes without a hit", { on (40, 0) }, true,
          [] (Processor& p) { EXPECT_FALSE (p.sounds[4].isPlaying()); } },
        { "notes 53, 59 and 84 are no remote control", { on (53, 100), on (59, 100), on (84, 100) }, true, nothingChanged },
        { "a single-byte timing clock passes", { juce::MidiMessage (0xf8) }, true, nothingChanged },
        { "system exclusive starting with 0x41 passes", { juce::MidiMessage::createSysExMessage (std::vector<juce::uint8> { 0x41, 0x10, 0x42 }.data(), 3) },
          true, nothingChanged },
    };

    return cases;
}

// Events are compared by raw bytes rather than as message objects. Callers have already filtered
// positions, so only the bytes matter.
std::vector<std::vector<juce::uint8>> bytesOf (const std::vector<TimedMidi>& events)
{
    std::vector<std::vector<juce::uint8>> bytes;

    for (const auto& event : events)
        bytes.emplace_back (event.message.getRawData(), event.message.getRawData() + event.message.getRawDataSize());

    return bytes;
}
} // namespace

TEST (MidiRemoteControl, ActsOnNoteOnsAndConsumesEveryEventOnItsNotes)
{
    for (const auto& remote : remoteCases())
    {
        SCOPED_TRACE (remote.what);
        // A fresh processor per case, so a transport or mute left by one case cannot leak into the
        // next.
        Processor processor;
        resetToKnownState (processor);
        BlockRunner runner (processor);
        remote.before (processor);

        std::vector<MidiIn> events;

        for (const auto& message : remote.events)
            events.push_back ({ 10, message });

        // samplesProcessed starts at 0, so absolute output positions equal offsets in this block.
        runner.process (512, events);

        std::vector<TimedMidi> expected;

        if (remote.kept)
            for (const auto& message : remote.events)
                expected.push_back ({ 10, message });

        // Only position 10 is compared. Anything the processor emits at other samples is ignored.
        std::vector<TimedMidi> hostEvents;

        for (const auto& event : runner.midiOut)
            if (event.position == 10)
                hostEvents.push_back (event);

        EXPECT_EQ (bytesOf (hostEvents), bytesOf (expected));
        // State is checked after the block, so cases that send note 52 or 60 twice see both
        // toggles applied.
        remote.expectEffect (processor);
    }
}

TEST (MidiRemoteControl, NotesFromThePadsNeverActAsRemoteControl)
{
    Processor processor;
    resetToKnownState (processor);
    BlockRunner runner (processor);

    // If these notes came from the host, they would start the transport and mute row 0. Through
    // keyboardState they must only play. Each must appear once in the output, with velocity 1.0f
    // becoming 127.
    processor.keyboardState.noteOn (1, 52, 1.0f);
    processor.keyboardState.noteOn (1, 60, 1.0f);
    runner.process (512);

    EXPECT_FALSE (processor.playing.load());
    EXPECT_FALSE (processor.rowMuted[0].load());
    ASSERT_EQ (noteOnPositions (runner.midiOut, 52).size(), 1u);
    ASSERT_EQ (noteOnPositions (runner.midiOut, 60).size(), 1u);
    EXPECT_EQ (runner.midiOut.front().message.getVelocity(), 127);
}

TEST (MidiRemoteControl, HostEventsOutsideTheBlockAreMovedToItsEdges)
{
    Processor processor;
    resetToKnownState (processor);
    BlockRunner runner (processor);

    // -5 lies before the block and 600 beyond its 512 samples. Both must be clamped: to 0 and to
    // 511.
    runner.process (512, { { -5, juce::MidiMessage::controllerEvent (1, 7, 1) }, { 600, on (36, 100) } });

    ASSERT_EQ (runner.midiOut.size(), 2u);
    EXPECT_EQ (runner.midiOut[0].position, 0);
    EXPECT_EQ (runner.midiOut[1].position, 511);

    // The hit plays from the last sample of the block, not beyond it.
    EXPECT_EQ (peakIn (runner.audio[0], 0, 511), 0.0f);
    // audio accumulates across blocks, so samples 512 to 1023 are this second block, where the
    // hit's sound must show above 0.01.
    runner.process (512);
    EXPECT_GT (peakIn (runner.audio[0], 512, 1024), 0.01f);
}

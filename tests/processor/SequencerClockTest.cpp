// The free-running clock: no play head, the internal tempo.

#include "ProcessorHarness.h"

#include <gtest/gtest.h>

using namespace processortest;

namespace
{
using Processor = ThwomperV2AudioProcessor;

// Row r of a pattern sends MIDI note 36 + r, which is how each test below finds a row's notes.
constexpr int firstRowNote = 36;

// Turns on every step of the row at full velocity, up to maxStepsPerBar. The row's resolution then
// decides which of those steps can fire.
void allStepsOn (Processor& processor, int pattern, int row)
{
    for (int s = 0; s < maxStepsPerBar; ++s)
        processor.setStep (pattern, row, s, true, 1.0f);
}

// Returns the sample positions tick × interval for firstTick, firstTick + tickStep, … below
// ticksBefore. For example, (1000, 1, 2, 6) gives 1000, 3000 and 5000.
std::vector<long> expectedTicks (long interval, int firstTick, int tickStep, int ticksBefore)
{
    std::vector<long> positions;

    for (int tick = firstTick; tick < ticksBefore; tick += tickStep)
        positions.push_back (tick * interval);

    return positions;
}
} // namespace

TEST (SequencerClock, SixteenthsAt44100And120BpmLastWholeSamplesPerTick)
{
    for (int blockSize : { 1, 64, 512, 1000 })
    {
        SCOPED_TRACE (blockSize);
        Processor processor;
        resetToKnownState (processor);
        processor.setStep (0, 0, 0, true, 1.0f);
        processor.setStep (0, 0, 4, true, 1.0f);
        BlockRunner runner (processor, 44100.0, 512);
        // Only the MIDI output is checked, so no audio is kept.
        runner.keepAudio = false;

        processor.setPlaying (true);
        // Runs two bars: 96 ticks × 919 samples = 88224 samples a bar.
        runner.processFor (2 * 88224, blockSize);

        // 24 ticks of 919 samples (918.75 rounded up) to step 4; a bar is 96 ticks.
        EXPECT_EQ (positionsBefore (noteOnPositions (runner.midiOut, firstRowNote), 2 * 88224),
                   (std::vector<long> { 0, 22056, 88224, 88224 + 22056 }));
        // Each note-off comes one tick (919 samples) after its note-on.
        EXPECT_EQ (positionsBefore (noteOffPositions (runner.midiOut, firstRowNote), 2 * 88224),
                   (std::vector<long> { 919, 22975, 88224 + 919, 88224 + 22975 }));
    }
}

TEST (SequencerClock, TicksFallOnTheSameSamplesWhateverTheBlockSize)
{
    struct Case
    {
        double sampleRate;
        float bpm;
        long tickInterval;
    };

    // tickInterval is sampleRate × 60 / (bpm × 24), rounded up to a whole sample. At 130 BPM and
    // 48 kHz, 923.08 becomes 924. At 40 BPM and 44.1 kHz, 2756.25 becomes 2757. At 90 BPM and 44.1
    // kHz, 1225 is exact and stays as it is.
    const Case cases[] = {
        { 44100.0, 120.0f, 919 },  { 48000.0, 120.0f, 1000 }, { 48000.0, 130.0f, 924 },
        { 44100.0, 90.0f, 1225 },  { 48000.0, 175.0f, 686 },  { 44100.0, 240.0f, 460 },
        { 44100.0, 40.0f, 2757 },
        { 48000.0, 300.0f, 500 },   // runs at 240
        { 48000.0, 10.0f, 3000 },   // runs at 40
    };
    // 100 ticks, past the end of the first bar.
    const int ticks = 100;   // past the end of the first bar

    for (const auto& c : cases)
        for (int blockSize : { 1, 64, 512, 1000 })
        {
            SCOPED_TRACE (juce::String (c.sampleRate) + " Hz, " + juce::String (c.bpm) + " BPM, blocks of " + juce::String (blockSize));
            Processor processor;
            resetToKnownState (processor);
            processor.rowResolution[0] = 5;   // a step every two ticks
            allStepsOn (processor, 0, 0);
            processor.bpm = c.bpm;
            BlockRunner runner (processor, c.sampleRate, 512);
            runner.keepAudio = false;

            processor.setPlaying (true);
            // Runs exactly 100 ticks of samples in the given block size. The blocks of 1 and 1000
            // put the tick boundaries at very different places inside blocks.
            runner.processFor (ticks * c.tickInterval, blockSize);

            // Every note ends one tick after it starts, so the note-offs mark the odd ticks.
            ASSERT_EQ (positionsBefore (noteOnPositions (runner.midiOut, firstRowNote), ticks * c.tickInterval),
                       expectedTicks (c.tickInterval, 0, 2, ticks));
            ASSERT_EQ (positionsBefore (noteOffPositions (runner.midiOut, firstRowNote), ticks * c.tickInterval),
                       expectedTicks (c.tickInterval, 1, 2, ticks));
        }
}

TEST (SequencerClock, EachRowFiresAtItsOwnResolution)
{
    struct Case
    {
        int resolution, ticksPerStep;
    };

    // Out-of-range indices count as the nearest resolution.
    const Case cases[] = { { 0, 12 }, { 1, 8 }, { 2, 6 }, { 3, 4 }, { 4, 3 }, { 5, 2 }, { -3, 12 }, { 7, 2 } };

    Processor processor;
    resetToKnownState (processor);

    // Rows 0 to 7 each take one case's resolution and fire on notes 36 to 43.
    for (int row = 0; row < (int) std::size (cases); ++row)
    {
        processor.rowResolution[(size_t) row] = cases[row].resolution;
        allStepsOn (processor, 0, row);
    }

    // With the runner's default settings a tick is 1000 samples, as the expected positions assume.
    BlockRunner runner (processor);
    runner.keepAudio = false;
    processor.setPlaying (true);
    // 96000 samples is one full bar at 1000 samples a tick.
    runner.processFor (96000, 512);

    for (int row = 0; row < (int) std::size (cases); ++row)
        EXPECT_EQ (positionsBefore (noteOnPositions (runner.midiOut, firstRowNote + row), 96000),
                   expectedTicks (1000, 0, cases[row].ticksPerStep, 96))
            << "resolution " << cases[row].resolution;
}

TEST (SequencerClock, StepsBeyondARowsResolutionWaitUntilItAllowsThem)
{
    Processor processor;
    resetToKnownState (processor);
    processor.rowResolution[0] = 0;   // "1/8": steps 0..7
    processor.setStep (0, 0, 10, true, 1.0f);
    processor.rowResolution[1] = 1;   // "1/8T": step s at tick 8s
    processor.setStep (0, 1, 5, true, 1.0f);
    BlockRunner runner (processor);
    runner.keepAudio = false;

    processor.setPlaying (true);
    runner.processFor (96000, 1000);
    // Step 10 never fires while row 0 allows only steps 0 to 7.
    EXPECT_TRUE (noteOnPositions (runner.midiOut, firstRowNote).empty());
    // Row 1's step 5 fires at tick 5 × 8 = 40, which is 40000 samples.
    EXPECT_EQ (noteOnPositions (runner.midiOut, firstRowNote + 1), std::vector<long> { 40000 });

    processor.rowResolution[0] = 2;   // "1/16": step 10 at tick 60
    runner.processFor (96000, 1000);
    // After the resolution change, step 10 fires in the second bar at 96000 + 60 × 1000.
    EXPECT_EQ (noteOnPositions (runner.midiOut, firstRowNote), std::vector<long> { 96000 + 60000 });
}

TEST (SequencerClock, StepVelocitiesBecomeVelocityBytes)
{
    // Each velocity v is sent as v × 127, rounded and clamped to 1..127. For example, 0.5 → 63.5 →
    // 64, 0.25 → 31.75 → 32, 0.7 → 88.9 → 89, 0.0 → 1 and 1.5 → 127.
    const std::pair<float, int> cases[] = { { 1.0f, 127 }, { 0.5f, 64 }, { 0.01f, 1 }, { 0.25f, 32 },
                                            { 0.7f, 89 }, { 0.0f, 1 }, { 1.5f, 127 } };
    Processor processor;
    resetToKnownState (processor);

    for (int row = 0; row < (int) std::size (cases); ++row)
        processor.setStep (0, row, 0, true, cases[row].first);

    BlockRunner runner (processor);
    processor.setPlaying (true);
    runner.process (512);

    for (int row = 0; row < (int) std::size (cases); ++row)
    {
        SCOPED_TRACE (cases[row].first);
        const auto found = std::find_if (runner.midiOut.begin(), runner.midiOut.end(), [row] (const TimedMidi& e)
                                         { return e.message.isNoteOn() && e.message.getNoteNumber() == firstRowNote + row; });
        ASSERT_NE (found, runner.midiOut.end());
        // 0x90 is a note-on status byte on MIDI channel 1.
        EXPECT_EQ (found->message.getRawData()[0], 0x90) << "channel 1";
        EXPECT_EQ ((int) found->message.getRawData()[2], cases[row].second);
    }
}

TEST (SequencerClock, RemoteStartPlaysFromTheFirstSampleOfItsBlock)
{
    Processor processor;
    resetToKnownState (processor);
    processor.setStep (0, 0, 0, true, 1.0f);
    processor.setStep (0, 0, 1, true, 1.0f);
    BlockRunner runner (processor);
    runner.keepAudio = false;

    // A first block with the transport stopped, so nothing plays from it.
    runner.process (512);
    // An incoming note-on at offset 300 starts the sequencer. Step 0 plays at 512, the first
    // sample of that block, and note 52 is not passed through.
    runner.process (512, { { 300, juce::MidiMessage::noteOn (1, 52, (juce::uint8) 100) } });
    runner.processFor (6000, 512);

    // Step 1 follows 6000 samples after step 0, six ticks at 1000 samples a tick.
    EXPECT_EQ (noteOnPositions (runner.midiOut, firstRowNote), (std::vector<long> { 512, 512 + 6000 }));
    EXPECT_TRUE (noteOnPositions (runner.midiOut, 52).empty());
}

TEST (SequencerClock, StoppingEndsTheSoundingNotesAtTheNextBlock)
{
    Processor processor;
    resetToKnownState (processor);
    processor.setStep (0, 0, 0, true, 1.0f);
    processor.setStep (0, 3, 0, true, 1.0f);
    BlockRunner runner (processor);
    runner.keepAudio = false;

    processor.setPlaying (true);
    runner.process (512);
    // Stops after one block, while the notes started at 0 are still sounding.
    processor.setPlaying (false);
    runner.processFor (4096, 512);

    // Exactly two note-ons at 0 and two note-offs at 512, with nothing started after the stop.
    ASSERT_EQ (runner.midiOut.size(), 4u);

    for (int note : { firstRowNote, firstRowNote + 3 })
    {
        EXPECT_EQ (noteOnPositions (runner.midiOut, note), std::vector<long> { 0 });
        EXPECT_EQ (noteOffPositions (runner.midiOut, note), std::vector<long> { 512 });
    }
}

TEST (SequencerClock, RowMuteAndSoloChooseTheRowsThatFire)
{
    struct Case
    {
        const char* what;
        std::vector<int> muted, soloed, firing;
    };

    // Soloing limits firing to soloed rows, and muting a row removes it even when it is soloed.
    const Case cases[] = {
        { "none", {}, {}, { 0, 1, 2, 3 } },
        { "row 1 muted", { 1 }, {}, { 0, 2, 3 } },
        { "row 3 soloed", {}, { 3 }, { 3 } },
        { "row 3 soloed and muted", { 3 }, { 3 }, {} },
        { "rows 1 and 2 soloed, row 2 muted", { 2 }, { 1, 2 }, { 1 } },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        Processor processor;
        resetToKnownState (processor);

        for (int row = 0; row < 4; ++row)
            processor.setStep (0, row, 0, true, 1.0f);

        for (int row : c.muted)
            processor.rowMuted[(size_t) row] = true;

        for (int row : c.soloed)
            processor.rowSoloed[(size_t) row] = true;

        BlockRunner runner (processor);
        processor.setPlaying (true);
        runner.process (512);

        std::vector<int> firing;

        for (const auto& event : runner.midiOut)
            if (event.message.isNoteOn())
                firing.push_back (event.message.getNoteNumber() - firstRowNote);

        EXPECT_EQ (firing, c.firing);
        int expectedBits = 0;

        for (int row : c.firing)
            expectedBits |= 1 << row;

        // triggeredRows has one bit per fired row, for example 0b1101 for rows 0, 2 and 3.
        // exchange(0) reads the bits and clears them, so each case starts from a fresh processor.
        EXPECT_EQ (processor.triggeredRows.exchange (0), expectedBits);
    }
}

TEST (SequencerClock, PlayheadFollowsTheSixteenthsOfTheBar)
{
    Processor processor;
    resetToKnownState (processor);
    BlockRunner runner (processor);
    runner.keepAudio = false;
    processor.setPlaying (true);

    // 1000 samples a tick: block k ends just after tick k.
    for (int tick = 0; tick < 110; ++tick)
    {
        runner.process (1000);
        // After block k, tick k has begun, so the playhead is the sixteenth (tick % 96) / 6. Tick
        // 95 gives 15, and tick 100 wraps to 0.
        ASSERT_EQ (processor.currentStep.load(), (tick % 96) / 6) << tick;
    }
}

TEST (SequencerClock, EveryStartBeginsTheBarAgain)
{
    Processor processor;
    resetToKnownState (processor);
    processor.setStep (0, 0, 0, true, 1.0f);
    BlockRunner runner (processor);
    runner.keepAudio = false;

    processor.setPlaying (true);
    runner.processFor (30 * 512, 512);
    // Starts again while already playing, at 15360 samples (tick 15.36), mid-bar.
    processor.setPlaying (true);
    runner.process (512);

    // The second start plays step 0 again at once, as the first sample of its block.
    EXPECT_EQ (noteOnPositions (runner.midiOut, firstRowNote), (std::vector<long> { 0, 30 * 512 }));
    EXPECT_EQ (processor.currentStep.load(), 0);
}

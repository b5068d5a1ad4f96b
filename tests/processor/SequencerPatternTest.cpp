// The sequencer model's operations, the pattern change at the bar and the song
// chain. Clock runs are free-running at 48 kHz and 120 BPM: a bar is 96000 samples.

#include "ProcessorHarness.h"

#include <gtest/gtest.h>

using namespace processortest;

namespace
{
using Processor = ThwomperV2AudioProcessor;

// At 120 BPM a beat lasts half a second, so 24000 samples at 48 kHz; four beats give 96000.
// patternsPlayed compares event positions with whole multiples of this value.
constexpr long bar = 96000;

// Pattern p plays row p (note 36 + p) on the first sixteenth of each half bar.
void markPatterns (Processor& processor)
{
    // Each pattern gets its own row, so the note number alone names the pattern. Step 8 lands at
    // 48000 samples, which the later tests expect as the half-bar note.
    for (int pattern = 0; pattern < numPatterns; ++pattern)
    {
        processor.setStep (pattern, pattern, 0, true, 1.0f);
        processor.setStep (pattern, pattern, 8, true, 1.0f);
    }
}

// The pattern each bar played, from the note at its first sample.
std::vector<int> patternsPlayed (const BlockRunner& runner, int bars)
{
    // Reads a bar only from a note-on at exactly its first sample. A bar with no such note adds
    // nothing, so the vector comes out shorter, and a bar with two such notes adds two entries.
    std::vector<int> patterns;

    for (int b = 0; b < bars; ++b)
        for (const auto& event : runner.midiOut)
            if (event.position == b * bar && event.message.isNoteOn())
                patterns.push_back (event.message.getNoteNumber() - 36);

    return patterns;
}
} // namespace

// Every case starts from current 1, queued 3 and chain slot 5, then selects 2. Stopped outside
// song mode, the pattern changes at once and the queue stays. Playing outside song mode, 2 is
// queued and current stays 1. Stopped in song mode, current becomes 2, the song rewinds to slot 0
// and that slot is written. Playing in song mode, the queue is cleared and slot 6, the one after
// the playing slot, is written.
TEST (SequencerModel, SelectingAPatternDependsOnSongModeAndTransport)
{
    struct Case
    {
        bool songMode, playing;
        // changedSlot -1 means no chain slot may change.
        int current, queued, songPosition, changedSlot;
    };

    // From pattern 1 current, pattern 3 queued, chain slot 5 playing: select 2.
    const Case cases[] = {
        { false, false, 2, 3, 5, -1 },
        { false, true, 1, 2, 5, -1 },
        { true, false, 2, 3, 0, 0 },
        { true, true, 1, -1, 5, 6 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String ("song mode ") + (c.songMode ? "on" : "off") + (c.playing ? ", playing" : ", stopped"));
        Processor processor;
        resetToKnownState (processor);
        processor.songMode = c.songMode;
        processor.playing = c.playing;
        processor.currentPattern = 1;
        processor.queuedPattern = 3;
        processor.songPosition = 5;

        processor.selectPattern (2);

        EXPECT_EQ (processor.currentPattern.load(), c.current);
        EXPECT_EQ (processor.queuedPattern.load(), c.queued);
        EXPECT_EQ (processor.songPosition.load(), c.songPosition);

        // resetToKnownState leaves every slot at 0, so only the written slot may hold 2.
        for (int slot = 0; slot < numSongSlots; ++slot)
            EXPECT_EQ (processor.songChain[(size_t) slot].load(), slot == c.changedSlot ? 2 : 0) << slot;

        // Pattern indices 4 and -1 must leave current and queued exactly as the valid selection
        // left them.
        for (int outside : { 4, -1 })
        {
            processor.selectPattern (outside);
            EXPECT_EQ (processor.currentPattern.load(), c.current);
            EXPECT_EQ (processor.queuedPattern.load(), c.queued);
        }
    }
}

// The first call is made while playing and keeps the playing pattern and song position. The second
// is made while stopped and loads chain slot 0 (3) at position 0. Leaving song mode touches
// neither the queue nor the current pattern.
TEST (SequencerModel, SongModeKeepsAPlayingPatternAndDropsTheQueue)
{
    Processor processor;
    resetToKnownState (processor);
    processor.songChain[0] = 3;

    processor.playing = true;
    processor.currentPattern = 1;
    processor.queuedPattern = 2;
    processor.songPosition = 4;
    processor.setSongMode (true);
    EXPECT_EQ (processor.currentPattern.load(), 1);
    EXPECT_EQ (processor.songPosition.load(), 4);
    EXPECT_EQ (processor.queuedPattern.load(), -1);

    processor.playing = false;
    processor.setSongMode (true);
    EXPECT_EQ (processor.currentPattern.load(), 3);
    EXPECT_EQ (processor.songPosition.load(), 0);

    processor.queuedPattern = 2;
    processor.setSongMode (false);
    EXPECT_FALSE (processor.songMode.load());
    EXPECT_EQ (processor.queuedPattern.load(), 2);
    EXPECT_EQ (processor.currentPattern.load(), 3);
}

// Starting always resets the step to 0. Only in song mode does it also load chain slot 0 and
// rewind the song position.
TEST (SequencerModel, StartingRewindsThePlayheadAndTheSong)
{
    Processor processor;
    resetToKnownState (processor);
    processor.songChain[0] = 2;
    processor.currentStep = 9;
    processor.currentPattern = 1;
    processor.songPosition = 7;

    processor.setPlaying (true);
    EXPECT_TRUE (processor.playing.load());
    EXPECT_EQ (processor.currentStep.load(), 0);
    EXPECT_EQ (processor.currentPattern.load(), 1) << "outside song mode the pattern stays";
    EXPECT_EQ (processor.songPosition.load(), 7);

    processor.songMode = true;
    processor.setPlaying (true);
    EXPECT_EQ (processor.currentPattern.load(), 2);
    EXPECT_EQ (processor.songPosition.load(), 0);

    processor.currentStep = 5;
    processor.setPlaying (false);
    EXPECT_FALSE (processor.playing.load());
    EXPECT_EQ (processor.currentStep.load(), 5) << "stopping moves nothing";
}

TEST (SequencerModel, StepsAreCheckedAndVelocitiesClamped)
{
    struct Case
    {
        int pattern, row, step;
        float velocity, stored;
    };

    // Velocities are kept within 0.01 to 1: 0 and -1 become 0.01, 1.5 becomes 1.0, and 0.42 is
    // stored as given.
    const Case stored[] = { { 0, 0, 0, 0.0f, 0.01f }, { 1, 5, 47, 1.5f, 1.0f }, { 3, 11, 20, 0.42f, 0.42f }, { 2, 3, 4, -1.0f, 0.01f } };

    Processor processor;
    resetToKnownState (processor);

    for (const auto& c : stored)
    {
        processor.setStep (c.pattern, c.row, c.step, true, c.velocity);
        EXPECT_TRUE (processor.isStepOn (c.pattern, c.row, c.step));
        EXPECT_EQ (processor.getStepVelocity (c.pattern, c.row, c.step), c.stored) << c.velocity;

        // Switching a step off still stores its velocity.
        processor.setStep (c.pattern, c.row, c.step, false, 0.3f);
        EXPECT_FALSE (processor.isStepOn (c.pattern, c.row, c.step));
        EXPECT_EQ (processor.getStepVelocity (c.pattern, c.row, c.step), 0.3f);
    }

    // Each index lies just outside one axis: pattern 4 or -1, row 12 or -1, step 48 or -1. Writes
    // there must be ignored, and reads must report off with velocity 1.0.
    const int outside[][3] = { { 4, 0, 0 }, { -1, 0, 0 }, { 0, 12, 0 }, { 0, -1, 0 }, { 0, 0, 48 }, { 0, 0, -1 } };

    for (const auto& index : outside)
    {
        processor.setStep (index[0], index[1], index[2], true, 0.5f);
        EXPECT_FALSE (processor.isStepOn (index[0], index[1], index[2]));
        EXPECT_EQ (processor.getStepVelocity (index[0], index[1], index[2]), 1.0f);
    }

    // Every valid step was switched off again inside the loop above, so any step still on here
    // came from an out-of-range write.
    for (int p = 0; p < numPatterns; ++p)
        for (int r = 0; r < numSequencerRows; ++r)
            for (int s = 0; s < maxStepsPerBar; ++s)
                ASSERT_FALSE (processor.steps[p][r][s].load()) << "no stray writes from the ignored indices";
}

TEST (SequencerModel, StepsPerBarOfEachResolution)
{
    // Resolution indices below 0 give 8 steps and indices above 5 give 48. Indices 0 to 5 map to
    // 8, 12, 16, 24, 32 and 48 steps.
    const std::pair<int, int> cases[] = { { -3, 8 }, { 0, 8 }, { 1, 12 }, { 2, 16 }, { 3, 24 }, { 4, 32 }, { 5, 48 }, { 7, 48 } };

    for (const auto& [index, stepsPerBar] : cases)
        EXPECT_EQ (Processor::stepsPerBarForResolution (index), stepsPerBar) << index;
}

//==============================================================================
TEST (SequencerPatterns, ASelectionWhilePlayingWaitsForTheBarEnd)
{
    Processor processor;
    resetToKnownState (processor);
    markPatterns (processor);
    BlockRunner runner (processor);
    runner.keepAudio = false;

    // Selecting 2 at sample 30000 queues it. Selecting 3 at 50000 replaces the queue, so pattern 2
    // never plays.
    processor.setPlaying (true);
    runner.processFor (30000, 1000);
    processor.selectPattern (2);
    runner.processFor (20000, 1000);
    processor.selectPattern (3);
    EXPECT_EQ (processor.currentPattern.load(), 0);
    EXPECT_EQ (processor.queuedPattern.load(), 3);

    // 47000 more samples bring the total to 97000, one block past the bar line at 96000. The
    // queued pattern takes over there.
    runner.processFor (bar - 50000 + 1000, 1000);
    EXPECT_EQ (processor.currentPattern.load(), 3);
    EXPECT_EQ (processor.queuedPattern.load(), -1);

    runner.processFor (bar, 1000);
    // Pattern 0 sounds only in bar 0, at its start and half bar. Pattern 3 sounds at the same
    // offsets in bar 1.
    EXPECT_EQ (noteOnPositions (runner.midiOut, 36), (std::vector<long> { 0, 48000 }));
    EXPECT_EQ (positionsBefore (noteOnPositions (runner.midiOut, 39), 2 * bar), (std::vector<long> { bar, bar + 48000 }));
    EXPECT_TRUE (noteOnPositions (runner.midiOut, 38).empty());
}

TEST (SequencerPatterns, TheSongPlaysItsChainInOrderAndWraps)
{
    Processor processor;
    resetToKnownState (processor);
    markPatterns (processor);
    const int chain[numSongSlots] = { 0, 1, 1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3 };

    for (int slot = 0; slot < numSongSlots; ++slot)
        processor.songChain[(size_t) slot] = chain[slot];

    // Pattern 2 is set while stopped, so switching song mode on replaces it with chain slot 0.
    processor.currentPattern = 2;
    processor.setSongMode (true);
    BlockRunner runner (processor);
    runner.keepAudio = false;

    processor.setPlaying (true);
    // 17 bars plus one block reach the start of bar 17, which gives 18 bar starts. The 16-slot
    // chain wraps after slot 15, so bars 16 and 17 play slots 0 and 1 again.
    runner.processFor (17 * bar + 4096, 4096);

    EXPECT_EQ (patternsPlayed (runner, 18), (std::vector<int> { 0, 1, 1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3, 0, 1 }));
    EXPECT_EQ (processor.songPosition.load(), 1);
}

TEST (SequencerPatterns, ASelectionInASongPlaysAfterTheCurrentBar)
{
    Processor processor;
    resetToKnownState (processor);
    markPatterns (processor);
    processor.setSongMode (true);
    BlockRunner runner (processor);
    runner.keepAudio = false;

    processor.setPlaying (true);
    // After 15 bars the song is on its last slot, 15.
    runner.processFor (15 * bar + 4096, 4096);
    ASSERT_EQ (processor.songPosition.load(), 15);

    // While playing in song mode the selection goes to the next slot. That slot wraps from 15 to
    // 0, and the bar now playing keeps pattern 0.
    processor.selectPattern (1);
    EXPECT_EQ (processor.songChain[0].load(), 1);
    EXPECT_EQ (processor.currentPattern.load(), 0);

    runner.processFor (bar, 4096);
    EXPECT_EQ (patternsPlayed (runner, 17), (std::vector<int> { 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1 }));
    EXPECT_EQ (processor.songPosition.load(), 0);
}

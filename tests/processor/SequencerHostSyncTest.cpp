// The clock locked to a host's position and tempo, at 48 kHz and 120 BPM
// unless a case says otherwise: a tick is then exactly 1000 samples.

#include "ProcessorHarness.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace processortest;

namespace
{
using Processor = ThwomperV2AudioProcessor;

// Row 0 sends note 36.
constexpr int rowNote = 36;
constexpr double sampleRate = 48000.0;

// Row `row` of `pattern` fires on every even tick; its note-offs mark the odd ticks.
void everyOtherTick (Processor& processor, int pattern, int row)
{
    // Resolution 5, two ticks a step, with every step on.
    processor.rowResolution[(size_t) row] = 5;

    for (int s = 0; s < maxStepsPerBar; ++s)
        processor.setStep (pattern, row, s, true, 1.0f);
}

// A host that plays at `hostBpm` from `startPpq`; `positionAt` may bend its position.
struct Host
{
    // Plays the host's part each block. beforeBlock sets head.ppq to startPpq + blockStart ×
    // hostBpm / (sampleRate × 60), passed through positionAt. At 120 BPM, a block starting at
    // 24000 is ppq 1.0. The callback captures this, so a Host must stay where it was built.
    explicit Host (Processor& processor, double startPpq = 0.0, double hostBpm = 120.0)
        : runner (processor, sampleRate, 512)
    {
        head.bpm = hostBpm;
        processor.setPlayHead (&head);
        runner.keepAudio = false;
        runner.beforeBlock = [this, startPpq, hostBpm] (long blockStart, int)
        {
            head.ppq = positionAt (startPpq + (double) blockStart * hostBpm / (sampleRate * 60.0), blockStart);
        };
    }

    // By default the host's position is left as computed. Tests replace this to loop, stop or jump
    // the host.
    std::function<double (double ppq, long blockStart)> positionAt = [] (double ppq, long) { return ppq; };
    TestPlayHead head;
    BlockRunner runner;
};

// Returns positions from firstPosition, stepping by spacing, below end.
std::vector<long> ticks (long firstPosition, long spacing, long end)
{
    std::vector<long> positions;

    for (long p = firstPosition; p < end; p += spacing)
        positions.push_back (p);

    return positions;
}

std::vector<long> concat (std::vector<long> a, const std::vector<long>& b)
{
    a.insert (a.end(), b.begin(), b.end());
    return a;
}
} // namespace

TEST (SequencerHostSync, FromPositionZeroEveryTickFallsOnItsSample)
{
    Processor processor;
    resetToKnownState (processor);
    everyOtherTick (processor, 0, 0);
    processor.setPlaying (true);
    Host host (processor);

    host.runner.processFor (4 * 96000, 512);

    // Four bars; every even tick at 2000-sample spacing plays, and each odd tick ends the note.
    EXPECT_EQ (noteOnPositions (host.runner.midiOut, rowNote), ticks (0, 2000, 4 * 96000));
    EXPECT_EQ (noteOffPositions (host.runner.midiOut, rowNote), ticks (1000, 2000, 4 * 96000));
}

TEST (SequencerHostSync, StartingMidBarFiresTheTickThatHoldsThePositionAtOnce)
{
    struct Case
    {
        double startPpq;
        int firstTick;
        long secondTickOffset;
    };

    // At 1.5 ppq the position is exactly tick 36, so tick 37 follows 1000 samples later. At 1.51
    // ppq it is tick 36.24, so tick 37 comes after (37 − 36.24) × 1000 = 760 samples. At 5.0 ppq
    // it is tick 120, step 4 of the second bar.
    const Case cases[] = { { 1.5, 36, 1000 }, { 1.51, 36, 760 }, { 5.0, 120, 1000 } };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.startPpq);
        Processor processor;
        resetToKnownState (processor);
        everyOtherTick (processor, 0, 0);
        processor.setPlaying (true);
        Host host (processor, c.startPpq);

        host.runner.process (512);
        // Step (tick % 96) / 6: 6 for tick 36 and 4 for tick 120.
        EXPECT_EQ (processor.currentStep.load(), (c.firstTick % 96) / 6);
        host.runner.processFor (20000, 512);

        // The tick holding the start plays at 0. The next even tick is two ticks on, 1000 samples
        // after the odd tick.
        EXPECT_EQ (positionsBefore (noteOnPositions (host.runner.midiOut, rowNote), 20512),
                   concat ({ 0 }, ticks (c.secondTickOffset + 1000, 2000, 20512)));
        EXPECT_EQ (positionsBefore (noteOffPositions (host.runner.midiOut, rowNote), 20512), ticks (c.secondTickOffset, 2000, 20512));
    }
}

TEST (SequencerHostSync, ALoopBackEndsTheNotesAndStartsAgainAtItsPosition)
{
    Processor processor;
    resetToKnownState (processor);
    everyOtherTick (processor, 0, 0);
    processor.setPlaying (true);
    Host host (processor);

    // The host loops back to 0 at sample 190976 (373 blocks), just after tick 190 began a note.
    const long loop = 373 * 512;
    // From the loop block on, the position is pulled back by 190976 / 24000 ≈ 7.957 ppq, so that
    // block starts at ppq 0.
    host.positionAt = [loop] (double ppq, long blockStart) { return blockStart >= loop ? ppq - (double) loop / 24000.0 : ppq; };
    host.runner.processFor (loop + 20000, 512);

    EXPECT_EQ (noteOnPositions (host.runner.midiOut, rowNote), concat (ticks (0, 2000, loop), ticks (loop, 2000, loop + 20480)));
    // The note tick 190 began at 190000 is ended at the loop's first sample, before tick 0 plays
    // again there.
    EXPECT_EQ (noteOffPositions (host.runner.midiOut, rowNote),
               concat (ticks (1000, 2000, loop), concat ({ loop }, ticks (loop + 1000, 2000, loop + 20480))));
}

TEST (SequencerHostSync, AStoppedHostSilencesTheSequencerAndAResumeResyncs)
{
    Processor processor;
    resetToKnownState (processor);
    everyOtherTick (processor, 0, 0);
    processor.setPlaying (true);
    Host host (processor);

    const long stop = 13 * 512, resume = 23 * 512;
    host.positionAt = [&] (double ppq, long blockStart)
    {
        // The host reports stopped from 6656 up to 11776, then plays again.
        host.head.isPlaying = blockStart < stop || blockStart >= resume;
        // The position is held at the stop's ppq while stopped. After the resume it carries on
        // from that point, as though the stopped time never passed.
        return blockStart < resume ? std::min (ppq, (double) stop / 24000.0) : ppq - (double) (resume - stop) / 24000.0;
    };
    host.runner.processFor (resume + 2048, 512);

    // Tick 6 began a note at 6000; the host stops at 6656 and resumes there,
    // which plays tick 6 again at once and tick 7 344 samples later.
    EXPECT_EQ (noteOnPositions (host.runner.midiOut, rowNote), (std::vector<long> { 0, 2000, 4000, 6000, resume, resume + 1344 }));
    // The host's stop ends tick 6's note at 6656 itself.
    EXPECT_EQ (noteOffPositions (host.runner.midiOut, rowNote), (std::vector<long> { 1000, 3000, 5000, stop, resume + 344 }));
}

TEST (SequencerHostSync, TheSequencerTransportStillDecides)
{
    Processor processor;
    resetToKnownState (processor);
    everyOtherTick (processor, 0, 0);
    Host host (processor);

    // The host plays, but the sequencer's own transport is stopped, so nothing fires.
    host.runner.processFor (10000, 512);
    EXPECT_TRUE (host.runner.midiOut.empty());

    processor.setPlaying (true);
    host.runner.process (512);
    processor.setPlaying (false);
    host.runner.processFor (4096, 512);

    // Starting resyncs to the host: the block at 10240 (ppq 0.4267, tick 10) plays at once.
    EXPECT_EQ (noteOnPositions (host.runner.midiOut, rowNote), (std::vector<long> { 10240 }));
    // The note is ended when the sequencer stops, at the next block's start.
    EXPECT_EQ (noteOffPositions (host.runner.midiOut, rowNote), (std::vector<long> { 10240 + 512 }));
}

TEST (SequencerHostSync, WithoutPositionAndTempoTheInternalTempoRuns)
{
    struct Case
    {
        const char* what;
        bool reportsPosition, hasPpq, hasBpm;
        // When set, it replaces the host's position after each block's update.
        std::optional<double> unusablePpq {};
    };

    // Each case leaves the host without a usable position or tempo, so the internal 90 BPM clock
    // runs from sample 0.
    const Case cases[] = { { "no position at all", false, true, true },
                           { "position without tempo", true, true, false },
                           { "tempo without position", true, false, true },
                           { "a position that is not a number", true, true, true, std::nan ("") },
                           { "a position too far out to place a tick", true, true, true, 1.0e15 } };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        Processor processor;
        resetToKnownState (processor);
        everyOtherTick (processor, 0, 0);
        processor.bpm = 90.0f;   // 1333.3 samples a tick, so 1334
        // The host's 150 BPM and start at 3.3 ppq would place ticks elsewhere if they were used.
        Host host (processor, 3.3, 150.0);
        host.head.reportsPosition = c.reportsPosition;
        // Runs the Host's usual update first, then removes or overrides the fields the case says
        // the host lacks.
        host.runner.beforeBlock = [&, previous = host.runner.beforeBlock] (long start, int n)
        {
            previous (start, n);

            if (! c.hasPpq)
                host.head.ppq.reset();

            if (! c.hasBpm)
                host.head.bpm.reset();

            if (c.unusablePpq)
                host.head.ppq = *c.unusablePpq;
        };

        processor.setPlaying (true);
        host.runner.processFor (20 * 1334, 512);

        // Even ticks at 2 × 1334 samples, from 0.
        EXPECT_EQ (positionsBefore (noteOnPositions (host.runner.midiOut, rowNote), 20 * 1334), ticks (0, 2 * 1334, 20 * 1334));
    }
}

TEST (SequencerHostSync, HostTempoIsClampedTo20To400Bpm)
{
    // Starting at 0.02 quarter notes, tick 0 plays at once and tick 1 (1/24)
    // follows 0.0216667 quarter notes later at the clamped tempo.
    const std::pair<double, long> cases[] = { { 120.0, 520 }, { 20.0, 3120 }, { 10.0, 3120 }, { 400.0, 156 }, { 1000.0, 156 } };

    for (const auto& [hostBpm, secondTick] : cases)
    {
        SCOPED_TRACE (hostBpm);
        Processor processor;
        resetToKnownState (processor);
        everyOtherTick (processor, 0, 0);
        processor.setPlaying (true);
        Host host (processor, 0.02, hostBpm);

        // One 4096-sample block covers tick 1 even at the lowest clamped tempo (3120 samples).
        host.runner.process (4096);

        EXPECT_EQ (noteOnPositions (host.runner.midiOut, rowNote).front(), 0);
        EXPECT_EQ (noteOffPositions (host.runner.midiOut, rowNote).front(), secondTick);
    }
}

TEST (SequencerHostSync, AJumpForwardResyncsAndRestartsTheSong)
{
    Processor processor;
    resetToKnownState (processor);

    // Pattern p fires row p, so a note number tells which pattern played it.
    for (int pattern = 0; pattern < numPatterns; ++pattern)
        everyOtherTick (processor, pattern, pattern);

    // The song chain plays patterns 1, 2 and 3 in slots 0, 1 and 2.
    processor.songChain[0] = 1;
    processor.songChain[1] = 2;
    processor.songChain[2] = 3;
    processor.setSongMode (true);
    processor.setPlaying (true);
    Host host (processor);

    // One bar forward at sample 194560 (block 380), while chain slot 2 plays
    // and tick 194 of pattern 3 holds a note.
    const long jump = 380 * 512;
    host.positionAt = [jump] (double ppq, long blockStart) { return blockStart >= jump ? ppq + 4.0 : ppq; };
    // Runs up to the jump, where slot 2 (pattern 3) plays.
    host.runner.processFor (jump, 512);
    EXPECT_EQ (processor.songPosition.load(), 2);
    EXPECT_EQ (processor.currentPattern.load(), 3);

    // Clears the output, so only events from the jump block are checked.
    host.runner.midiOut.clear();
    host.runner.process (512);

    ASSERT_GE (host.runner.midiOut.size(), 2u);
    EXPECT_TRUE (host.runner.midiOut[0].message.isNoteOff());
    EXPECT_EQ (host.runner.midiOut[0].message.getNoteNumber(), rowNote + 3);
    // The note of pattern 3's row ends at the jump's first sample, and pattern 1's row starts
    // there. A jump restarts the song at slot 0.
    EXPECT_EQ (host.runner.midiOut[0].position, jump);
    EXPECT_TRUE (host.runner.midiOut[1].message.isNoteOn());
    EXPECT_EQ (host.runner.midiOut[1].message.getNoteNumber(), rowNote + 1);
    EXPECT_EQ (host.runner.midiOut[1].position, jump);
    EXPECT_EQ (processor.songPosition.load(), 0);
    EXPECT_EQ (processor.currentPattern.load(), 1);
}

TEST (SequencerHostSync, BlocksOfChangingLengthPlayEveryTickOnce)
{
    Processor processor;
    resetToKnownState (processor);
    everyOtherTick (processor, 0, 0);
    processor.setPlaying (true);
    Host host (processor);

    // Mixes block lengths from 1 to 2048 samples, so ticks fall at the start, middle and end of
    // blocks.
    const int sizes[] = { 2048, 32, 32, 2048, 32, 1000, 2048, 1, 2048, 32 };

    // The last block may run past two bars, so the checks below keep only positions before the
    // end.
    for (int block = 0; host.runner.samplesProcessed < 2 * 96000; ++block)
        host.runner.process (sizes[block % std::size (sizes)]);

    const long end = 2 * 96000;
    EXPECT_EQ (positionsBefore (noteOnPositions (host.runner.midiOut, rowNote), end), ticks (0, 2000, end));
    EXPECT_EQ (positionsBefore (noteOffPositions (host.runner.midiOut, rowNote), end), ticks (1000, 2000, end));
}

TEST (SequencerHostSync, APositionBeforeZeroCountsAsAStoppedHost)
{
    Processor processor;
    resetToKnownState (processor);
    everyOtherTick (processor, 0, 0);
    processor.setPlaying (true);
    Host host (processor, -0.5);   // half a beat of count-in: 12000 samples

    host.runner.process (512);
    // While the host's position is before zero, the playhead stays at step 0.
    EXPECT_EQ (processor.currentStep.load(), 0);

    host.runner.processFor (20000, 512);

    // The block from 11776 still starts before 0; the next one resyncs at once.
    EXPECT_EQ (noteOnPositions (host.runner.midiOut, rowNote).front(), 12288);
    // Tick 1 is at 12000 + 1000 samples. The block from 12288 is at ppq 0.012 (tick 0.288), so
    // tick 0 plays at once.
    EXPECT_EQ (noteOffPositions (host.runner.midiOut, rowNote).front(), 13000);
}

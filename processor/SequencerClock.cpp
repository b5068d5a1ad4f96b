#include "processor/ThwomperV2AudioProcessor.h"

#include <cmath>

using namespace sequencertiming;

namespace
{
constexpr double tickThresholdSamples = 0.0001;
constexpr double backwardJumpTolerance = 0.01;   // quarter notes

// No song gets this far (about 15,000 years at 120 BPM). Much further out the
// position's rounding swallows a tick's length and the ticks could never be
// counted out, so a position beyond it counts as none.
constexpr double maximumHostPpq = 1.0e9;

juce::uint8 velocityByte (float velocity) noexcept
{
    return (juce::uint8) juce::jlimit (0, 127, (int) std::lround (velocity * 127.0f));
}
} // namespace

void ThwomperV2AudioProcessor::runSequencerClock (juce::MidiBuffer& midi, int numSamples)
{
    if (preparedSampleRate <= 0.0)
        return;

    if (sequencerClock.restartRequested.exchange (false))
    {
        sequencerClock.tickCounter = 0;
        sequencerClock.samplesToNextTick = 0.0;
    }

    // Host mode needs both a position and a tempo; otherwise the clock runs on its own tempo.
    bool hostLocked = false, hostRolling = false;
    double ppq = 0.0, hostBpm = 0.0;

    if (auto* head = getPlayHead())
    {
        if (const auto position = head->getPosition())
        {
            const auto reportedPpq = position->getPpqPosition();
            const auto reportedBpm = position->getBpm();

            if (reportedPpq.hasValue() && reportedBpm.hasValue() && std::isfinite (*reportedPpq)
                && *reportedPpq < maximumHostPpq && std::isfinite (*reportedBpm))
            {
                hostLocked = true;
                ppq = *reportedPpq;
                hostBpm = *reportedBpm;
                hostRolling = position->getIsPlaying() && ppq >= 0.0;
            }
        }
    }

    // Silent while the transport is off, or while the host is stopped or still
    // counting in before position 0; the notes still sounding end at once.
    if (! playing.load() || (hostLocked && ! hostRolling))
    {
        sendSequencerNoteOffs (midi, 0);
        sequencerClock.hostSynced = false;
        return;
    }

    if (hostLocked)
        runHostLockedClock (midi, numSamples, ppq, hostBpm);
    else
        runFreeClock (midi, numSamples);
}

void ThwomperV2AudioProcessor::runHostLockedClock (juce::MidiBuffer& midi, int numSamples, double ppq, double hostBpm)
{
    auto& clock = sequencerClock;
    const double tempo = hostBpm < minimumHostBpm ? minimumHostBpm : std::min (hostBpm, maximumHostBpm);
    const double quarterNotesPerSample = tempo / (preparedSampleRate * 60.0);

    // Measured against the previous block's length: that is how far the host
    // should have moved since lastHostPpq, whatever the length of this block.
    const bool jumped = clock.hostSynced
                     && (ppq < clock.lastHostPpq - backwardJumpTolerance
                         || ppq > clock.lastHostPpq + clock.lastHostBlockLength * quarterNotesPerSample * 2.0);
    const bool resync = ! clock.hostSynced || jumped;

    if (resync)
    {
        if (jumped)
            sendSequencerNoteOffs (midi, 0);

        clock.hostTickIndex = (std::int64_t) std::floor (ppq / tickLengthInQuarterNotes);
        clock.nextTickPpq = (double) (clock.hostTickIndex + 1) * tickLengthInQuarterNotes;
        currentStep.store ((int) ((clock.hostTickIndex / ticksPerSixteenth) % sixteenthsPerBar));

        if (songMode.load())
        {
            songPosition.store (0);
            currentPattern.store (songChain[0].load());
        }
    }

    clock.hostSynced = true;
    clock.lastHostPpq = ppq;
    clock.lastHostBlockLength = numSamples;

    if (resync)
    {
        // The tick that holds the new position plays at once.
        const int tick = (int) (clock.hostTickIndex % ticksPerBar);
        sendSequencerNoteOffs (midi, 0);
        fireSequencerTick (midi, tick, 0);
        advanceSequencerTick (tick);
    }

    // A tick belongs to the block that holds its nearest sample, so a tick at a
    // block boundary plays at the start of the next block, not one sample early.
    for (;;)
    {
        const long nearestSample = std::lround ((clock.nextTickPpq - ppq) / quarterNotesPerSample);

        if (nearestSample >= numSamples)
            break;

        const int offset = (int) std::max (0L, nearestSample);
        const int tick = (int) (clock.hostTickIndex % ticksPerBar);
        sendSequencerNoteOffs (midi, offset);
        fireSequencerTick (midi, tick, offset);
        advanceSequencerTick (tick);
        clock.nextTickPpq += tickLengthInQuarterNotes;
    }
}

void ThwomperV2AudioProcessor::runFreeClock (juce::MidiBuffer& midi, int numSamples)
{
    auto& clock = sequencerClock;
    const float tempoSetting = bpm.load();
    const double tempo = tempoSetting < minimumBpm ? minimumBpm : std::min (tempoSetting, maximumBpm);
    const double samplesPerTick = preparedSampleRate * 60.0 / tempo / ticksPerQuarterNote;

    for (int position = 0; position < numSamples;)
    {
        if (clock.samplesToNextTick <= tickThresholdSamples)
        {
            sendSequencerNoteOffs (midi, position);
            fireSequencerTick (midi, clock.tickCounter, position);

            // Set, not added: every tick lasts the next whole number of samples,
            // wherever the block boundaries fall.
            clock.samplesToNextTick = samplesPerTick;

            if (++clock.tickCounter == ticksPerBar)
            {
                clock.tickCounter = 0;
                endSequencerBar();
            }
        }

        const int step = juce::jlimit (1, numSamples - position, (int) std::lround (clock.samplesToNextTick));
        clock.samplesToNextTick -= step;
        position += step;
    }
}

void ThwomperV2AudioProcessor::fireSequencerTick (juce::MidiBuffer& midi, int tick, int sampleOffset)
{
    const int pattern = currentPattern.load();
    bool anySoloed = false;

    for (const auto& soloed : rowSoloed)
        anySoloed = anySoloed || soloed.load();

    for (int row = 0; row < numSequencerRows; ++row)
    {
        const int stepsPerBar = stepsPerBarForResolution (rowResolution[(size_t) row].load());
        const int ticksPerStep = ticksPerBar / stepsPerBar;

        if (tick % ticksPerStep != 0)
            continue;

        const int step = (tick / ticksPerStep) % stepsPerBar;

        if (rowMuted[(size_t) row].load() || (anySoloed && ! rowSoloed[(size_t) row].load()))
            continue;

        if (! isStepOn (pattern, row, step))
            continue;

        // Channel 1.
        const juce::uint8 noteOn[] = { 0x90, (juce::uint8) (firstSoundNote + row),
                                       velocityByte (stepVelocities[pattern][row][step].load()) };
        midi.addEvent (noteOn, 3, sampleOffset);
        sequencerClock.pendingNoteOffs = (std::uint16_t) (sequencerClock.pendingNoteOffs | (1u << row));
        triggeredRows.fetch_or (1 << row);
    }

    currentStep.store (tick / ticksPerSixteenth);
}

void ThwomperV2AudioProcessor::sendSequencerNoteOffs (juce::MidiBuffer& midi, int sampleOffset)
{
    for (int row = 0; row < numSequencerRows; ++row)
    {
        const auto bit = (std::uint16_t) (1u << row);

        if ((sequencerClock.pendingNoteOffs & bit) == 0)
            continue;

        const juce::uint8 noteOff[] = { 0x80, (juce::uint8) (firstSoundNote + row), 0 };
        midi.addEvent (noteOff, 3, sampleOffset);
        sequencerClock.pendingNoteOffs = (std::uint16_t) (sequencerClock.pendingNoteOffs & ~bit);
    }
}

void ThwomperV2AudioProcessor::advanceSequencerTick (int tick)
{
    ++sequencerClock.hostTickIndex;

    if (tick == ticksPerBar - 1)
        endSequencerBar();
}

void ThwomperV2AudioProcessor::endSequencerBar()
{
    const int queued = queuedPattern.exchange (-1);

    if (queued >= 0)
    {
        currentPattern.store (queued);
        return;
    }

    if (songMode.load())
    {
        const int next = (songPosition.load() + 1) % numSongSlots;
        songPosition.store (next);
        currentPattern.store (songChain[(size_t) next].load());
    }
}

/*
 * Pattern selection, song mode, transport start and stop, and edits to the step grid. Every
 * setting is an atomic that the audio thread's clock reads without a lock. While playing,
 * selectPattern defers a change to the bar's end, and setPlaying readies the restart before
 * raising playing. setStep and setRowResolution announce only a real change, while toggleStep and
 * writePattern always announce.
 */
#include "processor/AtomicToggle.h"
#include "processor/ThwomperV2AudioProcessor.h"

namespace
{
// Steps per bar for each resolution index. Each value divides the 96 ticks of a bar: 8 gives 12
// ticks a step, and 48 gives 2.
constexpr int stepsPerBarTable[] = { 8, 12, 16, 24, 32, 48 };
constexpr int numResolutions = (int) std::size (stepsPerBarTable);
constexpr float minimumStepVelocity = 0.01f;

// Row and step outside their bounds make every step accessor below fail; the step bound is
// maxStepsPerBar whatever the row's resolution.
bool isStepIndex (int pattern, int row, int step) noexcept
{
    return juce::isPositiveAndBelow (pattern, numPatterns) && juce::isPositiveAndBelow (row, numSequencerRows)
        && juce::isPositiveAndBelow (step, maxStepsPerBar);
}
} // namespace

void ThwomperV2AudioProcessor::selectPattern (int pattern, EditThread thread)
{
    if (! juce::isPositiveAndBelow (pattern, numPatterns))
        return;

    const bool isPlaying = playing.load();

    if (! songMode.load())
    {
        // Outside song mode, a playing sequencer queues the pattern for endSequencerBar to take at
        // the bar's end, and a stopped one switches at once. Neither path changes the kit, so
        // nothing is announced.
        if (isPlaying)
            queuedPattern.store (pattern);
        else
            currentPattern.store (pattern);

        return;
    }

    if (isPlaying)
    {
        // Plays after the current bar: the chain moves on to the slot written here.
        songChain[(size_t) ((songPosition.load() + 1) % numSongSlots)].store (pattern);
        queuedPattern.store (-1);
        announceKitEdit (thread);
        return;
    }

    // When stopped, the chosen pattern becomes the first slot of the chain and plays from the
    // start.
    songChain[0].store (pattern);
    songPosition.store (0);
    currentPattern.store (pattern);
    announceKitEdit (thread);
}

void ThwomperV2AudioProcessor::setSongMode (bool on)
{
    // Announced only when the mode changes, but the rest still runs when true is set again.
    if (songMode.exchange (on) != on)
        announceKitEdit (EditThread::message);

    if (! on)
        return;

    // In song mode the chain chooses the next bar, so a pending queued pattern is dropped.
    queuedPattern.store (-1);

    if (! playing.load())
    {
        songPosition.store (0);
        currentPattern.store (songChain[0].load());
    }
}

void ThwomperV2AudioProcessor::setPlaying (bool on)
{
    if (on)
    {
        // Everything a start resets is in place before the transport runs, so
        // the audio thread never plays a block from the old position.
        sequencerClock.restartRequested.store (true);
        currentStep.store (0);

        if (songMode.load())
        {
            songPosition.store (0);
            currentPattern.store (songChain[0].load());
        }
    }

    // Stopping only lowers the flag; the clock sends the pending note-offs on its next run.
    playing.store (on);
}

int ThwomperV2AudioProcessor::stepsPerBarForResolution (int index) noexcept
{
    // Out-of-range indexes clamp: -1 gives 8, and 9 gives 48.
    return stepsPerBarTable[juce::jlimit (0, numResolutions - 1, index)];
}

void ThwomperV2AudioProcessor::setStep (int pattern, int row, int step, bool on, float velocity)
{
    if (! isStepIndex (pattern, row, step))
        return;

    // Example: a velocity of 0 is stored as 0.01, and 1.5 is stored as 1.
    const auto limited = juce::jlimit (minimumStepVelocity, 1.0f, velocity);
    const bool wasOn = steps[pattern][row][step].exchange (on);

    // The velocity exchange is the left operand, so it always runs. The edit is announced if
    // either the velocity or the flag changed.
    if (stepVelocities[pattern][row][step].exchange (limited) != limited || wasOn != on)
        announceKitEdit (EditThread::message);
}

void ThwomperV2AudioProcessor::toggleStep (int pattern, int row, int step, float velocity)
{
    if (! isStepIndex (pattern, row, step))
        return;

    toggleAtomically (steps[pattern][row][step]);
    // The velocity is written whether the toggle turned the step on or off.
    stepVelocities[pattern][row][step].store (juce::jlimit (minimumStepVelocity, 1.0f, velocity));
    announceKitEdit (EditThread::message);
}

// Written field by field, so the audio thread may play a bar that is half
// written; the kit counts as edited once.
void ThwomperV2AudioProcessor::writePattern (int pattern, const bool (&on)[numSequencerRows][maxStepsPerBar],
                                             const float (&velocities)[numSequencerRows][maxStepsPerBar])
{
    if (! juce::isPositiveAndBelow (pattern, numPatterns))
        return;

    for (int row = 0; row < numSequencerRows; ++row)
    {
        for (int step = 0; step < maxStepsPerBar; ++step)
        {
            steps[pattern][row][step].store (on[row][step]);
            stepVelocities[pattern][row][step].store (juce::jlimit (minimumStepVelocity, 1.0f, velocities[row][step]));
        }
    }

    announceKitEdit (EditThread::message);
}

void ThwomperV2AudioProcessor::setRowResolution (int row, int resolutionIndex)
{
    // Only real table indexes are accepted here, whereas stepsPerBarForResolution clamps instead.
    if (! juce::isPositiveAndBelow (row, numSequencerRows) || ! juce::isPositiveAndBelow (resolutionIndex, numResolutions))
        return;

    if (rowResolution[(size_t) row].exchange (resolutionIndex) != resolutionIndex)
        announceKitEdit (EditThread::message);
}

float ThwomperV2AudioProcessor::getStepVelocity (int pattern, int row, int step) const
{
    // A step out of range reads as full velocity.
    return isStepIndex (pattern, row, step) ? stepVelocities[pattern][row][step].load() : 1.0f;
}

bool ThwomperV2AudioProcessor::isStepOn (int pattern, int row, int step) const
{
    return isStepIndex (pattern, row, step) && steps[pattern][row][step].load();
}

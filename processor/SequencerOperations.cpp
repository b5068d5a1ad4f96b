#include "processor/ThwomperV2AudioProcessor.h"

namespace
{
constexpr int stepsPerBarTable[] = { 8, 12, 16, 24, 32, 48 };
constexpr int numResolutions = (int) std::size (stepsPerBarTable);
constexpr float minimumStepVelocity = 0.01f;

bool isStepIndex (int pattern, int row, int step) noexcept
{
    return juce::isPositiveAndBelow (pattern, numPatterns) && juce::isPositiveAndBelow (row, numSequencerRows)
        && juce::isPositiveAndBelow (step, maxStepsPerBar);
}
} // namespace

void ThwomperV2AudioProcessor::selectPattern (int pattern)
{
    if (! juce::isPositiveAndBelow (pattern, numPatterns))
        return;

    const bool isPlaying = playing.load();

    if (! songMode.load())
    {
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
        return;
    }

    songChain[0].store (pattern);
    songPosition.store (0);
    currentPattern.store (pattern);
}

void ThwomperV2AudioProcessor::setSongMode (bool on)
{
    songMode.store (on);

    if (! on)
        return;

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

    playing.store (on);
}

int ThwomperV2AudioProcessor::stepsPerBarForResolution (int index) noexcept
{
    return stepsPerBarTable[juce::jlimit (0, numResolutions - 1, index)];
}

void ThwomperV2AudioProcessor::setStep (int pattern, int row, int step, bool on, float velocity)
{
    if (! isStepIndex (pattern, row, step))
        return;

    steps[pattern][row][step].store (on);
    stepVelocities[pattern][row][step].store (juce::jlimit (minimumStepVelocity, 1.0f, velocity));
}

float ThwomperV2AudioProcessor::getStepVelocity (int pattern, int row, int step) const
{
    return isStepIndex (pattern, row, step) ? stepVelocities[pattern][row][step].load() : 1.0f;
}

bool ThwomperV2AudioProcessor::isStepOn (int pattern, int row, int step) const
{
    return isStepIndex (pattern, row, step) && steps[pattern][row][step].load();
}

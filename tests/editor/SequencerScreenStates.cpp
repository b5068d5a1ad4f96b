/*
 * Builds the named sequencer states the screenshot program draws, each with a window size and a
 * function that puts a fresh processor and view into that state. mixedPattern fills every row with
 * a groove at varied velocities and sets one muted and two soloed rows; songAt fills a fixed song
 * chain and makes the pattern at the given slot current. The song states call songAt first, so the
 * groove goes into the pattern that slot selects.
 */
#include "tests/editor/SequencerScreenStates.h"

namespace
{
// Every resolution, a groove at varied velocities in the current pattern, a
// muted and two soloed rows, the sound panel's default velocity colour for lit steps.
void mixedPattern (ThwomperV2AudioProcessor& p, SequencerComponent& view)
{
    view.stepColour = juce::Colour (0xffd68e3d);

    for (int row = 0; row < numSequencerRows; ++row)
    {
        view.setRowResolution (row, row % 6 + 1);
        const auto n = ThwomperV2AudioProcessor::stepsPerBarForResolution (row % 6);

        // A step is lit when (step * (row + 3)) % 5 is below 2: on row 0, steps 0 and 2 are lit
        // and step 1 is not. Velocity runs from 0.1 to 1.0 in ten levels; row 0, step 2 gives (14
        // % 10) = 4, so 0.1 + 0.9 * 4 / 9 = 0.5.
        for (int step = 0; step < n; ++step)
            if ((step * (row + 3)) % 5 < 2)
                p.setStep (p.currentPattern.load(), row, step, true, 0.1f + 0.9f * (float) ((step * 7 + row * 3) % 10) / 9.0f);
    }

    p.rowMuted[2] = true;
    p.rowSoloed[0] = true;
    p.rowSoloed[5] = true;
}

void songAt (ThwomperV2AudioProcessor& p, int position)
{
    // One entry per song slot, so the position passed in must be below numSongSlots.
    const int chain[numSongSlots] = { 0, 0, 1, 2, 0, 0, 1, 3, 2, 2, 1, 0, 3, 3, 2, 1 };

    for (int slot = 0; slot < numSongSlots; ++slot)
        p.songChain[(size_t) slot] = chain[slot];

    p.songMode = true;
    p.songPosition = position;
    // The current pattern follows the slot: position 6 gives pattern 1, position 13 gives pattern
    // 3.
    p.currentPattern = chain[position];
}
} // namespace

std::vector<SequencerScreenState> sequencerScreenStates()
{
    return {
        { "sequencer-empty", 1600, 880, [] (auto&, auto&) {} },
        { "sequencer-mixed", 1600, 880, mixedPattern },
        { "sequencer-mute-armed", 1600, 880, [] (auto& p, auto& v) { mixedPattern (p, v); v.armedMode = 1; } },
        { "sequencer-solo-armed", 1600, 880, [] (auto& p, auto& v) { mixedPattern (p, v); v.armedMode = 2; } },
        { "sequencer-song-mode", 1600, 880, [] (auto& p, auto& v) { songAt (p, 6); mixedPattern (p, v); } },
        { "sequencer-playing", 1600, 880,
          [] (auto& p, auto& v)
          {
              mixedPattern (p, v);
              p.playing = true;
              // The playhead sits on step 6 of the mixed groove.
              p.currentStep = 6;
          } },
        { "sequencer-playing-song", 1600, 880,
          [] (auto& p, auto& v)
          {
              songAt (p, 13);
              mixedPattern (p, v);
              p.playing = true;
              p.currentStep = 11;
          } },
        { "sequencer-short", 1400, 400, mixedPattern },
        { "sequencer-narrow", 1000, 560, mixedPattern },
    };
}

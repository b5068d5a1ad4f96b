/*
 * Builds a sequencer picture by reading the processor's atomics once. capture fills in the
 * pattern, the transport, the song chain and the view state. It then fills one Row per sequencer
 * row through captureRow, which names the row and copies its mute, solo, resolution and lit steps
 * with their velocities. The equality operators compare every captured field, so a fresh capture
 * can be tested against the last one before repainting.
 */
#include "editor/SequencerPicture.h"

#include <algorithm>

namespace
{
juce::String rowName (const ThwomperV2AudioProcessor& processor, int row)
{
    // A sound index outside 0..numSounds-1 names the row by its pad instead, with row 0 becoming
    // "Pad 1".
    const auto sound = processor.noteMap[(size_t) row].load();

    if (juce::isPositiveAndBelow (sound, numSounds))
        return processor.getSoundName (sound);

    return "Pad " + juce::String (row + 1);
}

SequencerPicture::Row captureRow (const ThwomperV2AudioProcessor& processor, int pattern, int row)
{
    SequencerPicture::Row picture;
    picture.name = rowName (processor, row);
    picture.muted = processor.rowMuted[(size_t) row].load();
    picture.soloed = processor.rowSoloed[(size_t) row].load();
    picture.stepsPerBar = ThwomperV2AudioProcessor::stepsPerBarForResolution (processor.rowResolution[(size_t) row].load());

    // Only the shown steps are read; the rest keep false and 0, so hidden steps never make two
    // rows differ.
    for (int step = 0; step < picture.stepsPerBar; ++step)
    {
        if (processor.isStepOn (pattern, row, step))
        {
            picture.lit[(size_t) step] = true;
            // Clamped to 0..1, so a stored velocity of 1.3 is kept as 1.
            picture.velocity[(size_t) step] = juce::jlimit (0.0f, 1.0f, processor.getStepVelocity (pattern, row, step));
        }
    }

    return picture;
}
} // namespace

bool SequencerPicture::Row::operator== (const Row& other) const
{
    return name == other.name && muted == other.muted && soloed == other.soloed && stepsPerBar == other.stepsPerBar
        && lit == other.lit && velocity == other.velocity;
}

bool SequencerPicture::anySoloed() const
{
    return std::any_of (rows.begin(), rows.end(), [] (const Row& row) { return row.soloed; });
}

bool SequencerPicture::operator== (const SequencerPicture& other) const
{
    return pattern == other.pattern && playing == other.playing && playhead == other.playhead && songMode == other.songMode
        && songPosition == other.songPosition && songChain == other.songChain
        && view.armedMode == other.view.armedMode && view.hasCopiedPattern == other.view.hasCopiedPattern
        && view.stepColour == other.view.stepColour && rows == other.rows;
}

SequencerPicture SequencerPicture::capture (const ThwomperV2AudioProcessor& processor, const ViewState& view)
{
    SequencerPicture picture;
    picture.pattern = processor.currentPattern.load();
    picture.playing = processor.playing.load();
    // Fixing these to -1 when stopped or outside song mode keeps a stale step or slot from making
    // two pictures differ.
    picture.playhead = picture.playing ? processor.currentStep.load() : -1;
    picture.songMode = processor.songMode.load();
    picture.songPosition = picture.songMode ? processor.songPosition.load() : -1;
    picture.view = view;

    for (size_t slot = 0; slot < picture.songChain.size(); ++slot)
        picture.songChain[slot] = processor.songChain[slot].load();

    for (int row = 0; row < numSequencerRows; ++row)
        picture.rows[(size_t) row] = captureRow (processor, picture.pattern, row);

    return picture;
}

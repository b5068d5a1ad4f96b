#include "processor/ThwomperV2AudioProcessor.h"

// The kit edits that are not sequencer steps: mute and solo of rows and pads,
// the note map, tempo, resolutions and the song chain.
namespace
{
constexpr int numResolutions = 6;

// One atomic step: two writers toggling at once both count.
void toggle (std::atomic<bool>& flag) noexcept
{
    auto expected = flag.load();

    while (! flag.compare_exchange_weak (expected, ! expected))
    {
    }
}
} // namespace

void ThwomperV2AudioProcessor::announceKitEdit (EditThread thread)
{
    presetManager.kitModified.store (true);

    if (thread == EditThread::audio)
        audioThreadEdits.add();
    else
        announceStateChange();
}

void ThwomperV2AudioProcessor::toggleRowMute (int row, EditThread thread)
{
    if (! juce::isPositiveAndBelow (row, numSequencerRows))
        return;

    toggle (rowMuted[(size_t) row]);
    announceKitEdit (thread);
}

void ThwomperV2AudioProcessor::toggleRowSolo (int row, EditThread thread)
{
    if (! juce::isPositiveAndBelow (row, numSequencerRows))
        return;

    toggle (rowSoloed[(size_t) row]);
    announceKitEdit (thread);
}

void ThwomperV2AudioProcessor::togglePadMute (int soundIndex)
{
    if (! juce::isPositiveAndBelow (soundIndex, numSounds))
        return;

    toggle (sounds[(size_t) soundIndex].muted);
    announceKitEdit (EditThread::message);
}

void ThwomperV2AudioProcessor::togglePadSolo (int soundIndex)
{
    if (! juce::isPositiveAndBelow (soundIndex, numSounds))
        return;

    toggle (sounds[(size_t) soundIndex].soloed);
    announceKitEdit (EditThread::message);
}

void ThwomperV2AudioProcessor::setNoteMapEntry (int pad, int soundIndex)
{
    if (! juce::isPositiveAndBelow (pad, numSounds) || ! juce::isPositiveAndBelow (soundIndex, numSounds))
        return;

    if (noteMap[(size_t) pad].exchange (soundIndex) != soundIndex)
        announceKitEdit (EditThread::message);
}

void ThwomperV2AudioProcessor::setTempo (float beatsPerMinute)
{
    if (! std::isfinite (beatsPerMinute))
        return;

    const auto limited = juce::jlimit (sequencertiming::minimumBpm, sequencertiming::maximumBpm, beatsPerMinute);

    if (bpm.exchange (limited) != limited)
        announceKitEdit (EditThread::message);
}

void ThwomperV2AudioProcessor::setRowResolution (int row, int resolutionIndex)
{
    if (! juce::isPositiveAndBelow (row, numSequencerRows) || ! juce::isPositiveAndBelow (resolutionIndex, numResolutions))
        return;

    if (rowResolution[(size_t) row].exchange (resolutionIndex) != resolutionIndex)
        announceKitEdit (EditThread::message);
}

void ThwomperV2AudioProcessor::cycleSongChainSlot (int slot)
{
    if (! juce::isPositiveAndBelow (slot, numSongSlots))
        return;

    auto& entry = songChain[(size_t) slot];
    auto expected = entry.load();

    // A stored pattern outside 0..3 (none should be) steps into the range.
    while (! entry.compare_exchange_weak (expected, ((expected + 1) % numPatterns + numPatterns) % numPatterns))
    {
    }

    announceKitEdit (EditThread::message);
}

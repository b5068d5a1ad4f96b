/*
 * Mute, solo, note map, tempo and song chain edits on the processor. Each checks its index or
 * value, changes one atomic, and then goes through announceKitEdit, which marks the kit modified
 * and tells the host. Edits from the audio thread only raise the AudioThreadEdits flag and leave
 * the announcement to its message-thread poll; the other edits announce at once.
 */
#include "processor/AtomicToggle.h"
#include "processor/ThwomperV2AudioProcessor.h"

#include <cmath>

// The kit edits besides steps and resolutions: mute and solo of rows and
// pads, the note map, tempo and the song chain; and their announcement.

void ThwomperV2AudioProcessor::announceKitEdit (EditThread thread)
{
    // Marked before either path, so the kit counts as modified even while an audio-thread
    // announcement waits for the next poll, up to about 50 ms later.
    presetManager.kitModified.store (true);

    // MIDI remote control passes EditThread::audio here, and the audio thread must not reach
    // updateHostDisplay.
    if (thread == EditThread::audio)
        audioThreadEdits.add();
    else
        announceStateChange();
}

void ThwomperV2AudioProcessor::toggleRowMute (int row, EditThread thread)
{
    if (! juce::isPositiveAndBelow (row, numSequencerRows))
        return;

    toggleAtomically (rowMuted[(size_t) row]);
    announceKitEdit (thread);
}

void ThwomperV2AudioProcessor::toggleRowSolo (int row, EditThread thread)
{
    if (! juce::isPositiveAndBelow (row, numSequencerRows))
        return;

    toggleAtomically (rowSoloed[(size_t) row]);
    announceKitEdit (thread);
}

void ThwomperV2AudioProcessor::togglePadMute (int soundIndex)
{
    if (! juce::isPositiveAndBelow (soundIndex, numSounds))
        return;

    toggleAtomically (sounds[(size_t) soundIndex].muted);
    announceKitEdit (EditThread::message);
}

void ThwomperV2AudioProcessor::togglePadSolo (int soundIndex)
{
    if (! juce::isPositiveAndBelow (soundIndex, numSounds))
        return;

    toggleAtomically (sounds[(size_t) soundIndex].soloed);
    announceKitEdit (EditThread::message);
}

void ThwomperV2AudioProcessor::setNoteMapEntry (int pad, int soundIndex)
{
    if (! juce::isPositiveAndBelow (pad, numSounds) || ! juce::isPositiveAndBelow (soundIndex, numSounds))
        return;

    // exchange returns the old entry, so setting a pad to the sound it already maps to neither
    // marks the kit nor tells the host.
    if (noteMap[(size_t) pad].exchange (soundIndex) != soundIndex)
        announceKitEdit (EditThread::message);
}

void ThwomperV2AudioProcessor::setTempo (float beatsPerMinute)
{
    if (! std::isfinite (beatsPerMinute))
        return;

    // Non-finite tempos are turned away above because jlimit would pass a NaN through unclamped.
    // For example, 300 becomes maximumBpm, 240.
    const auto limited = juce::jlimit (sequencertiming::minimumBpm, sequencertiming::maximumBpm, beatsPerMinute);

    if (bpm.exchange (limited) != limited)
        announceKitEdit (EditThread::message);
}

void ThwomperV2AudioProcessor::cycleSongChainSlot (int slot)
{
    if (! juce::isPositiveAndBelow (slot, numSongSlots))
        return;

    auto& entry = songChain[(size_t) slot];
    // If another thread changes the slot in between, the compare-exchange retries with the fresh
    // value, so no step of the cycle is lost. The double modulo brings a negative value into
    // range: with numPatterns 4, -3 gives ((-2) % 4 + 4) % 4 = 2, and 3 wraps to 0.
    auto expected = entry.load();

    // A stored pattern outside 0..3 (none should be) steps into the range.
    while (! entry.compare_exchange_weak (expected, ((expected + 1) % numPatterns + numPatterns) % numPatterns))
    {
    }

    announceKitEdit (EditThread::message);
}

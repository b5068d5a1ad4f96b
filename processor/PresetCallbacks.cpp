/*
 * Hooks through which a kit's samples and extra state move into and out of the processor. Each one
 * changes the sounds or the tree under stateMutex, except readKitSoundMetadata, which takes no
 * lock itself.
 */
#include "state/SampleCodec.h"
#include "processor/ThwomperV2AudioProcessor.h"

void ThwomperV2AudioProcessor::loadSampleFromWav (int soundIndex, const juce::MemoryBlock& wav)
{
    if (soundIndex < 0 || soundIndex >= numSounds)
        return;

    auto& sound = sounds[(size_t) soundIndex];

    // Empty bytes clear the sound, giving the empty buffer the prepared sample rate.
    if (wav.isEmpty())
    {
        const std::scoped_lock lock (stateMutex);
        sound.setSample (juce::AudioBuffer<float>(), getPreparedSampleRate());
        return;
    }

    // Bytes that fail to decode leave the sound's sample as it was.
    if (const auto decoded = decodeStoredWav (wav); decoded.sample)
    {
        const std::scoped_lock lock (stateMutex);
        sound.setSample (decoded.sample->audio, decoded.sample->sampleRate);
    }
}

void ThwomperV2AudioProcessor::applyKitExtras (const juce::ValueTree& kit)
{
    const std::scoped_lock lock (stateMutex);
    // Samples first, then the MIDI mapping, then the sequencer, all under one hold of the lock.
    readSamples (kit);
    readMidiMapping (kit);
    readSequencerState (kit);
}

void ThwomperV2AudioProcessor::readKitSoundMetadata (const juce::ValueTree& kit)
{
    readSoundMetadata (kit);
}

void ThwomperV2AudioProcessor::writeKitExtras (juce::ValueTree& kit)
{
    const std::scoped_lock lock (stateMutex);
    writeSoundMetadata (kit);
    writeMidiMapping (kit);
    writeSequencerState (kit);
}

#include "processor/StateTreeText.h"
#include "state/SamplesElement.h"
#include "processor/ThwomperV2AudioProcessor.h"

namespace
{
const juce::Identifier midiMappingType ("MidiMapping"), soundMetadataType ("SoundMetadata"), soundType ("Sound"),
    nameProperty ("name"), mutedProperty ("muted"), soloedProperty ("soloed");

juce::Identifier noteProperty (int entry)
{
    return "note" + juce::String (entry);
}
} // namespace

void ThwomperV2AudioProcessor::writeMidiMapping (juce::ValueTree& tree)
{
    const std::scoped_lock lock (stateMutex);
    juce::ValueTree mapping (midiMappingType);

    for (int i = 0; i < numSounds; ++i)
        mapping.setProperty (noteProperty (i), noteMap[(size_t) i].load(), nullptr);

    replaceChild (tree, mapping);
}

// Entries are stored as they are: one outside 0..11 silences its note.
void ThwomperV2AudioProcessor::readMidiMapping (const juce::ValueTree& tree)
{
    const std::scoped_lock lock (stateMutex);
    const auto mapping = tree.getChildWithName (midiMappingType);

    for (int i = 0; i < numSounds; ++i)
        if (mapping.hasProperty (noteProperty (i)))
            noteMap[(size_t) i] = integerValue (mapping[noteProperty (i)]);
}

void ThwomperV2AudioProcessor::writeSoundMetadata (juce::ValueTree& tree)
{
    const std::scoped_lock lock (stateMutex);
    juce::ValueTree metadata (soundMetadataType);

    for (int i = 0; i < numSounds; ++i)
    {
        const auto& sound = sounds[(size_t) i];
        juce::ValueTree entry (soundType);
        entry.setProperty (indexProperty, i, nullptr);
        entry.setProperty (nameProperty, sound.getName(), nullptr);
        entry.setProperty (mutedProperty, sound.muted.load() ? 1 : 0, nullptr);
        entry.setProperty (soloedProperty, sound.soloed.load() ? 1 : 0, nullptr);
        metadata.appendChild (entry, nullptr);
    }

    replaceChild (tree, metadata);
}

// Children are taken whatever their tag; a later one for the same sound wins.
void ThwomperV2AudioProcessor::readSoundMetadata (const juce::ValueTree& tree)
{
    const std::scoped_lock lock (stateMutex);

    for (const auto& entry : tree.getChildWithName (soundMetadataType))
    {
        const int i = integerValue (entry[indexProperty]);

        if (i < 0 || i >= numSounds)
            continue;

        auto& sound = sounds[(size_t) i];
        sound.setName (entry[nameProperty].toString());
        sound.muted = truthValue (entry[mutedProperty]);
        sound.soloed = truthValue (entry[soloedProperty]);
    }
}

// No lock: the name is published whole, so painting never waits for a
// restore or a load, and a rename is one publication that a restore running
// meanwhile either follows or replaces.
juce::String ThwomperV2AudioProcessor::getSoundName (int soundIndex) const
{
    if (soundIndex < 0 || soundIndex >= numSounds)
        return {};

    return sounds[(size_t) soundIndex].getName();
}

void ThwomperV2AudioProcessor::renameSound (int soundIndex, const juce::String& newName)
{
    if (soundIndex < 0 || soundIndex >= numSounds)
        return;

    sounds[(size_t) soundIndex].setName (newName);
    presetManager.kitModified = true;
}

void ThwomperV2AudioProcessor::readSamples (const juce::ValueTree& tree)
{
    const std::scoped_lock lock (stateMutex);
    SamplesBySound samples;
    // The kit's tree is the live state by now: what it keeps must be what plays.
    auto kept = tree;
    const auto dropped = decodeSamplesElement (kept, samples);
    giveSoundsTheirSamples (sounds, samples, getPreparedSampleRate());
    noteDroppedSamples (dropped, "a kit");
}

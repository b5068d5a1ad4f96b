/*
 * Moves samples between the state tree's "Samples" child and per-sound decoded samples.
 * decodeSamplesElement fills a SamplesBySound array and strips data that fails to decode, and
 * giveSoundsTheirSamples then hands that array to the sounds. storeSampleInTree writes through
 * sampleEntryOf, leaving one entry per sound, and does not check size itself: sampleFitsInTree is
 * that check.
 */
#include "state/SamplesElement.h"
#include "state/StateLimits.h"
#include "state/StateNumbers.h"

namespace
{
const juce::Identifier samplesType ("Samples"), sampleType ("Sample"), voiceIndexProperty ("voiceIndex"),
    dataProperty ("data");

int voiceIndexOf (const juce::ValueTree& entry)
{
    return integerIn (entry[voiceIndexProperty]);
}
} // namespace

std::vector<DroppedSample> decodeSamplesElement (juce::ValueTree& tree, SamplesBySound& samples)
{
    std::vector<DroppedSample> dropped;

    // Entries are read in tree order, so a later successful decode for a sound replaces an earlier
    // one in samples.
    for (auto entry : tree.getChildWithName (samplesType))
    {
        const int soundIndex = voiceIndexOf (entry);
        const auto* wav = entry[dataProperty].getBinaryData();

        if (soundIndex < 0 || soundIndex >= numSounds || wav == nullptr)
            continue;

        if (auto decoded = decodeStoredWav (*wav); decoded.sample)
        {
            samples[(size_t) soundIndex] = std::move (decoded.sample);
        }
        else
        {
            dropped.push_back ({ soundIndex, decoded.outcome });
            // The entry keeps its voiceIndex; only the data that gave no sample is removed.
            entry.removeProperty (dataProperty, nullptr);
        }
    }

    return dropped;
}

void giveSoundsTheirSamples (std::array<Sound, numSounds>& sounds, const SamplesBySound& samples, double currentSampleRate)
{
    for (size_t i = 0; i < sounds.size(); ++i)
    {
        if (const auto& sample = samples[i])
        {
            sounds[i].setSample (sample->audio, sample->sampleRate);
        }
        else
        {
            const auto held = sounds[i].getLatestSample();

            // Only a sound that holds audio is reset, so a sound that is already empty is left
            // alone.
            if (held != nullptr && held->getNumChannels() > 0)
                sounds[i].setSample (juce::AudioBuffer<float>(), currentSampleRate);
        }
    }
}

juce::ValueTree findStoredSample (const juce::ValueTree& tree, int soundIndex)
{
    const auto samples = tree.getChildWithName (samplesType);

    // Searching from the end finds the entry that wins in decodeSamplesElement.
    for (int i = samples.getNumChildren(); --i >= 0;)
        if (const auto entry = samples.getChild (i); voiceIndexOf (entry) == soundIndex && entry[dataProperty].isBinaryData())
            return entry;

    return {};
}

juce::ValueTree sampleEntryOf (juce::ValueTree& tree, int soundIndex)
{
    auto samples = tree.getChildWithName (samplesType);

    if (! samples.isValid())
    {
        samples = juce::ValueTree (samplesType);
        tree.appendChild (samples, nullptr);
    }

    juce::ValueTree entry;

    // A later entry for the same sound would override this one when read back.
    for (int i = samples.getNumChildren(); --i >= 0;)
    {
        // Each earlier match removes the match found before it: entries of a sound at positions 1,
        // 3 and 5 leave only position 1. Removing a later child does not shift the indices still
        // to visit.
        if (voiceIndexOf (samples.getChild (i)) != soundIndex)
            continue;

        if (entry.isValid())
            samples.removeChild (entry, nullptr);

        entry = samples.getChild (i);
    }

    if (! entry.isValid())
    {
        entry = juce::ValueTree (sampleType);
        entry.setProperty (voiceIndexProperty, soundIndex, nullptr);
        samples.appendChild (entry, nullptr);
    }

    return entry;
}

void storeSampleInTree (juce::ValueTree& tree, int soundIndex, const juce::MemoryBlock& wav)
{
    sampleEntryOf (tree, soundIndex).setProperty (dataProperty, wav, nullptr);
}

juce::int64 storedSampleBytesExcept (const juce::ValueTree& tree, int soundIndex)
{
    juce::int64 bytes = 0;

    for (const auto& entry : tree.getChildWithName (samplesType))
        if (const auto* wav = entry[dataProperty].getBinaryData(); wav != nullptr && voiceIndexOf (entry) != soundIndex)
            bytes += (juce::int64) wav->getSize();

    return bytes;
}

bool sampleFitsInTree (const juce::ValueTree& tree, int soundIndex, const juce::MemoryBlock& wav)
{
    // Example: 100 MiB stored for other sounds plus a 28 MiB WAV exactly reaches 128 MiB and still
    // fits; one byte more does not.
    return storedSampleBytesExcept (tree, soundIndex) + (juce::int64) wav.getSize() <= maxSampleBytesInState;
}

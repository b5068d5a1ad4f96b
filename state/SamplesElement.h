#pragma once

#include "engine/Sound.h"
#include "state/SampleCodec.h"
#include "state/SoundParameterTable.h"

#include <juce_data_structures/juce_data_structures.h>

#include <array>
#include <optional>
#include <vector>

// The "Samples" child of the state tree: one "Sample" per sound that holds a
// sample, with "voiceIndex" and the WAV bytes as the data-block property "data".

using SamplesBySound = std::array<std::optional<DecodedSample>, numSounds>;

// A stored sample that was left out: which sound's, and why.
struct DroppedSample
{
    int soundIndex = -1;
    SampleImport why = SampleImport::notAudio;
};

// Decodes the sample stored for each sound (a later entry overrides an earlier
// one; entries with an index outside 0..11 or data that is not a byte block
// are not samples). An entry whose data gives no sample (decodeStoredWav)
// loses its data, so that the tree stores what the sounds play; each such
// entry is named in what is returned.
std::vector<DroppedSample> decodeSamplesElement (juce::ValueTree& tree, SamplesBySound& samples);

// Gives each sound its decoded sample; a sound without one loses any sample it holds.
void giveSoundsTheirSamples (std::array<Sound, numSounds>& sounds, const SamplesBySound& samples, double currentSampleRate);

// The entry holding sound soundIndex's sample as decodeSamplesElement reads
// it: the last whose "voiceIndex" reads as that integer and whose data is a
// byte block. An invalid tree when there is none.
juce::ValueTree findStoredSample (const juce::ValueTree& tree, int soundIndex);

// The one entry of sound soundIndex in the tree's "Samples" child, created
// (with the child) when missing; other entries of the sound, which would
// override it when read back, are removed.
juce::ValueTree sampleEntryOf (juce::ValueTree& tree, int soundIndex);

// Stores the WAV bytes of a sound's sample in its entry (sampleEntryOf).
void storeSampleInTree (juce::ValueTree& tree, int soundIndex, const juce::MemoryBlock& wav);

// Bytes of the samples stored for every sound but one.
juce::int64 storedSampleBytesExcept (const juce::ValueTree& tree, int soundIndex);

// Whether wav can be stored as sound soundIndex's sample: a host's restore
// refuses a state whose samples together pass maxSampleBytesInState.
bool sampleFitsInTree (const juce::ValueTree& tree, int soundIndex, const juce::MemoryBlock& wav);

#pragma once

// Drives the processor's state block and sample import through their real
// interfaces: state blocks as a host holds them, audio files in a folder.

#include "processor/ThwomperV2AudioProcessor.h"
#include "tests/processor/HostileTexts.h"

#include <juce_audio_formats/juce_audio_formats.h>

#include <array>
#include <map>
#include <memory>

namespace statetest
{
juce::MemoryBlock stateBlockOf (ThwomperV2AudioProcessor& processor);

// The XML of the processor's state block.
std::unique_ptr<juce::XmlElement> stateXmlOf (ThwomperV2AudioProcessor& processor);

// A state block holding exactly this text, as the framework frames it.
juce::MemoryBlock blockFromText (const juce::String& xmlText);
juce::MemoryBlock blockFromXml (const juce::XmlElement& xml);

void restore (ThwomperV2AudioProcessor& processor, const juce::MemoryBlock& block);

// Everything a restore or an import can change: the state block, the sample
// object each sound was last given, and the transport.
struct ObservedState
{
    juce::MemoryBlock block;
    std::array<std::shared_ptr<const juce::AudioBuffer<float>>, numSounds> samples {};
    bool playing = false;

    bool operator== (const ObservedState& other) const;
};

ObservedState observe (ThwomperV2AudioProcessor& processor);

// A few cycles of a different tone on each channel, within +-0.8.
juce::AudioBuffer<float> testTone (int channels, int frames, double sampleRate);

juce::MemoryBlock wavBytes (const juce::AudioBuffer<float>& audio, double sampleRate, int bitsPerSample);

juce::File writeAudioFile (const juce::File& file, juce::AudioFormat& format, const juce::AudioBuffer<float>& audio,
                           double sampleRate, int bitsPerSample);

// After a restore or load of one of hostile::overflowingNumberLists: the
// list's sound first piece taken, every value of that list within range.
void expectSoundFirstPieceAndNothingOutOfRange (ThwomperV2AudioProcessor&, const hostile::NumberList&);

// The WAV bytes of each "Sample" element of a state, by "voiceIndex".
std::map<int, juce::MemoryBlock> storedSamples (const juce::XmlElement& state);

// Channels and frames of the sample a sound was last given; -1 for both when
// it was given none, so a failed import fails an expectation, not the program.
struct HeldSample
{
    int channels = -1, frames = -1;
};

HeldSample heldSample (const Sound& sound);

// A temporary folder that is removed with the object.
struct ScratchFolder
{
    ScratchFolder();
    ~ScratchFolder();
    juce::File folder;
};

// Imports a generated WAV file into a sound, as the sound panel does.
void importTone (ThwomperV2AudioProcessor& processor, int soundIndex, int channels, int frames, double sampleRate);
} // namespace statetest

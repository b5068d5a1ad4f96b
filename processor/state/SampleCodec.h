#pragma once

#include <juce_audio_formats/juce_audio_formats.h>

#include <optional>

// A sample's audio and the rate it was recorded at.
struct DecodedSample
{
    juce::AudioBuffer<float> audio;
    double sampleRate = 0.0;
};

// Audio that cannot be read, or that lies outside the bounds of StateLimits.h,
// gives nothing; an allocation failure gives nothing too.

// A file in any of the framework's basic formats, chosen by its extension.
std::optional<DecodedSample> decodeAudioFile (const juce::File& file);

// A complete WAV file held in memory, as a "Sample" element stores it.
std::optional<DecodedSample> decodeWavBytes (const juce::MemoryBlock& wav);

// Whether decodeWavBytes would give a sample, found from the header alone:
// nothing is decoded.
bool isReadableWav (const juce::MemoryBlock& wav);

// 16-bit PCM WAV at the sample's rate and channel count, with no metadata.
std::optional<juce::MemoryBlock> encodeWav16 (const DecodedSample& sample);

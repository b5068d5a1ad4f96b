#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

#include <functional>
#include <optional>

// A sample's audio and the rate it was recorded at.
struct DecodedSample
{
    juce::AudioBuffer<float> audio;
    double sampleRate = 0.0;
};

// What became of a sample file: taken, or why not.
enum class SampleImport
{
    loaded,
    noSuchSound,        // the sound index is outside 0..11
    cannotOpen,         // missing, a folder, or not readable
    tooBig,             // a file larger than maxSampleFileBytes
    notAudio,           // no format reads it
    damaged,            // its header claims more than its data holds, or it cannot be decoded
    tooManyChannels,    // more than maxSampleChannels
    unsupportedRate,    // outside minSampleRate..maxSampleRate
    tooLong,            // more than maxSampleFrames
    overLimits,         // its 16-bit copy would not fit in the state beside the other samples
    stopped             // decoding was asked to stop
};

// A file's sample, or why there is none.
struct DecodedFile
{
    std::optional<DecodedSample> sample;
    SampleImport outcome = SampleImport::notAudio;
};

// Audio that cannot be read, or that lies outside the bounds of StateLimits.h,
// gives nothing; an allocation failure gives nothing too.

// A file in the framework's basic formats or MP3, chosen by its extension.
// Everything is refused before decoding that the header tells; a file's
// header costs time and memory in proportion to its size at most. Any
// thread; stopRequested, when given, is asked between blocks of decoding.
DecodedFile decodeAudioFile (const juce::File& file, const std::function<bool()>& stopRequested = nullptr);

// A complete WAV file held in memory, as a "Sample" element stores it.
std::optional<DecodedSample> decodeWavBytes (const juce::MemoryBlock& wav);

// Whether decodeWavBytes would give a sample, found from the header alone:
// nothing is decoded.
bool isReadableWav (const juce::MemoryBlock& wav);

// 16-bit PCM WAV at the sample's rate and channel count, with no metadata.
std::optional<juce::MemoryBlock> encodeWav16 (const DecodedSample& sample);

// The size of encodeWav16's bytes for this many channels and frames, at most.
juce::int64 wav16Bytes (juce::int64 channels, juce::int64 frames);

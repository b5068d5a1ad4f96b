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

// What became of a sample file or a stored sample: taken, or why not.
enum class SampleImport
{
    loaded,
    noSuchSound,          // the sound index is outside 0..11
    cannotOpen,           // missing, a folder, or not readable
    tooBig,               // a file larger than maxSampleFileBytes
    notAudio,             // none of the formats a sample is taken from
    undecodable,          // the decoder cannot read its header: damaged, or an encoding or depth it does not read
    unsupportedEncoding,  // its audio is encoded in a way a sample is not taken from (ADPCM, A-law, ...)
    damaged,              // it holds less than its header claims, or its audio cannot be decoded
    tooManyChannels,      // more than maxSampleChannels
    unsupportedRate,      // outside minSampleRate..maxSampleRate
    tooLong,              // more than maxSampleFrames
    overLimits,           // its 16-bit copy would not fit in the state beside the other samples
    noFrames,             // it holds no audio
    notFinite,            // it holds values that are not numbers (NaN, infinities)
    silent,               // it holds nothing but digital silence
    stopped               // decoding was asked to stop
};

// Why a sample was not taken, as a sentence's end: "it holds no audio."
juce::String whySampleWasRefused (SampleImport outcome);

// A file's sample, or why there is none.
struct DecodedFile
{
    std::optional<DecodedSample> sample;
    SampleImport outcome = SampleImport::notAudio;
};

// Every sample is decoded by libsndfile, from files and from stored bytes
// alike. What a sample may be: WAV (also RF64 and Wave64), AIFF and AIFF-C,
// FLAC, Ogg (Vorbis, Opus) and MPEG audio (MP3, layers I and II), found by
// the file's first bytes (no other of the decoder's formats is shown a byte);
// integer samples of any depth up to 32 bits, 32- and 64-bit float. Every
// value taken is finite and within full scale; audio of no frames, or of
// digital silence only, is not a sample.
//
// Bounds: the file is read a few times at most (time in proportion to its
// size and its decoded length); memory is the decoded sample and a fixed
// amount beside it; stopRequested, when given, is asked at every read the
// decoder makes and between blocks of decoding, and once it says stop the
// decoding ends at once. Any thread.

// An audio file. A file whose length is not known (a pipe) is read into
// memory first, up to maxSampleFileBytes.
DecodedFile decodeAudioFile (const juce::File& file, const std::function<bool()>& stopRequested = nullptr);

// A complete WAV file held in memory, as a "Sample" element stores it:
// WAV, RF64 or Wave64 only.
DecodedFile decodeStoredWav (const juce::MemoryBlock& wav);

// Why decodeStoredWav would give no sample, or nothing when it would give
// one: the whole file is decoded, but nothing is kept.
std::optional<SampleImport> storedWavProblem (const juce::MemoryBlock& wav);

// 16-bit PCM WAV at the sample's rate and channel count, with no metadata.
std::optional<juce::MemoryBlock> encodeWav16 (const DecodedSample& sample);

// The size of encodeWav16's bytes for this many channels and frames, at most.
juce::int64 wav16Bytes (juce::int64 channels, juce::int64 frames);

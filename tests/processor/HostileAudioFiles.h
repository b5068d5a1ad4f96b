#pragma once

// Audio files built to make sample import slow or greedy, generated where
// they are used (never committed). Shared by the bad-input tests and the bench.

#include "state/SampleCodec.h"

#include <juce_audio_formats/juce_audio_formats.h>

#include <vector>

namespace hostile
{
// A 16-bit mono WAV of a short tone with this many empty chunks between its
// format and data chunks: eight bytes each, 9.6 MB for 1,200,000.
juce::MemoryBlock wavOfEmptyChunks (int chunks);

// A FLAC stream of noise on this many channels, about this many bytes long,
// whose header claims this many frames: the reader would give them all,
// silence after the noise.
juce::MemoryBlock flacClaimingFrames (int channels, juce::int64 claimedFrames, size_t bytes);

// An honest 16-bit stereo WAV at 48 kHz of this many seconds.
juce::MemoryBlock stereoWav (double seconds);

// A PCM WAV of silence, its header written as given.
juce::MemoryBlock silentWav (int channels, int bitsPerSample, juce::int64 frames, int sampleRate);

// Files that sample import refuses, each with the reason it gives.
struct RefusedFile
{
    const char* name;
    juce::MemoryBlock bytes;
    SampleImport why;
};

std::vector<RefusedFile> refusedSampleFiles();

// Audio files crafted against the readers that came before libsndfile, each
// built here: endless loops, costs that grow with the square of the file,
// heap garbage or numbers that are not numbers passed on as sound, silence
// taken for a sample.
struct CraftedFile
{
    const char* name;   // a file name, whose extension a drop takes
    const char* what;
    juce::MemoryBlock bytes;
    // What sample import makes of it, and the audio the sound then holds.
    SampleImport outcome;
    juce::AudioBuffer<float> audio;
};

std::vector<CraftedFile> craftedSampleFiles();

// The crafted files that, stored as a sound's sample in a state block, a kit
// or a sound preset, give no sample, with why: those the import refuses, and
// those that are no WAV (only a WAV is a stored sample).
std::vector<RefusedFile> craftedFilesStoredAsNoSample();

// The file, holding exactly the bytes (none: an empty file).
juce::File writtenFile (const juce::File& file, const juce::MemoryBlock& bytes);
} // namespace hostile

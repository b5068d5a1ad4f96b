#pragma once

// Drives a Sound offline the way the audio callback does (blocks split at
// events) and measures what comes out.

#include "engine/Sound.h"
#include "engine/SoundParams.h"
#include "tests/support/SignalPeak.h"

#include <juce_audio_basics/juce_audio_basics.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace enginetest
{
// One sine at the sound's pitch, nothing else: no noise, no clapper, no metal,
// a gentle 10 kHz low-pass (fully damped, so it leaves no residue), a flat
// equaliser, unit gain, centre pan, velocity ignored, a long linear envelope.
SoundParams cleanSine();

struct Event
{
    enum class Kind { hit, choke, snapshot };

    int sample = 0;
    Kind kind = Kind::hit;
    float velocity = 1.0f;
    int note = 60;
    const SoundParams* snapshot = nullptr;  // for Kind::snapshot; outlives the render
};

Event hitAt (int sample, float velocity = 1.0f, int note = 60);
Event chokeAt (int sample);
Event snapshotAt (int sample, const SoundParams& snapshot);

struct Stereo
{
    std::vector<float> left, right;

    // The end of the first block after which the sound had stopped playing
    // with no event left to come, or -1 when it played to the end.
    int stoppedAt = -1;

    std::vector<float> mono() const;
};

// Renders totalSamples from a prepared sound in blocks of blockSize, splitting
// a block wherever an event falls (events in time order), inside a
// flush-to-zero scope as the audio callback has. Any class with the engine's
// Sound interface can be rendered.
template <typename SoundType>
Stereo render (SoundType& sound, const std::vector<Event>& events, int totalSamples, int blockSize = 512)
{
    const juce::ScopedNoDenormals noDenormals;
    juce::AudioBuffer<float> block (2, blockSize);
    Stereo out;
    out.left.reserve (static_cast<size_t> (totalSamples));
    out.right.reserve (static_cast<size_t> (totalSamples));
    size_t nextEvent = 0;

    for (int blockStart = 0; blockStart < totalSamples; blockStart += blockSize)
    {
        const int blockLength = std::min (blockSize, totalSamples - blockStart);
        block.clear();
        sound.adoptPendingSample();
        int position = 0;

        while (position < blockLength)
        {
            while (nextEvent < events.size() && events[nextEvent].sample == blockStart + position)
            {
                const auto& e = events[nextEvent++];

                if (e.kind == Event::Kind::hit)
                    sound.noteOn (e.note, e.velocity);
                else if (e.kind == Event::Kind::choke)
                    sound.moveVoiceToTail();
                else
                    sound.SetParams (*e.snapshot);
            }

            int end = blockLength;

            if (nextEvent < events.size() && events[nextEvent].sample < blockStart + blockLength)
                end = events[nextEvent].sample - blockStart;

            sound.render (block, position, end - position);
            position = end;
        }

        out.left.insert (out.left.end(), block.getReadPointer (0), block.getReadPointer (0) + blockLength);
        out.right.insert (out.right.end(), block.getReadPointer (1), block.getReadPointer (1) + blockLength);

        if (out.stoppedAt < 0 && nextEvent == events.size() && ! sound.isPlaying())
            out.stoppedAt = blockStart + blockLength;
    }

    return out;
}

// A fresh Sound prepared at sampleRate with the snapshot applied.
std::unique_ptr<Sound> makeSound (const SoundParams& params, double sampleRate = 48000.0);

// A sample of the given shape holding one value throughout.
juce::AudioBuffer<float> constantSample (int channels, int length, float value);

// Frequency from upward zero crossings (linearly interpolated) in [from, to).
double zeroCrossingFrequency (const std::vector<float>& signal, double sampleRate, int from, int to);

using testsupport::peakIn;

// Magnitude of the signal's component at frequencyHz over [from, to) (Goertzel).
double toneMagnitude (const std::vector<float>& signal, double sampleRate, double frequencyHz, int from, int to);
} // namespace enginetest

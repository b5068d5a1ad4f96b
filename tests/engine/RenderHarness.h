#pragma once

// Drives a Sound offline the way the audio callback does (blocks split at
// events) and measures what comes out.

#include "engine/Sound.h"
#include "engine/SoundParams.h"
#include "tests/support/SignalPeak.h"

#include <juce_audio_basics/juce_audio_basics.h>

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
    enum class Kind { hit, choke };

    int sample = 0;
    Kind kind = Kind::hit;
    float velocity = 1.0f;
    int note = 60;
};

Event hitAt (int sample, float velocity = 1.0f, int note = 60);
Event chokeAt (int sample);

struct Stereo
{
    std::vector<float> left, right;

    std::vector<float> mono() const;
};

// Renders totalSamples from a prepared Sound in blocks of blockSize, splitting
// a block wherever an event falls (events in time order), inside a
// flush-to-zero scope as the audio callback has.
Stereo render (Sound& sound, const std::vector<Event>& events, int totalSamples, int blockSize = 512);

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

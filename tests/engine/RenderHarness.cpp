/*
 * Builds inputs for the engine tests and measures the audio they render. cleanSine fills a
 * parameter record for a single sine voice. The event helpers stamp hits, chokes and parameter
 * snapshots at sample positions for render to act on. makeSound prepares a Sound at a rate and
 * only then applies the parameters. The two measurements estimate a frequency from interpolated
 * upward zero crossings, and the size of one tone by Goertzel recursion, each over the sample
 * range [from, to).
 */
#include "RenderHarness.h"

#include <juce_audio_basics/juce_audio_basics.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace enginetest
{
SoundParams cleanSine()
{
    SoundParams p;
    p.oscWaveform = 0;
    p.oscPitch = 69.0f;
    p.oscDecay = 10.0f;
    p.oscShape = 0.0f;
    p.xModAmount = 0.0f;
    p.metalDispBypass = true;
    p.metalCombBypass = true;
    p.sourceMix = 0.0f;
    p.noiseAttack = 0.0f;
    p.noiseDecay = 0.001f;
    p.noiseShape = 0.0f;
    p.pitchEnvAmount = 0.0f;
    p.pitchEnvShape = 0.0f;
    p.filterCutoff = 10000.0f;
    p.filterRes = 0.707f;
    p.filterType = 0.0f;
    p.eqGain = 0.0f;
    p.masterVol = 1.0f;
    p.pan = 0.0f;
    p.velVol = 0.0f;
    return p;
}

Event hitAt (int sample, float velocity, int note)
{
    return Event { sample, Event::Kind::hit, velocity, note };
}

Event chokeAt (int sample)
{
    return Event { sample, Event::Kind::choke, 0.0f, 0 };
}

Event snapshotAt (int sample, const SoundParams& snapshot)
{
    // Only the address of snapshot is kept, so that record must stay alive until the render that
    // applies it has finished.
    return Event { sample, Event::Kind::snapshot, 0.0f, 0, &snapshot };
}

std::vector<float> Stereo::mono() const
{
    std::vector<float> m (left.size());

    for (size_t i = 0; i < m.size(); ++i)
        m[i] = 0.5f * (left[i] + right[i]);

    return m;
}

std::unique_ptr<Sound> makeSound (const SoundParams& params, double sampleRate)
{
    auto sound = std::make_unique<Sound>();
    sound->prepare (sampleRate);
    sound->SetParams (params);
    return sound;
}

juce::AudioBuffer<float> constantSample (int channels, int length, float value)
{
    juce::AudioBuffer<float> sample (channels, length);

    for (int c = 0; c < channels; ++c)
        juce::FloatVectorOperations::fill (sample.getWritePointer (c), value, length);

    return sample;
}

double zeroCrossingFrequency (const std::vector<float>& signal, double sampleRate, int from, int to)
{
    double first = -1.0, last = -1.0;
    int crossings = 0;

    // Starting at max(from, 1) keeps signal[i - 1] in range; to must not exceed the signal's size.
    for (int i = std::max (from, 1); i < to; ++i)
    {
        const float a = signal[static_cast<size_t> (i - 1)];
        const float b = signal[static_cast<size_t> (i)];

        if (a < 0.0f && b >= 0.0f)
        {
            // The zero point is placed on the straight line between the two samples: a = -0.25 and
            // b = 0.75 put the crossing a quarter sample after i - 1.
            const double at = (i - 1) + static_cast<double> (-a) / static_cast<double> (b - a);

            if (first < 0.0)
                first = at;

            last = at;
            ++crossings;
        }
    }

    // With fewer than two crossings there is no whole period to measure, so the result is 0.
    if (crossings < 2)
        return 0.0;

    // Completed periods over the span they cover: 5 crossings spread over 400 samples at 48 kHz
    // give 4 * 48000 / 400 = 480 Hz.
    return (crossings - 1) * sampleRate / (last - first);
}

double toneMagnitude (const std::vector<float>& signal, double sampleRate, double frequencyHz, int from, int to)
{
    const double w = 2.0 * juce::MathConstants<double>::pi * frequencyHz / sampleRate;
    const double coefficient = 2.0 * std::cos (w);
    double s1 = 0.0, s2 = 0.0;

    for (int i = from; i < to; ++i)
    {
        const double s0 = signal[static_cast<size_t> (i)] + coefficient * s1 - s2;
        s2 = s1;
        s1 = s0;
    }

    // The power comes from the last two filter states; the max in the next line stops rounding
    // from feeding a negative value to sqrt.
    const double power = s1 * s1 + s2 * s2 - coefficient * s1 * s2;
    // Scaling by 2 / (to - from) makes a sine of amplitude A at frequencyHz read close to A.
    return 2.0 * std::sqrt (std::max (power, 0.0)) / (to - from);
}
} // namespace enginetest

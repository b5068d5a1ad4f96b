/*
 * Builds two-channel test buffers at the shared rate by sampling functions of time, one value per
 * sample at time i / rate, and supplies a sine and a seeded noise source to sample.
 */
#include "TestSignals.h"

#include <cmath>
#include <memory>

namespace testsignals
{
juce::AudioBuffer<float> makeStereo (double seconds, const std::function<float (double)>& left,
                                     const std::function<float (double)>& right)
{
    juce::AudioBuffer<float> audio (2, (int) std::lround (seconds * rate));

    for (int i = 0; i < audio.getNumSamples(); ++i)
    {
        audio.setSample (0, i, left (i / rate));
        audio.setSample (1, i, right (i / rate));
    }

    return audio;
}

juce::AudioBuffer<float> makeSignal (double seconds, const std::function<float (double)>& valueAt)
{
    juce::AudioBuffer<float> audio (2, (int) std::lround (seconds * rate));

    for (int i = 0; i < audio.getNumSamples(); ++i)
    {
        const auto value = valueAt (i / rate);
        audio.setSample (0, i, value);
        audio.setSample (1, i, value);
    }

    return audio;
}

float sine (double t, double hz, double amplitude)
{
    return (float) (amplitude * std::sin (juce::MathConstants<double>::twoPi * hz * t));
}

std::function<float (double)> whiteNoise (float amplitude, int seed)
{
    // The generator is shared, so every copy of the returned function draws from one sequence;
    // time is ignored, so the values follow the order of calls, not t.
    auto random = std::make_shared<juce::Random> (seed);
    return [random, amplitude] (double) { return (random->nextFloat() * 2.0f - 1.0f) * amplitude; };
}
} // namespace testsignals

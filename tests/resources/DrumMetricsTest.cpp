// The measurements that judge the factory sounds, on signals whose answers are
// known: a decaying low sine, a high sine, three bursts of noise, an offset.

#include "resources/audition/DrumMetrics.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace
{
constexpr double rate = 48000.0;

juce::AudioBuffer<float> makeSignal (double seconds, const std::function<float (double)>& valueAt)
{
    juce::AudioBuffer<float> audio (2, (int) (seconds * rate));

    for (int i = 0; i < audio.getNumSamples(); ++i)
    {
        const auto value = valueAt (i / rate);
        audio.setSample (0, i, value);
        audio.setSample (1, i, value);
    }

    return audio;
}

float decayingSine (double t, double hz, double timeConstant)
{
    return (float) (0.5 * std::sin (juce::MathConstants<double>::twoPi * hz * t) * std::exp (-t / timeConstant));
}

// White noise that starts again at full level at each of the given times.
float bursts (double t, std::initializer_list<double> starts)
{
    static juce::Random random (1);
    double last = 0.0;

    for (const double start : starts)
        if (t >= start)
            last = start;

    return (float) ((random.nextFloat() * 2.0f - 1.0f) * 0.5 * std::exp (-(t - last) / 0.004));
}

TEST (DrumMetrics, ALowDecayingSine)
{
    const auto m = measureHit (makeSignal (1.0, [] (double t) { return decayingSine (t, 60.0, 0.1); }), rate);

    EXPECT_NEAR (m.peak, 0.5 * std::exp (-1.0 / 240.0 / 0.1), 0.001) << "the first crest, a quarter cycle in";
    EXPECT_GT (m.energyFraction (0, 150), 0.95);
    EXPECT_NEAR (m.peakHzAfter30ms, 60.0, 2.0);
    EXPECT_NEAR (m.pitchHz, 60.0, 1.0);
    EXPECT_GT (m.pitchClarity, 0.9);
    EXPECT_NEAR (m.lengthSeconds, 0.1 * std::log (100.0), 0.01) << "-40 dB of an exponential decay";
    EXPECT_EQ (m.attacksIn60ms, 0) << "the cycles of a low tone are no attacks";
}

TEST (DrumMetrics, AHighSine)
{
    const auto m = measureHit (makeSignal (0.5, [] (double t) { return decayingSine (t, 8000.0, 0.1); }), rate);

    EXPECT_NEAR (m.centroidHz, 8000.0, 100.0);
    EXPECT_LT (m.energyFraction (0, 1000), 0.01);
    EXPECT_GT (m.energyFraction (2000, 30000), 0.99);
}

TEST (DrumMetrics, CountsTheRepeatedAttacksOfAClap)
{
    const auto m = measureHit (makeSignal (0.3, [] (double t) { return bursts (t, { 0.0, 0.011, 0.033 }); }), rate);

    EXPECT_EQ (m.attacksIn60ms, 3);
}

TEST (DrumMetrics, SilenceAndOffset)
{
    const auto silent = measureHit (makeSignal (0.3, [] (double) { return 0.0f; }), rate);
    EXPECT_EQ (silent.peak, 0.0f);
    EXPECT_EQ (silent.lengthSeconds, 0.0);
    EXPECT_EQ (silent.attacksIn60ms, 0);

    const auto offset = measureHit (makeSignal (0.3, [] (double) { return 0.01f; }), rate);
    EXPECT_NEAR (offset.dcOffset, 0.01f, 1.0e-6f);

    const auto broken = measureHit (makeSignal (0.3, [] (double t) { return t > 0.1 ? NAN : 0.1f; }), rate);
    EXPECT_FALSE (broken.allFinite);
}
} // namespace

// The buzz measure of cymbals: how long one narrow partial stands out of its
// neighbourhood, on noise alone, on noise with a steady tone, and on tones the
// measure leaves alone.

#include "TestSignals.h"
#include "resources/audition/SteadyPartials.h"

#include <gtest/gtest.h>

namespace
{
using namespace testsignals;

// Noise at 0.1 with a 3 kHz tone about 25 dB above the noise in its bin, from
// 0.2 s for toneSeconds (at toneHz).
juce::AudioBuffer<float> noiseWithTone (double toneSeconds, double toneHz = 3000.0)
{
    const auto noise = whiteNoise (0.1f, 11);
    return makeSignal (1.5, [=] (double t)
    {
        return noise (t) + (t >= 0.2 && t < 0.2 + toneSeconds ? sine (t, toneHz, 0.05) : 0.0f);
    });
}

TEST (SteadyPartials, NoiseHasNone)
{
    EXPECT_LT (longestSteadyPartialSeconds (noiseWithTone (0.0), rate), 0.03);
}

TEST (SteadyPartials, ASteadyToneLastsAsLongAsItSounds)
{
    EXPECT_NEAR (longestSteadyPartialSeconds (noiseWithTone (0.8), rate), 0.8, 0.06);
    EXPECT_NEAR (longestSteadyPartialSeconds (noiseWithTone (0.1), rate), 0.1, 0.06);
}

TEST (SteadyPartials, LeavesLowTonesAndQuietFramesAlone)
{
    EXPECT_LT (longestSteadyPartialSeconds (noiseWithTone (0.8, 200.0), rate), 0.03) << "under 400 Hz";

    // a loud burst, then the same tone 60 dB down: its frames are not looked at
    const auto audio = makeSignal (1.5, [] (double t) { return t < 0.1 ? sine (t, 5000.0, 0.9) : sine (t, 3000.0, 0.0009); });
    EXPECT_LT (longestSteadyPartialSeconds (audio, rate), 0.2);
}
} // namespace

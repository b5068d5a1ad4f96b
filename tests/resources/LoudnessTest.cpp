// Integrated loudness on signals whose loudness is known: a 1 kHz sine at any
// rate, the K-weighting's low cut and high shelf, silence, and the gates.

#include "TestSignals.h"
#include "resources/audition/Loudness.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
using namespace testsignals;

juce::AudioBuffer<float> sineAt (double sampleRate, double hz, double amplitude, double seconds)
{
    juce::AudioBuffer<float> audio (2, (int) std::lround (seconds * sampleRate));

    for (int i = 0; i < audio.getNumSamples(); ++i)
        for (int channel = 0; channel < 2; ++channel)
            audio.setSample (channel, i, sine (i / sampleRate, hz, amplitude));

    return audio;
}

// A 1 kHz sine peaking at -20 dBFS in both channels reads -20 LUFS: the
// weighting's gain at 1 kHz makes up for the -0.691 of the definition.
class LoudnessAtRate : public ::testing::TestWithParam<double>
{
};

TEST_P (LoudnessAtRate, OfAOneKilohertzSine)
{
    EXPECT_NEAR (integratedLoudness (sineAt (GetParam(), 1000.0, 0.1, 3.0), GetParam()), -20.0, 0.05);
}

INSTANTIATE_TEST_SUITE_P (Loudness, LoudnessAtRate, ::testing::Values (44100.0, 48000.0, 96000.0));

TEST (Loudness, WeightsLowsDownAndHighsUp)
{
    const double at1k = integratedLoudness (sineAt (rate, 1000.0, 0.1, 3.0), rate);
    const double at30 = integratedLoudness (sineAt (rate, 30.0, 0.1, 3.0), rate);
    const double at10k = integratedLoudness (sineAt (rate, 10000.0, 0.1, 3.0), rate);

    EXPECT_LT (at30, at1k - 6.0) << "the low cut under 40 Hz";
    EXPECT_NEAR (at10k - at1k, 4.0 - 0.69, 0.3) << "the 4 dB shelf, less its gain at 1 kHz";
}

TEST (Loudness, SilenceIsGatedAway)
{
    EXPECT_EQ (integratedLoudness (makeSignal (2.0, [] (double) { return 0.0f; }), rate), -200.0);
    EXPECT_EQ (integratedLoudness (sineAt (rate, 1000.0, 1.0e-4, 2.0), rate), -200.0) << "-80 LUFS is under the absolute gate";
    EXPECT_EQ (integratedLoudness (makeSignal (0.3, [] (double t) { return sine (t, 1000.0, 0.1); }), rate), -200.0)
        << "shorter than one 400 ms block";
}

// A quiet stretch 40 dB down is left out by the relative gate: the result is
// that of the loud part alone, not the mean of both.
TEST (Loudness, RelativeGateLeavesOutQuietStretches)
{
    const auto audio = makeSignal (8.0, [] (double t) { return sine (t, 1000.0, t < 4.0 ? 0.1 : 0.001); });

    EXPECT_NEAR (integratedLoudness (audio, rate), -20.0, 0.3);
}
} // namespace

// The measurements that judge the factory sounds, on signals whose answers are
// known: a decaying low sine, a high sine, three bursts of noise, an offset,
// decays that end smoothly or are cut, stereo images, and pairs of hits a
// listener tells apart or not.

#include "TestSignals.h"
#include "resources/audition/SoundDifference.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
using namespace testsignals;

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
// The tail rule: a decay that fades out has no cut; one that stops while still
// loud has a cut at the level it stopped from; a stop far down is no cut; and
// a render that ends while the sound is loud counts as a stop.
struct TailCase
{
    const char* name;
    double stopSeconds;        // the sound is silenced from here on
    double renderedSeconds;
    double expectedCutDb;      // -200: none
};

class TailRule : public ::testing::TestWithParam<TailCase>
{
};

TEST_P (TailRule, FindsTheStepThatIsHeardAsACut)
{
    const auto& c = GetParam();
    // 1 kHz decaying by 20 dB every 0.1 s (time constant 0.1 / ln 10 s).
    const double timeConstant = 0.1 / std::log (10.0);
    const auto m = measureHit (makeSignal (c.renderedSeconds, [&] (double t)
    {
        return t < c.stopSeconds ? decayingSine (t, 1000.0, timeConstant) : 0.0f;
    }), rate);

    if (c.expectedCutDb <= -200.0)
    {
        EXPECT_LT (m.cutFromDb, audibleCutDb);
        EXPECT_TRUE (m.endsWithoutCut());
    }
    else
    {
        EXPECT_NEAR (m.cutFromDb, c.expectedCutDb, 1.5);
        EXPECT_EQ (m.endsWithoutCut(), c.expectedCutDb <= audibleCutDb);
    }
}

INSTANTIATE_TEST_SUITE_P (DrumMetrics, TailRule, ::testing::Values (
    TailCase { "fadesOut", 10.0, 1.0, -200.0 },
    TailCase { "gatedAt20dB", 0.1, 1.0, -20.0 },
    TailCase { "gatedAt30dB", 0.15, 1.0, -30.0 },
    TailCase { "stopsFarDown", 0.3, 1.0, -60.0 },
    TailCase { "renderEndsWhileLoud", 10.0, 0.1, -20.0 }),
    [] (const auto& info) { return std::string (info.param.name); });

TEST (DrumMetrics, StereoImage)
{
    const auto noise = whiteNoise (0.3f, 7);
    const auto otherNoise = whiteNoise (0.3f, 8);

    const auto centred = measureHit (makeSignal (0.5, noise), rate);
    EXPECT_NEAR (centred.balanceDb, 0.0, 1.0e-9);
    EXPECT_LE (centred.sideToMidDb, -100.0);
    EXPECT_NEAR (centred.monoLossDb, 0.0, 1.0e-9);

    const auto louderRight = measureHit (makeStereo (0.5, [] (double t) { return sine (t, 440.0, 0.1); },
                                                     [] (double t) { return sine (t, 440.0, 0.2); }), rate);
    EXPECT_NEAR (louderRight.balanceDb, 6.02, 0.01);

    const auto leftOnly = measureHit (makeStereo (0.5, noise, [] (double) { return 0.0f; }), rate);
    EXPECT_LE (leftOnly.balanceDb, -100.0) << "a silent right channel is as far left as it gets";
    EXPECT_NEAR (leftOnly.sideToMidDb, 0.0, 0.01);

    const auto uncorrelated = measureHit (makeStereo (2.0, noise, otherNoise), rate);
    EXPECT_NEAR (uncorrelated.sideToMidDb, 0.0, 0.2);
    EXPECT_NEAR (uncorrelated.monoLossDb, -3.01, 0.2) << "half the power is lost in the mono sum";
    EXPECT_NEAR (leftOnly.monoLossDb, -3.01, 0.01) << "the mono sum of one channel, against both";
}

TEST (DrumMetrics, AntiphaseCancelsInMono)
{
    const auto m = measureHit (makeStereo (0.5, [] (double t) { return sine (t, 440.0, 0.2); },
                                           [] (double t) { return sine (t, 440.0, -0.2); }), rate);
    EXPECT_GE (m.sideToMidDb, 100.0);
    EXPECT_LE (m.monoLossDb, -100.0);
}

// Audibly different: one step of spectrum, length or pitch is the threshold.
TEST (SoundDifference, OneStepOfLengthOrPitchIsAudible)
{
    auto hit = [] (double hz, double timeConstant)
    {
        return measureHit (makeSignal (2.0, [=] (double t) { return decayingSine (t, hz, timeConstant); }), rate);
    };

    // 100 Hz and a semitone above lie in the same third-octave band.
    const auto reference = hit (100.0, 0.1);
    const auto same = compareHits (reference, hit (100.0, 0.1));
    EXPECT_NEAR (same.audibility(), 0.0, 1.0e-9);
    EXPECT_FALSE (same.isAudible());

    const auto longer = compareHits (reference, hit (100.0, 0.1 * SoundDifference::lengthStepRatio));
    EXPECT_NEAR (longer.lengthRatio, SoundDifference::lengthStepRatio, 0.05);
    EXPECT_NEAR (longer.audibility(), 1.0, 0.15);

    const auto slightlyLonger = compareHits (reference, hit (100.0, 0.11));
    EXPECT_FALSE (slightlyLonger.isAudible());

    const auto higher = compareHits (reference, hit (100.0 * std::pow (2.0, 1.0 / 12.0), 0.1));
    EXPECT_NEAR (higher.pitchSemitones, 1.0, 0.05);
    EXPECT_NEAR (higher.audibility(), 1.0, 0.15);

    const auto slightlyHigher = compareHits (reference, hit (100.0 * std::pow (2.0, 0.3 / 12.0), 0.1));
    EXPECT_NEAR (slightlyHigher.pitchSemitones, 0.3, 0.05);
    EXPECT_FALSE (slightlyHigher.isAudible());
}

// Noise has no pitch: two noises differ only by their spectral envelopes.
TEST (SoundDifference, NoiseIsComparedByItsSpectralEnvelope)
{
    const auto white = measureHit (makeSignal (0.5, whiteNoise (0.3f, 3)), rate);
    const auto otherWhite = measureHit (makeSignal (0.5, whiteNoise (0.3f, 4)), rate);

    // the same white noise run through a one-pole low-pass at about 1 kHz
    const auto noise = whiteNoise (0.3f, 5);
    const auto r = std::exp (-juce::MathConstants<double>::twoPi * 1000.0 / rate);
    double state = 0.0;
    const auto dull = measureHit (makeSignal (0.5, [&] (double t)
    {
        state = (1.0 - r) * noise (t) + r * state;
        return (float) state;
    }), rate);

    const auto alike = compareHits (white, otherWhite);
    EXPECT_EQ (alike.pitchSemitones, 0.0);
    EXPECT_LT (alike.spectrumDb, 1.0);
    EXPECT_FALSE (alike.isAudible());

    const auto different = compareHits (white, dull);
    EXPECT_GT (different.spectrumDb, SoundDifference::spectrumStepDb);
    EXPECT_TRUE (different.isAudible());
}
} // namespace

// Every hit starts from the same state, and block boundaries do not change
// the sound: renders are compared bit for bit.

#include "RenderHarness.h"

#include <gtest/gtest.h>

namespace
{
using namespace enginetest;

// Every stage in use: the six-square cluster, noise in stereo, all three
// envelopes, the clapper, a swept resonant filter, dispersion (without the
// wandering delay, which by design is not restarted per hit), shifted comb
// banks, drive and equaliser.
SoundParams everyStage (float oscDecay, float noiseDecay, float xModAmount)
{
    SoundParams p;
    p.oscWaveform = 4;
    p.oscPitch = 55.0f;
    p.oscDecay = oscDecay;
    p.oscShape = 30.0f;
    p.xModAmount = xModAmount;
    p.sourceMix = 0.5f;
    p.noiseAttack = 0.005f;
    p.noiseDecay = noiseDecay;
    p.noiseShape = -20.0f;
    p.noiseFilterCutoff = 5000.0f;
    p.noiseStereo = 0.5f;
    p.pitchEnvAmount = 12.0f;
    p.pitchEnvDecay = 0.05f;
    p.pitchEnvShape = 10.0f;
    p.pitchFollow = 0.5f;
    p.filterCutoff = 6000.0f;
    p.filterRes = 3.0f;
    p.filterType = 0.7f;
    p.filterEnvAmount = 0.5f;
    p.stutterLength = 0.3f;
    p.stutterStrength = 0.6f;
    p.metalDispBypass = false;
    p.metalDispDelay = 0.003f;
    p.metalDispMix = 0.6f;
    p.metalAllpassDelay = 0.5f;
    p.metalAllpass1 = 0.45f;
    p.metalAllpass2 = 0.65f;
    p.metalPhaseDistortion = 0.3f;
    p.metalFeedbackDb = -12.0f;
    p.metalVibratoDepth = 0.0f;
    p.metalCombBypass = false;
    p.metalCombMix = 0.7f;
    p.metalCombFeedbackTrim.fill (0.9f);
    p.metalBankShift = { 50.0f, -30.0f, 0.0f };
    p.metalBankLevel = { 0.8f, 0.8f, 0.8f };
    p.distDrive = 3.0f;
    p.eqFreq = 2000.0f;
    p.eqGain = 4.0f;
    p.eqQ = 0.8f;
    p.masterVol = 0.7f;
    p.pan = 0.3f;
    p.velVol = 0.5f;
    p.velCut = 0.3f;
    p.velDecay = 0.2f;
    return p;
}

TEST (Determinism, TwoHitsSeparatedBySilenceAreBitIdentical)
{
    constexpr int gap = 288 * 512;
    auto sound = makeSound (everyStage (0.15f, 0.1f, 0.4f), 48000.0);

    const auto first = render (*sound, { hitAt (0, 0.9f, 40) }, gap);
    ASSERT_FALSE (sound->isPlaying()) << "the first hit must have ended before the second";
    const auto second = render (*sound, { hitAt (0, 0.9f, 40) }, gap);

    EXPECT_GT (peakIn (first.left, 0, gap), 0.01f);
    EXPECT_EQ (first.left, second.left);
    EXPECT_EQ (first.right, second.right);
}

TEST (Determinism, AfterASampleRateChangeAHitSoundsAsOnAFreshSound)
{
    const auto p = everyStage (0.15f, 0.1f, 0.4f);
    const auto hit = hitAt (0, 0.9f, 40);

    auto sound = makeSound (p, 44100.0);
    render (*sound, { hit }, 4096);

    // The host changes the rate; the audio callback then hands over the
    // unchanged snapshot again.
    sound->prepare (96000.0);
    sound->SetParams (p);
    const auto afterChange = render (*sound, { hit }, 9600);

    auto fresh = makeSound (p, 96000.0);
    const auto expected = render (*fresh, { hit }, 9600);

    EXPECT_GT (peakIn (expected.left, 0, 9600), 0.01f);
    EXPECT_EQ (afterChange.left, expected.left);
    EXPECT_EQ (afterChange.right, expected.right);
}

class BlockSizeInvariance : public ::testing::TestWithParam<int> {};

TEST_P (BlockSizeInvariance, OutputIsBitIdenticalForAnyBlockSize)
{
    // Hits, a retrigger inside a sounding hit and a choke, all while the
    // envelopes still run, so silence detection (decided per block) is not involved.
    const std::vector<Event> events { hitAt (0, 1.0f, 40), hitAt (3000, 0.8f, 45), chokeAt (9000), hitAt (12000, 0.7f, 38) };
    constexpr int length = 30000;
    const auto p = everyStage (1.0f, 0.8f, 0.0f);

    auto reference = makeSound (p, 48000.0);
    const auto expected = render (*reference, events, length, 512);

    auto sound = makeSound (p, 48000.0);
    const auto out = render (*sound, events, length, GetParam());

    EXPECT_EQ (out.left, expected.left);
    EXPECT_EQ (out.right, expected.right);
}

INSTANTIATE_TEST_SUITE_P (BlockSizes, BlockSizeInvariance, ::testing::Values (1, 7, 64, 4096, 4097));
} // namespace

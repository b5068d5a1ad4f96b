// When a voice stops: after its envelopes, 0.15 s of quiet blocks, or 8 s at most.

#include "RenderHarness.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
using namespace enginetest;

// Envelopes run but nothing is heard: no oscillator and no noise in the mix.
SoundParams silentEnvelopes()
{
    SoundParams p = cleanSine();
    p.oscWaveform = 6;
    p.sourceMix = 0.0f;
    p.oscDecay = 0.01f;
    p.noiseDecay = 0.02f;
    return p;
}

// A short burst into twelve comb lines tuned to 20 Hz that barely lose energy:
// they ring far longer than 8 seconds. The burst outlasts the first block: a
// voice whose envelopes end inside its first block without a sound in it never
// counts as sounding, and the combs only answer after 50 ms.
SoundParams ringingCombs()
{
    SoundParams p = cleanSine();
    p.oscDecay = 0.05f;
    p.filterCutoff = 8000.0f;
    p.metalCombBypass = false;
    p.metalCombMix = 1.0f;
    p.metalCombFrequency.fill (20.0f);
    p.metalCombFeedbackTrim.fill (0.995f);
    p.metalBankHighpassCutoff.fill (20.0f);
    return p;
}

// Number of samples rendered when both envelopes had ended, rendering one sample at a time.
int samplesUntilEnvelopesEnd (const SoundParams& p, double sampleRate)
{
    auto sound = makeSound (p, sampleRate);
    sound->noteOn (60, 1.0f);
    juce::AudioBuffer<float> buffer (2, 1);

    for (int rendered = 1;; ++rendered)
    {
        buffer.clear();
        sound->render (buffer, 0, 1);

        if (sound->getEnvelopePosition (Sound::Envelope::amplitude).stage == VoiceEnvelope::Stage::idle
            && sound->getEnvelopePosition (Sound::Envelope::noise).stage == VoiceEnvelope::Stage::idle)
            return rendered;
    }
}

// Renders until the sound stops, in blocks; returns the samples rendered by then.
int samplesUntilSilent (const SoundParams& p, double sampleRate, int blockSize, int limit,
                        bool emptyRenderAfterHit = false)
{
    auto sound = makeSound (p, sampleRate);
    sound->noteOn (60, 1.0f);
    const juce::ScopedNoDenormals noDenormals;
    juce::AudioBuffer<float> buffer (2, blockSize);
    int rendered = 0;

    if (emptyRenderAfterHit)
        sound->render (buffer, 0, 0);

    while (sound->isPlaying() && rendered < limit)
    {
        buffer.clear();
        sound->render (buffer, 0, blockSize);
        rendered += blockSize;
    }

    return rendered;
}

int roundUpToBlock (int samples, int blockSize)
{
    return (samples + blockSize - 1) / blockSize * blockSize;
}

struct SilenceCase
{
    double sampleRate;
    int blockSize;
};

class SilenceDetection : public ::testing::TestWithParam<SilenceCase> {};

TEST_P (SilenceDetection, EndsTheVoiceAfterFifteenHundredthsOfQuiet)
{
    const auto c = GetParam();
    const auto p = silentEnvelopes();
    const int envelopesEnd = samplesUntilEnvelopesEnd (p, c.sampleRate);
    const int quiet = static_cast<int> (std::lround (0.15 * c.sampleRate));

    // The block in which the envelopes end is the first quiet one.
    const int endBlockStart = (envelopesEnd - 1) / c.blockSize * c.blockSize;
    const int expected = endBlockStart + roundUpToBlock (quiet, c.blockSize);

    EXPECT_EQ (samplesUntilSilent (p, c.sampleRate, c.blockSize, 1000000), expected);
}

TEST_P (SilenceDetection, ARingingVoiceStopsAfterEightSecondsAtMost)
{
    const auto c = GetParam();
    const auto p = ringingCombs();
    const int envelopesEnd = samplesUntilEnvelopesEnd (p, c.sampleRate);
    const int cap = static_cast<int> (std::lround (8.0 * c.sampleRate));

    const int endBlockStart = (envelopesEnd - 1) / c.blockSize * c.blockSize;
    const int expected = endBlockStart + roundUpToBlock (cap, c.blockSize);

    EXPECT_EQ (samplesUntilSilent (p, c.sampleRate, c.blockSize, 20 * static_cast<int> (c.sampleRate)), expected);
}

INSTANTIATE_TEST_SUITE_P (Cases, SilenceDetection,
                          ::testing::Values (SilenceCase { 44100.0, 1 }, SilenceCase { 48000.0, 1 },
                                             SilenceCase { 44100.0, 512 }, SilenceCase { 48000.0, 100 }),
                          [] (const auto& info) { return "case" + std::to_string (info.index); });

struct EmptyRenderCase
{
    bool emptyRenderAfterHit;
    int expectedSamples;
};

class EmptyRender : public ::testing::TestWithParam<EmptyRenderCase> {};

TEST_P (EmptyRender, StillTakesPartInSilenceDetection)
{
    // Inaudible envelopes that end inside the first 512-sample block. Without
    // the empty render the hit never sounded and ends with that block; the
    // empty render saw the envelopes running, so the voice then waits for
    // 0.15 s of quiet blocks (7200 samples at 48 kHz, whole blocks: 7680).
    const auto c = GetParam();
    SoundParams p = silentEnvelopes();
    p.oscDecay = 0.0f;
    p.noiseDecay = 0.0f;

    EXPECT_EQ (samplesUntilSilent (p, 48000.0, 512, 1000000, c.emptyRenderAfterHit), c.expectedSamples);
}

INSTANTIATE_TEST_SUITE_P (Cases, EmptyRender,
                          ::testing::Values (EmptyRenderCase { false, 512 }, EmptyRenderCase { true, 7680 }),
                          [] (const auto& info) { return "case" + std::to_string (info.index); });

TEST (SilenceDetection, TheRingStillSoundsJustBeforeTheCap)
{
    auto sound = makeSound (ringingCombs(), 48000.0);
    const auto out = render (*sound, { hitAt (0) }, 8 * 48000 - 2400);
    EXPECT_GT (peakIn (out.left, 8 * 48000 - 4800, 8 * 48000 - 2400), 0.001f);
}

TEST (SilenceDetection, AVoiceRingsOnAfterItsEnvelopesThroughFilterMetalAndOutput)
{
    auto sound = makeSound (ringingCombs(), 48000.0);
    const int envelopesEnd = samplesUntilEnvelopesEnd (ringingCombs(), 48000.0);
    const auto out = render (*sound, { hitAt (0) }, envelopesEnd + 48000);
    EXPECT_TRUE (sound->isPlaying());
    EXPECT_GT (peakIn (out.left, envelopesEnd + 24000, envelopesEnd + 48000), 0.001f);
}
} // namespace

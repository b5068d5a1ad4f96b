// Sample playback, the clapper and the noise source, measured on rendered audio.

#include "RenderHarness.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
using namespace enginetest;

// Output rate for every sound here except the equaliser test, which builds its own at 32 kHz.
constexpr double rate = 48000.0;

// Starts from the clean sine and switches to the waveform setting these tests play samples
// through; oscPitch sets the speed relative to note 60.
SoundParams samplePlayback (float oscPitch)
{
    SoundParams p = cleanSine();
    p.oscWaveform = 5;
    p.oscPitch = oscPitch;
    return p;
}

// Zeros with a unit impulse at each multiple of spacing, skipping index 0: length 20000 and
// spacing 1000 give 19 impulses at 1000 to 19000, matching k = 1 to 19 below.
juce::AudioBuffer<float> impulseTrain (int length, int spacing)
{
    juce::AudioBuffer<float> sample (1, length);
    sample.clear();

    for (int i = spacing; i < length; i += spacing)
        sample.setSample (0, i, 1.0f);

    return sample;
}

// The speeds follow 2^((oscPitch - 60) / 12) times sourceRate / rate; for example, 67 at 44100
// gives 1.4983 x 0.91875 = 1.37657.
struct SpeedCase
{
    float oscPitch;
    double sourceRate;
    double speed;   // source samples per output sample
};

class SampleSpeed : public ::testing::TestWithParam<SpeedCase> {};

TEST_P (SampleSpeed, PlaysAtThePitchRelativeToNote60AndTheRateRatio)
{
    const auto c = GetParam();
    constexpr int spacing = 1000;
    auto sound = makeSound (samplePlayback (c.oscPitch), rate);
    sound->setSample (impulseTrain (20 * spacing, spacing), c.sourceRate);

    // Long enough to reach the last source sample at output index 20 * spacing / speed, plus 100
    // samples of margin.
    const int length = static_cast<int> (20 * spacing / c.speed) + 100;
    const auto out = render (*sound, { hitAt (0) }, length);

    for (int k = 1; k < 20; ++k)
    {
        // Impulse k sits at k * spacing in the source, so it lands at k * spacing / speed in the
        // output: 7000 / 1.376569 is about 5085.
        const double expected = k * spacing / c.speed;
        // Half the output spacing on each side, so the search never reaches a neighbouring
        // impulse; at speed 2 impulses are 500 apart and the window is 250.
        const int window = static_cast<int> (spacing / c.speed / 2);
        // The scan starts at the window's lower edge and keeps the first index holding the
        // maximum.
        int loudest = static_cast<int> (expected) - window;

        for (int i = loudest; i < static_cast<int> (expected) + window; ++i)
            if (out.left[static_cast<size_t> (i)] > out.left[static_cast<size_t> (loudest)])
                loudest = i;

        // Note 60 is 261.616 Hz against the 261.626 Hz reference: within 1e-4 of the nominal speed.
        EXPECT_NEAR (loudest, expected, 2.0 + 1e-4 * expected) << "impulse " << k;
    }
}

// Cases are named by index because the float fields make poor test names.
INSTANTIATE_TEST_SUITE_P (Cases, SampleSpeed,
                          ::testing::Values (SpeedCase { 60.0f, 48000.0, 1.0 }, SpeedCase { 72.0f, 48000.0, 2.0 },
                                             SpeedCase { 48.0f, 48000.0, 0.5 }, SpeedCase { 60.0f, 24000.0, 0.5 },
                                             SpeedCase { 60.0f, 96000.0, 2.0 }, SpeedCase { 67.0f, 44100.0, 1.376569 }),
                          [] (const auto& info) { return "case" + std::to_string (info.index); });

// Runs a very short sample and a 0.1 s one: each must sound at its midpoint, fall silent from 50
// samples past its end until the second hit at 20000, then sound again.
TEST (SamplePlayback, StopsAtTheEndOfTheSampleUntilTheNextHit)
{
    for (int length : { 100, 4800 })
    {
        auto sound = makeSound (samplePlayback (60.0f), rate);
        sound->setSample (constantSample (1, length, 0.5f), rate);
        const auto out = render (*sound, { hitAt (0), hitAt (20000) }, 30000);

        EXPECT_GT (peakIn (out.left, length / 2, length / 2 + 1), 0.05f) << length;
        EXPECT_LT (peakIn (out.left, length + 50, 20000), 1e-4f) << length;
        EXPECT_GT (peakIn (out.left, 20000 + length / 2, 20000 + length / 2 + 1), 0.05f) << "the next hit plays it again";
    }
}

TEST (SamplePlayback, OnlyTheFirstChannelPlays)
{
    // The channels hold different constants, so the output can only equal the mono 0.25 reference
    // if channel 1 is never read.
    juce::AudioBuffer<float> stereo (2, 4800);
    juce::FloatVectorOperations::fill (stereo.getWritePointer (0), 0.25f, 4800);
    juce::FloatVectorOperations::fill (stereo.getWritePointer (1), 0.9f, 4800);

    auto sound = makeSound (samplePlayback (60.0f), rate);
    sound->setSample (stereo, rate);
    auto reference = makeSound (samplePlayback (60.0f), rate);
    reference->setSample (constantSample (1, 4800, 0.25f), rate);

    EXPECT_EQ (render (*sound, { hitAt (0) }, 6000).left, render (*reference, { hitAt (0) }, 6000).left);
}

TEST (SamplePlayback, WithoutASampleOnlyTheNoiseSounds)
{
    // Noise is mixed in at half share so there is something to hear while no sample is loaded.
    SoundParams p = samplePlayback (60.0f);
    p.sourceMix = 0.5f;
    p.noiseDecay = 0.2f;
    auto noSample = makeSound (p, rate);

    // The second sound differs only in oscWaveform; exact equality shows the missing sample adds
    // nothing beyond what that setting yields.
    p.oscWaveform = 6;
    auto silentOscillator = makeSound (p, rate);

    const auto out = render (*noSample, { hitAt (0) }, 4800);
    EXPECT_GT (peakIn (out.left, 0, 4800), 0.01f);
    EXPECT_EQ (out.left, render (*silentOscillator, { hitAt (0) }, 4800).left);
}

TEST (SamplePlayback, ReplacingTheSampleMidPlayContinuesFromThePosition)
{
    auto sound = makeSound (samplePlayback (60.0f), rate);
    sound->setSample (constantSample (1, 48000, 0.2f), rate);
    // 9600 samples is 0.2 s, so the playhead stands at source position 9600 when the sample is
    // replaced.
    const auto before = render (*sound, { hitAt (0) }, 9600);
    ASSERT_GT (peakIn (before.left, 9000, 9600), 0.03f);

    // Longer replacement: playback carries on at the same position in the new
    // data, as if that had been playing all along.
    sound->setSample (constantSample (1, 48000, 0.4f), rate);
    // No new hit, so this continues the running hit from position 9600 to 19200.
    const auto louder = render (*sound, {}, 9600);
    auto reference = makeSound (samplePlayback (60.0f), rate);
    reference->setSample (constantSample (1, 48000, 0.4f), rate);
    const auto throughout = render (*reference, { hitAt (0) }, 19200);
    // Samples 4800 to 9600 of this block are source positions 14400 to 19200, the same stretch the
    // reference played with the louder data from the start.
    EXPECT_NEAR (peakIn (louder.left, 4800, 9600), peakIn (throughout.left, 14400, 19200), 1e-5f);

    // Shorter than the position reached: playback stops safely.
    sound->setSample (constantSample (1, 1000, 0.4f), rate);
    const auto stopped = render (*sound, {}, 9600);
    EXPECT_LT (peakIn (stopped.left, 100, 9600), 1e-4f);
    EXPECT_TRUE (sound->isPlaying()) << "the envelopes still run; only the sample ended";
}

TEST (SamplePlayback, AnEmptySourceClearsTheSample)
{
    auto sound = makeSound (samplePlayback (60.0f), rate);
    sound->setSample (constantSample (1, 48000, 0.5f), rate);
    // An empty buffer still leaves a latest sample, one with zero channels, rather than a null
    // pointer.
    sound->setSample (juce::AudioBuffer<float>(), rate);
    EXPECT_EQ (peakIn (render (*sound, { hitAt (0) }, 4800).left, 0, 4800), 0.0f);
    ASSERT_NE (sound->getLatestSample(), nullptr);
    EXPECT_EQ (sound->getLatestSample()->getNumChannels(), 0);
}

TEST (SamplePlayback, TheLatestSampleIsACopyOfTheSource)
{
    auto sound = makeSound (samplePlayback (60.0f), rate);
    // Null until the first setSample.
    EXPECT_EQ (sound->getLatestSample(), nullptr);

    auto source = constantSample (2, 300, 0.7f);
    sound->setSample (source, 44100.0);
    // Clearing the source after handing it over must not reach the sound's sample, as the 0.7 read
    // below shows.
    source.clear();

    const auto latest = sound->getLatestSample();
    ASSERT_NE (latest, nullptr);
    EXPECT_EQ (latest->getNumChannels(), 2);
    EXPECT_EQ (latest->getNumSamples(), 300);
    EXPECT_EQ (latest->getSample (1, 299), 0.7f);

    juce::AudioBuffer<float> cleared (1, 50);
    cleared.clear();
    // A buffer that only had clear() called on it keeps its cleared flag in the stored sample.
    sound->setSample (cleared, 44100.0);
    EXPECT_TRUE (sound->getLatestSample()->hasBeenCleared());
    EXPECT_EQ (sound->getLatestSample()->getSample (0, 10), 0.0f);
}

TEST (Clapper, DipsTheLevelTwiceAndRecovers)
{
    // 1 kHz tone; intervals of 20 ms then 40 ms, each falling linearly to half level.
    SoundParams p = cleanSine();
    // Converts 1 kHz to a note number: 69 + 12 x log2(1000 / 440) is about 83.21.
    p.oscPitch = 69.0f + 12.0f * std::log2 (1000.0f / 440.0f);
    p.sourceMix = 0.95f;
    auto plain = makeSound (p, rate);

    p.stutterLength = 1.0f;
    p.stutterStrength = 0.5f;
    auto clapped = makeSound (p, rate);

    const auto dry = render (*plain, { hitAt (0) }, 4800).left;
    const auto wet = render (*clapped, { hitAt (0) }, 4800).left;

    struct Point { double milliseconds, gain; };

    // Gains fall linearly to 0.5 over each interval: at 5 ms, 1 - 0.5 x 5 / 20 = 0.875; at 25 ms,
    // 5 ms into the 40 ms interval, 1 - 0.5 x 5 / 40 = 0.9375; from 60 ms the level is back to 1.
    for (const auto& point : { Point { 5, 0.875 }, Point { 10, 0.75 }, Point { 19, 0.525 }, Point { 25, 0.9375 },
                               Point { 40, 0.75 }, Point { 50, 0.625 }, Point { 59, 0.5125 }, Point { 70, 1.0 },
                               Point { 90, 1.0 } })
    {
        // Milliseconds to samples: 5 ms at 48 kHz is sample 240.
        const int centre = static_cast<int> (point.milliseconds * rate / 1000.0);
        // The 48-sample search spans one full 1 kHz period, so it always finds a crest of the dry
        // tone and the ratio never divides by a value near zero.
        int peak = centre - 24;

        for (int i = centre - 24; i < centre + 24; ++i)
            if (std::abs (dry[static_cast<size_t> (i)]) > std::abs (dry[static_cast<size_t> (peak)]))
                peak = i;

        EXPECT_NEAR (wet[static_cast<size_t> (peak)] / dry[static_cast<size_t> (peak)], point.gain, 0.015)
            << point.milliseconds << " ms";
    }
}

// A strength of 0.01 must give output identical to no clapper, while 0.02 must change it.
TEST (Clapper, StrengthAtTheThresholdLeavesItOff)
{
    SoundParams p = cleanSine();
    auto plain = makeSound (p, rate);
    p.stutterLength = 0.5f;
    p.stutterStrength = 0.01f;
    auto atThreshold = makeSound (p, rate);
    p.stutterStrength = 0.02f;
    auto justAbove = makeSound (p, rate);

    const auto reference = render (*plain, { hitAt (0) }, 2400).left;
    EXPECT_EQ (render (*atThreshold, { hitAt (0) }, 2400).left, reference);
    EXPECT_NE (render (*justAbove, { hitAt (0) }, 2400).left, reference);
}

// Held noise values of a stream: the generator draws every sample and a new
// value is held every holdPeriod samples.
std::vector<float> heldValues (juce::int64 seed, int holdPeriod, int count)
{
    // The same seed gives the same sequence, so these values must match what the sound's noise
    // draws.
    juce::Random generator (seed);
    std::vector<float> held;

    // Counting from 1 makes the first held value draw number holdPeriod: with 2400, draws 2400,
    // 4800 and so on are kept.
    for (int sample = 1; static_cast<int> (held.size()) < count; ++sample)
    {
        const float u = generator.nextFloat();

        // Maps nextFloat's [0, 1) onto [-1, 1).
        if (sample % holdPeriod == 0)
            held.push_back (2.0f * u - 1.0f);
    }

    return held;
}

TEST (Noise, FollowsTheFixedSeedsOnTheHoldSchedule)
{
    // 20 Hz colour at 48 kHz: a new value every 2400 samples, then a one-pole
    // low-pass that settles within the hold. Quiet, so the clipper stays linear.
    SoundParams p = cleanSine();
    p.oscWaveform = 6;
    p.sourceMix = 0.05f;
    p.noiseAttack = 0.0f;
    p.noiseDecay = 100.0f;
    p.noiseFilterCutoff = 20.0f;
    p.noiseStereo = 1.0f;
    auto sound = makeSound (p, rate);

    // 48000 / 20 Hz gives a new noise value every 2400 samples.
    const int period = 2400;
    const int holds = 9;
    // One period more than the holds read, plus a spare period, so the last sampled index lies
    // inside the rendered buffer.
    const auto out = render (*sound, { hitAt (0) }, (holds + 1) * period + period);
    const auto left = heldValues (12345, period, holds);
    const auto right = heldValues (67890, period, holds);

    // 0.5 (noise share) x 0.1 (noise mix) x 0.7071 (centre pan).
    const float scale = 0.5f * 0.1f * std::sqrt (0.5f);

    for (int k = 0; k < holds; ++k)
    {
        // Reads two samples before the start of the next hold, after the low-pass has settled on
        // value k; for k = 0 that is index 4798.
        const auto settled = static_cast<size_t> ((k + 2) * period - 2);
        EXPECT_NEAR (out.left[settled] / scale, left[static_cast<size_t> (k)], 0.02) << "left hold " << k;
        EXPECT_NEAR (out.right[settled] / scale, right[static_cast<size_t> (k)], 0.02) << "right hold " << k;
    }
}

TEST (Noise, IsTheSameOnBothSidesWithoutStereoWidth)
{
    SoundParams p = cleanSine();
    p.sourceMix = 1.0f;
    p.noiseDecay = 0.1f;
    p.noiseStereo = 0.0f;
    auto sound = makeSound (p, rate);
    const auto out = render (*sound, { hitAt (0) }, 4800);
    EXPECT_GT (peakIn (out.left, 0, 4800), 0.01f);
    // Exact equality, not closeness: with no stereo width both sides carry the same noise.
    EXPECT_EQ (out.left, out.right);
}
struct FilterTypeCase
{
    float filterType;
    float toneHz;
    double minimumGain, maximumGain;    // tone level against the unfiltered tone
};

class FilterType : public ::testing::TestWithParam<FilterTypeCase> {};

TEST_P (FilterType, MorphsFromLowPassThroughBandPassAndHighPassToNotch)
{
    // Cutoff 2 kHz without resonance; the tone's level is measured against what
    // the oscillator feeds in: half level, a tenth of the mix, centre pan, and
    // the envelope 1.5 % down at the middle of the measured window.
    const auto c = GetParam();
    SoundParams p = cleanSine();
    p.sourceMix = 0.95f;
    // Pitch for the tone frequency relative to A 440 at note 69; 2000 Hz gives about 95.21.
    p.oscPitch = 69.0f + 12.0f * std::log2 (c.toneHz / 440.0f);
    p.filterCutoff = 2000.0f;
    // 0.5 is the resonance treated as none in these tests.
    p.filterRes = 0.5f;
    p.filterType = c.filterType;
    auto sound = makeSound (p, rate);
    const auto out = render (*sound, { hitAt (0) }, 9600).left;

    // 0.5 x 0.1 x 0.7071 x 0.985 is about 0.03483, the level the tone would have with no filter.
    const double unfiltered = 0.5 * 0.1 * std::sqrt (0.5) * (1.0 - 0.15 / 10.0);
    // Measures over the second 0.1 s, after the filter has settled.
    const double gain = toneMagnitude (out, rate, c.toneHz, 4800, 9600) / unfiltered;

    EXPECT_GT (gain, c.minimumGain);
    EXPECT_LT (gain, c.maximumGain);
}

INSTANTIATE_TEST_SUITE_P (Cases, FilterType,
                          ::testing::Values (FilterTypeCase { 0.0f, 200.0f, 0.95, 1.05 },   // low-pass passes lows
                                             FilterTypeCase { 0.0f, 16000.0f, 0.0, 0.05 },  // and stops highs
                                             FilterTypeCase { 2.0f, 200.0f, 0.0, 0.05 },    // high-pass stops lows
                                             FilterTypeCase { 2.0f, 16000.0f, 0.8, 1.3 },   // and passes highs
                                             FilterTypeCase { 1.0f, 2000.0f, 0.4, 0.6 },    // band-pass peaks at the cutoff
                                             FilterTypeCase { 1.0f, 200.0f, 0.0, 0.15 },
                                             FilterTypeCase { 3.0f, 2000.0f, 0.0, 0.1 },    // the notch removes the cutoff
                                             FilterTypeCase { 3.0f, 200.0f, 0.9, 1.1 }),    // and passes the rest
                          [] (const auto& info) { return "case" + std::to_string (info.index); });

// A 20 kHz centre lies above the 16 kHz Nyquist of a 32 kHz rate; 2 s of noise and tone must stay
// finite and below 4.
TEST (Equaliser, ACentreAboveNyquistKeepsTheOutputFinite)
{
    SoundParams p = cleanSine();
    p.sourceMix = 0.5f;
    p.noiseDecay = 1.0f;
    p.eqFreq = 20000.0f;
    p.eqGain = 6.0f;
    auto sound = makeSound (p, 32000.0);
    const auto out = render (*sound, { hitAt (0) }, 64000);

    for (float x : out.left)
        ASSERT_TRUE (std::isfinite (x) && std::abs (x) < 4.0f);
}
} // namespace

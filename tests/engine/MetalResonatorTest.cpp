/*
 * Drives a MetalResonator directly on mono sample vectors and checks comb tuning, frequency
 * shifting, the bank-level cutoff, the bypass paths, dispersion pre-delay clamping, resets and the
 * wander's seeding. Helpers build Parameters that leave one section sounding: oneBank for the
 * combs, dispersionOnly for the delay section. preparedWith then prepares a resonator, and process
 * feeds it in chunks no longer than maxBlockSize. Results are compared exactly, by the index of
 * the first non-zero output, by peak level or by the magnitude at one frequency.
 */
#include "engine/MetalResonator.h"

#include "RenderHarness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{
using Parameters = MetalResonator::Parameters;

constexpr double twoPi = 6.283185307179586;

// Only bank 0 sounds, its four lines tuned alike, no dispersion.
Parameters oneBank (float frequencyHz, float feedback)
{
    // Dispersion is bypassed and banks 1 and 2 are at zero level, so only bank 0's combs shape the
    // output, fully wet.
    Parameters p;
    p.metalDispBypass = true;
    p.metalCombBypass = false;
    p.metalCombMix = 1.0f;
    p.metalBankLevel = { 1.0f, 0.0f, 0.0f };
    p.metalBankHighpassCutoff = { 20.0f, 20.0f, 20.0f };

    // The first combsPerBank entries of the frequency and trim arrays are the ones set here; every
    // other entry keeps its default.
    for (int line = 0; line < MetalResonator::combsPerBank; ++line)
    {
        p.metalCombFrequency[static_cast<size_t> (line)] = frequencyHz;
        p.metalCombFeedbackTrim[static_cast<size_t> (line)] = feedback;
    }

    return p;
}

// Only the dispersion section, fully wet, without diffusion or feedback.
Parameters dispersionOnly (float delaySeconds)
{
    Parameters p;
    p.metalDispBypass = false;
    p.metalCombBypass = true;
    p.metalDispMix = 1.0f;
    p.metalDispDelay = delaySeconds;
    // With no allpass delay, no warp and -60 dB feedback, the section acts as a plain delay, so an
    // impulse comes out once, after the pre-delay.
    p.metalAllpassDelay = 0.0f;
    p.metalPhaseDistortion = 0.0f;
    p.metalFeedbackDb = -60.0f;
    return p;
}

std::vector<float> process (MetalResonator& resonator, const std::vector<float>& input)
{
    // The signal is processed in place on a copy, one chunk at a time; the last chunk is shorter
    // when the length is not a multiple of maxBlockSize.
    std::vector<float> out = input;

    for (size_t first = 0; first < out.size(); first += MetalResonator::maxBlockSize)
        resonator.process (out.data() + first, (int) std::min (out.size() - first, (size_t) MetalResonator::maxBlockSize));

    return out;
}

std::vector<float> impulse (int length, float height = 0.5f)
{
    std::vector<float> x (static_cast<size_t> (length), 0.0f);
    x[0] = height;
    return x;
}

std::vector<float> sine (int length, double frequencyHz, double sampleRate, float amplitude)
{
    std::vector<float> x (static_cast<size_t> (length));

    for (int i = 0; i < length; ++i)
        x[static_cast<size_t> (i)] = amplitude * static_cast<float> (std::sin (twoPi * frequencyHz * i / sampleRate));

    return x;
}

MetalResonator preparedWith (const Parameters& p, double sampleRate = 48000.0)
{
    MetalResonator resonator;
    resonator.prepare (sampleRate);
    resonator.setParameters (p);
    return resonator;
}

int firstNonZero (const std::vector<float>& signal)
{
    for (size_t i = 0; i < signal.size(); ++i)
        if (signal[i] != 0.0f)
            return static_cast<int> (i);

    // -1 means the whole signal is exactly zero.
    return -1;
}

struct CombCase
{
    double sampleRate;
    float frequency;
    // The expected delay in samples is sampleRate / frequency, e.g. 48000 / 500 = 96.
    int period;
};

class CombTuning : public ::testing::TestWithParam<CombCase> {};

TEST_P (CombTuning, LinesRingWithThePeriodOfTheirFrequency)
{
    const auto c = GetParam();
    auto resonator = preparedWith (oneBank (c.frequency, 0.99f), c.sampleRate);
    // 24 periods of signal leave room for the echo windows up to k = 19, whose ends reach 19.5
    // periods.
    const auto out = process (resonator, impulse (c.period * 24));

    // With fully wet combs, nothing comes out before the first trip round the delay line.
    EXPECT_EQ (firstNonZero (out), c.period);

    for (int k = 2; k < 20; ++k)
    {
        int loudest = 0;

        // Each echo's loudest sample is searched within half a period on either side of k ×
        // period, so a line tuned even one sample off would move the peak.
        for (int i = k * c.period - c.period / 2; i < k * c.period + c.period / 2; ++i)
            if (std::abs (out[static_cast<size_t> (i)]) > std::abs (out[static_cast<size_t> (loudest)]))
                loudest = i;

        EXPECT_EQ (loudest, k * c.period) << "echo " << k;
    }
}

// The 44.1 kHz cases give 44100 / 10 = 4410 and 44100 / 441 = 100, the longest and a mid-length
// period.
INSTANTIATE_TEST_SUITE_P (Cases, CombTuning,
                          ::testing::Values (CombCase { 48000.0, 100.0f, 480 }, CombCase { 48000.0, 500.0f, 96 },
                                             CombCase { 48000.0, 2000.0f, 24 }, CombCase { 48000.0, 4000.0f, 12 },
                                             CombCase { 44100.0, 10.0f, 4410 }, CombCase { 44100.0, 441.0f, 100 }));

TEST (CombTuning, DelaysNeverFallBelowTwoSamples)
{
    // 44100 / 18000 = 2.45 samples, below the minimum; with feedback 0 only one echo comes out, so
    // its index is the delay actually used.
    auto resonator = preparedWith (oneBank (18000.0f, 0.0f), 44100.0);
    const auto out = process (resonator, impulse (64));
    EXPECT_EQ (firstNonZero (out), 3) << "18 kHz is 2.45 samples: read from 3 samples back";
}

TEST (MetalResonator, LinesStartSilentAfterAResetWhateverTheyHeld)
{
    Parameters p = oneBank (300.0f, 0.99f);
    p.metalDispBypass = false;
    p.metalDispDelay = 0.01f;
    // Near-unity comb feedback and -1 dB dispersion feedback leave both sections full of ringing
    // when the reset comes.
    p.metalFeedbackDb = -1.0f;
    auto resonator = preparedWith (p);

    process (resonator, sine (20000, 440.0, 48000.0, 0.9f));
    resonator.reset();
    // After the reset, silent input must give exact zeros, so any value left in a line or filter
    // would show.
    const auto out = process (resonator, std::vector<float> (20000, 0.0f));

    EXPECT_EQ (enginetest::peakIn (out, 0, 20000), 0.0f);
}

TEST (MetalResonator, FrequencyShiftMovesTheToneUpOrDown)
{
    // Lines tuned to whole periods of the 1 kHz input, without feedback: the
    // bank passes the tone, and the shifter alone moves it.
    Parameters p = oneBank (1000.0f, 0.0f);
    // The 48-sample period of 1 kHz divides the periods of 1000, 500, 250 and 125 Hz (48, 96, 192
    // and 384 samples), so the echoes of bank 0 stay in phase with the input. The entries from 430
    // Hz up are set as well.
    p.metalCombFrequency = { 1000, 500, 250, 125, 430, 510, 690, 940, 1280, 1750, 2460, 3550 };
    // The magnitudes below skip the first 4000 samples, so the onset is not measured.
    const auto input = sine (48000 + 4000, 1000.0, 48000.0, 0.1f);

    for (float shift : { 200.0f, -200.0f })
    {
        p.metalBankShift = { shift, 0.0f, 0.0f };
        auto resonator = preparedWith (p);
        const auto out = process (resonator, input);

        // For +200 Hz the wanted tone is at 1200 Hz and its mirror at 800 Hz; for -200 Hz the two
        // swap.
        const double wanted = enginetest::toneMagnitude (out, 48000.0, 1000.0 + shift, 4000, 52000);
        const double mirror = enginetest::toneMagnitude (out, 48000.0, 1000.0 - shift, 4000, 52000);
        const double original = enginetest::toneMagnitude (out, 48000.0, 1000.0, 4000, 52000);

        // The two allpass chains are only about 50-65 degrees apart around
        // 1-8 kHz, not 90, so the mirror image is weakened rather than removed.
        EXPECT_GT (wanted, 0.3) << "shift " << shift;
        EXPECT_GT (wanted, 2.0 * mirror) << "shift " << shift;
        EXPECT_GT (wanted, 20.0 * original) << "shift " << shift;
    }
}

TEST (MetalResonator, ShiftsUnderOneHundredthOfAHertzAreOff)
{
    Parameters p = oneBank (700.0f, 0.9f);
    const auto input = sine (8000, 300.0, 48000.0, 0.3f);

    auto unshifted = preparedWith (p);
    const auto reference = process (unshifted, input);

    // A 0.005 Hz shift must give output identical to no shift at all, while 0.01 Hz must change
    // it, which places the cutoff at 0.01 Hz.
    p.metalBankShift = { 0.005f, 0.0f, 0.0f };
    auto tiny = preparedWith (p);
    EXPECT_EQ (process (tiny, input), reference);

    p.metalBankShift = { 0.01f, 0.0f, 0.0f };
    auto shifted = preparedWith (p);
    EXPECT_NE (process (shifted, input), reference);
}

TEST (MetalResonator, BankLevelAtTheThresholdSwitchesTheBankOff)
{
    const auto input = impulse (2000);

    Parameters p = oneBank (500.0f, 0.9f);
    // A level of 0.0001 switches bank 0 off and the slightly higher 0.00011 switches it on, so the
    // threshold sits between the two.
    p.metalBankLevel = { 0.0001f, 0.0f, 0.0f };
    auto off = preparedWith (p);
    EXPECT_EQ (enginetest::peakIn (process (off, input), 1, 2000), 0.0f);

    // The bank's output over the whole last block.
    const float* bankOutput = off.getBankOutputBlock (0);
    EXPECT_TRUE (std::all_of (bankOutput, bankOutput + 2000 - MetalResonator::maxBlockSize, [] (float x) { return x == 0.0f; }));

    p.metalBankLevel = { 0.00011f, 0.0f, 0.0f };
    auto on = preparedWith (p);
    EXPECT_GT (enginetest::peakIn (process (on, input), 1, 2000), 0.0f);
}

TEST (MetalResonator, BypassedCombsReturnTheDispersionOutputOrTheInput)
{
    Parameters p;
    p.metalDispBypass = true;
    p.metalCombBypass = true;
    auto bypassed = preparedWith (p);
    const auto input = sine (1000, 440.0, 48000.0, 0.7f);
    // With both sections bypassed the output equals the input exactly.
    EXPECT_EQ (process (bypassed, input), input);

    auto dispersion = preparedWith (dispersionOnly (0.001f));
    const auto out = process (dispersion, impulse (200));
    // 0.001 s at 48 kHz is 48 samples.
    EXPECT_EQ (firstNonZero (out), 48);
}

struct PreDelayCase
{
    double sampleRate;
    float delaySeconds;
    int firstOutput;
};

class DispersionPreDelay : public ::testing::TestWithParam<PreDelayCase> {};

// Expected first outputs: 0.5 s is clamped to 0.02 s, which is 882 samples at 44.1 kHz; 0.01 s at
// 48 kHz is 480. Both 0 and 0.00001 s (0.44 samples at 44.1 kHz) give 1.
TEST_P (DispersionPreDelay, DelaysTheInputByTheClampedTime)
{
    const auto c = GetParam();
    auto resonator = preparedWith (dispersionOnly (c.delaySeconds), c.sampleRate);
    const auto out = process (resonator, impulse (2000));
    EXPECT_EQ (firstNonZero (out), c.firstOutput);
}

// 0.5 s is clamped to 0.02 s; a zero delay reads the newest written sample,
// one sample late, and never an old slot of the line.
INSTANTIATE_TEST_SUITE_P (Cases, DispersionPreDelay,
                          ::testing::Values (PreDelayCase { 44100.0, 0.5f, 882 }, PreDelayCase { 48000.0, 0.01f, 480 },
                                             PreDelayCase { 48000.0, 0.0f, 1 }, PreDelayCase { 44100.0, 0.00001f, 1 }));

TEST (MetalResonator, ShortWarpDelaysReadTheSampleJustWritten)
{
    Parameters p = dispersionOnly (0.001f);
    const auto input = sine (4000, 200.0, 48000.0, 0.5f);

    auto plain = preparedWith (p);
    const auto reference = process (plain, input);

    // At most a tenth of a sample of warp: the output barely moves.
    p.metalPhaseDistortion = 0.001f;
    auto warped = preparedWith (p);
    const auto out = process (warped, input);

    for (size_t i = 0; i < out.size(); ++i)
        ASSERT_NEAR (out[i], reference[i], 0.01f) << "sample " << i;
}

TEST (MetalResonator, TogglingTheDispersionBypassRestartsItsLinesEmpty)
{
    Parameters p = dispersionOnly (0.005f);
    p.metalFeedbackDb = -0.1f;
    const auto loud = sine (4000, 300.0, 48000.0, 0.9f);
    const std::vector<float> silence (4000, 0.0f);

    auto kept = preparedWith (p);
    process (kept, loud);
    Parameters changedMix = p;
    changedMix.metalDispMix = 0.9f;
    // Changing only the mix must not clear the lines, so the silent input that follows still rings
    // above 0.01.
    kept.setParameters (changedMix);
    EXPECT_GT (enginetest::peakIn (process (kept, silence), 0, 4000), 0.01f) << "other changes keep the ring";

    auto restarted = preparedWith (p);
    process (restarted, loud);
    Parameters bypassed = p;
    bypassed.metalDispBypass = true;
    restarted.setParameters (bypassed);
    // Bypassing and un-bypassing with no processing in between is enough to empty the lines, so
    // the silence that follows stays exactly zero.
    restarted.setParameters (p);
    EXPECT_EQ (enginetest::peakIn (process (restarted, silence), 0, 4000), 0.0f);
}

TEST (MetalResonator, WanderCarriesOnAcrossResets)
{
    Parameters p = dispersionOnly (0.01f);
    p.metalVibratoDepth = 1.0f;
    p.metalVibratoSpeed = 50.0f;
    const auto input = sine (8000, 500.0, 48000.0, 0.5f);

    auto first = preparedWith (p);
    auto second = preparedWith (p);
    const auto fromSeed = process (first, input);
    EXPECT_EQ (process (second, input), fromSeed) << "new instances start from the same seed";

    first.reset();
    // The reset clears the lines but leaves the wander's random state where it was, so the same
    // input no longer gives the seeded output.
    EXPECT_NE (process (first, input), fromSeed) << "a reset does not restart the wander";
}
} // namespace

/*
 * Tests the state-variable filter and the peaking equaliser directly, one sample at a time through
 * lambdas. sineGain feeds a sine, lets the filter settle for one second and returns the peak over
 * the next tenth; settledOutput returns the last of 20000 outputs for DC and Nyquist checks.
 * Besides measured responses, some tests read the filter's public coefficients,
 * frequencyCoefficient, damping and dampingBase, straight after setCutoff.
 */
#include "engine/PeakingEqBiquad.h"
#include "engine/StateVariableFilter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

namespace
{
constexpr double twoPi = 6.283185307179586;

// Steady-state peak gain of a filter fed a sine of frequencyHz.
double sineGain (const std::function<float (float)>& process, double sampleRate, double frequencyHz)
{
    // One second of settling and a tenth of measurement, 48000 and 4800 samples at 48 kHz.
    const int settle = static_cast<int> (sampleRate);
    const int measure = static_cast<int> (sampleRate / 10);
    double peak = 0.0;

    for (int i = 0; i < settle + measure; ++i)
    {
        const float y = process (static_cast<float> (std::sin (twoPi * frequencyHz * i / sampleRate)));

        if (i >= settle)
            peak = std::max (peak, static_cast<double> (std::abs (y)));
    }

    return peak;
}

float settledOutput (const std::function<float (float)>& process, const std::function<float (int)>& input)
{
    float y = 0.0f;

    // 20000 steps is long enough for both filters to settle on DC or a steady alternation.
    for (int i = 0; i < 20000; ++i)
        y = process (input (i));

    return y;
}

// The filter steps twice per sample; type 0 reads the low-pass output.
std::function<float (float)> lowpassOf (StateVariableFilter& filter)
{
    // Captures the filter by reference, so the filter must outlive the returned function; both
    // channels get the same input and only the left is read.
    return [&filter] (float x)
    {
        float left = x, right = x;
        filter.process (&left, &right, 1, 0.0f);
        return left;
    };
}

TEST (StateVariableFilter, LowpassPassesDcAtUnitGain)
{
    for (float resonance : { 0.5f, 0.707f, 2.0f, 10.0f })
    {
        StateVariableFilter filter;
        filter.prepare (48000.0);
        filter.setCutoff (1000.0f, resonance);
        // For every resonance, DC must pass at unity within 1e-4.
        EXPECT_NEAR (settledOutput (lowpassOf (filter), [] (int) { return 1.0f; }), 1.0f, 1e-4f) << resonance;
    }
}

TEST (StateVariableFilter, ResonanceRaisesThePeakAtTheCutoff)
{
    struct Case { float resonance; double minimumGain, maximumGain; };

    // Resonance up to 1 is fully damped (gain 1/2 at the cutoff); 10 gives
    // damping 0.052 and a peak approaching 1/0.052.
    for (const auto& c : { Case { 0.707f, 0.45, 0.55 }, Case { 1.0f, 0.45, 0.55 }, Case { 10.0f, 14.0, 20.0 } })
    {
        StateVariableFilter filter;
        filter.prepare (48000.0);
        filter.setCutoff (1000.0f, c.resonance);
        const double gain = sineGain (lowpassOf (filter), 48000.0, 1000.0);
        EXPECT_GT (gain, c.minimumGain) << c.resonance;
        EXPECT_LT (gain, c.maximumGain) << c.resonance;
    }
}

TEST (StateVariableFilter, ResonantPeakSitsAtTheCutoffFrequency)
{
    for (float cutoff : { 200.0f, 1000.0f, 4000.0f })
    {
        StateVariableFilter filter;
        filter.prepare (48000.0);
        filter.setCutoff (cutoff, 10.0f);

        double bestGain = 0.0, bestFrequency = 0.0;

        // Sweeps 80 % to 120 % of the cutoff in 1 % steps, clearing state each time so one
        // measurement does not leak into the next.
        for (double f = cutoff * 0.8; f <= cutoff * 1.2; f += cutoff * 0.01)
        {
            filter.clearState();
            const double gain = sineGain (lowpassOf (filter), 48000.0, f);

            if (gain > bestGain)
            {
                bestGain = gain;
                bestFrequency = f;
            }
        }

        // The loudest step must fall within 2 % of the cutoff.
        EXPECT_NEAR (bestFrequency, cutoff, cutoff * 0.02) << cutoff;
    }
}

TEST (StateVariableFilter, CutoffAtOrAboveNyquistHitsTheStabilityLimit)
{
    StateVariableFilter filter;
    filter.prepare (44100.0);
    // 30 kHz is above the 22.05 kHz Nyquist of 44.1 kHz.
    filter.setCutoff (30000.0f, 0.5f);
    // The coefficient must stop at the expected limit rather than follow the requested cutoff.
    EXPECT_FLOAT_EQ (filter.frequencyCoefficient, 24.0f / 17.0f);
    // Damping follows 2 / f - f / 2 at that limit, about 1.4167 - 0.7059 = 0.7108.
    EXPECT_FLOAT_EQ (filter.damping, 2.0f / (24.0f / 17.0f) - (24.0f / 17.0f) / 2.0f);
}

TEST (StateVariableFilter, ResonanceTenGivesItsDampingBase)
{
    StateVariableFilter filter;
    filter.prepare (44100.0);
    filter.setCutoff (1000.0f, 10.0f);
    // 2 x (1 - 0.9^0.25) is about 0.05241.
    EXPECT_NEAR (filter.dampingBase, 2.0 * (1.0 - std::pow (0.9, 0.25)), 1e-6);
}

struct EqCase
{
    double sampleRate;
    float centre, gainDb, q;
};

class PeakingEqResponse : public ::testing::TestWithParam<EqCase> {};

TEST_P (PeakingEqResponse, HasItsGainAtTheCentreAndUnityAtDcAndNyquist)
{
    const auto c = GetParam();
    PeakingEqBiquad eq;
    eq.prepare (c.sampleRate);
    eq.setCoefficients (c.centre, c.gainDb, c.q);
    const auto process = [&eq] (float x)
    {
        float right = 0.0f;
        eq.process (&x, &right, 1);
        return x;
    };

    // Gain at the centre must match the dB setting within 1 %; 6 dB is about 1.995.
    EXPECT_NEAR (sineGain (process, c.sampleRate, c.centre), std::pow (10.0, c.gainDb / 20.0), 0.01 * std::pow (10.0, c.gainDb / 20.0));

    eq.clearState();
    // DC must pass at unity.
    EXPECT_NEAR (settledOutput (process, [] (int) { return 1.0f; }), 1.0f, 1e-3f);

    eq.clearState();
    // Alternating +1 and -1 is a tone at Nyquist; the absolute value ignores which sign the last
    // sample had.
    const float nyquist = settledOutput (process, [] (int i) { return i % 2 == 0 ? 1.0f : -1.0f; });
    EXPECT_NEAR (std::abs (nyquist), 1.0f, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P (Cases, PeakingEqResponse,
                          ::testing::Values (EqCase { 48000.0, 1000.0f, 6.0f, 1.0f },
                                             EqCase { 48000.0, 1000.0f, -12.0f, 2.0f },
                                             EqCase { 44100.0, 200.0f, 18.0f, 0.5f },
                                             EqCase { 44100.0, 8000.0f, -30.0f, 10.0f },
                                             EqCase { 96000.0, 15000.0f, 3.0f, 0.7f }));

TEST (PeakingEq, StaysFiniteWithTheCentreAboveNyquist)
{
    PeakingEqBiquad eq;
    eq.prepare (32000.0);
    // A 20 kHz centre above the 16 kHz Nyquist; 100000 noise samples must stay finite and below
    // 100.
    eq.setCoefficients (20000.0f, 6.0f, 1.0f);
    juce::Random noise (1);

    for (int i = 0; i < 100000; ++i)
    {
        float y = noise.nextFloat() * 2.0f - 1.0f, right = 0.0f;
        eq.process (&y, &right, 1);
        ASSERT_TRUE (std::isfinite (y)) << "sample " << i;
        ASSERT_LT (std::abs (y), 100.0f) << "sample " << i;
    }
}
} // namespace

/*
 * A peaking biquad whose coefficients are shared by both channels, while each channel keeps its
 * own two past inputs and outputs. prepare must set the rate before setCoefficients, which reads
 * it. clearState zeroes the history and leaves the coefficients as they are.
 */
#pragma once

#include <juce_core/juce_core.h>

#include <algorithm>
#include <cmath>

namespace referenceengine
{
// Two-channel peaking equaliser (Audio EQ Cookbook), direct form I.
struct PeakingEqBiquad
{
    struct Channel
    {
        float x1 = 0.0f, x2 = 0.0f, y1 = 0.0f, y2 = 0.0f;
    };

    // Above Nyquist the cookbook's alpha turns negative and the filter
    // diverges, so the centre is kept just below it.
    static constexpr double maximumCentreFraction = 0.49;

    double sampleRate = 44100.0;
    // The defaults pass the input straight through until setCoefficients runs.
    float b0 = 1.0f, b1 = 0.0f, b2 = 0.0f, a1 = 0.0f, a2 = 0.0f;
    Channel left, right;

    void prepare (double newSampleRate) noexcept { sampleRate = newSampleRate; }

    void clearState() noexcept
    {
        left = {};
        right = {};
    }

    void setCoefficients (float centreHz, float gainDb, float q) noexcept
    {
        const float rate = static_cast<float> (sampleRate);
        // For example, a 30000 Hz centre at 48000 Hz becomes 0.49·48000 = 23520 Hz.
        const float centre = std::min (centreHz, static_cast<float> (maximumCentreFraction * sampleRate));
        // The cookbook's A = 10^(gain/40) is the square root of the linear gain: +6 dB gives about
        // 1.41.
        const float amplitude = std::pow (10.0f, gainDb / 40.0f);
        const float w0 = juce::MathConstants<float>::twoPi * centre / rate;
        const float alpha = std::sin (w0) / (2.0f * q);
        const float a0 = 1.0f + alpha / amplitude;

        b0 = (1.0f + alpha * amplitude) / a0;
        b1 = -2.0f * std::cos (w0) / a0;
        b2 = (1.0f - alpha * amplitude) / a0;
        // In a peaking filter the z⁻¹ terms of the numerator and denominator are equal, both
        // −2cos(w0)/a0.
        a1 = b1;
        a2 = (1.0f - alpha / amplitude) / a0;
    }

    float processLeft (float x) noexcept { return process (left, x); }
    float processRight (float x) noexcept { return process (right, x); }

private:
    float process (Channel& c, float x) const noexcept
    {
        // Direct form I: the output uses the two previous inputs and outputs, which then shift
        // down one place.
        const float y = b0 * x + b1 * c.x1 + b2 * c.x2 - a1 * c.y1 - a2 * c.y2;
        c.x2 = c.x1;
        c.x1 = x;
        c.y2 = c.y1;
        c.y1 = y;
        return y;
    }
};

} // namespace referenceengine

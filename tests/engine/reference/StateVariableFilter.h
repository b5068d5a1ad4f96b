/*
 * Keeps the coefficients and per-channel state of a stereo state-variable filter. prepare stores
 * the half period and marks the coefficients stale. setCutoff recomputes the frequency coefficient
 * on every call, but recomputes the resonance part only when the resonance changes or after
 * prepare. processSample advances both channels with the shared coefficients, so setCutoff must
 * run after prepare and before any processing.
 */
#pragma once

#include "tests/engine/reference/FastMath.h"

#include <algorithm>
#include <cmath>

namespace referenceengine
{
// Two-channel Chamberlin state-variable filter. The voice steps it twice per
// audio sample with the same input; the cutoff formula assumes that doubled rate.
struct StateVariableFilter
{
    struct Channel
    {
        float low = 0.0f, high = 0.0f, band = 0.0f, notch = 0.0f;
    };

    float halfInverseRate = 1.0f / 88200.0f;
    float frequencyCoefficient = 0.0f;
    float damping = 2.0f;
    float dampingBase = 2.0f;
    float cachedResonance = 0.0f;
    bool coefficientsValid = false;
    Channel left, right;

    void prepare (double sampleRate) noexcept
    {
        halfInverseRate = static_cast<float> (1.0 / (2.0 * sampleRate));
        coefficientsValid = false;
    }

    void clearState() noexcept
    {
        left = {};
        right = {};
    }

    void setCutoff (float cutoffHz, float resonance) noexcept
    {
        if (! coefficientsValid || resonance != cachedResonance)
        {
            // A positive resonance of 1 or less clamps e to 0, giving a dampingBase of 2. Larger
            // resonance pushes e toward 1 and dampingBase toward 0.
            const float e = std::clamp (1.0f - 1.0f / resonance, 0.0f, 1.0f);
            dampingBase = 2.0f * (1.0f - std::sqrt (std::sqrt (e)));
            cachedResonance = resonance;
        }

        // For example, 1 kHz at 44.1 kHz gives 1000/88200 = 0.01134, halved to 0.00567, so f =
        // 2·sin(0.0356) ≈ 0.071. The 0.25 cap limits f to about 1.414.
        const float f = 2.0f * fastSin2Pi (std::min (cutoffHz * halfInverseRate, 0.25f) * 0.5f);
        frequencyCoefficient = f;
        // The 2/f − f/2 bound falls as f rises; at the capped f of 1.414 it allows a damping of
        // only 0.707.
        damping = std::min (dampingBase, std::min (2.0f / f - f / 2.0f, 2.0f));
        coefficientsValid = true;
    }

    void processSample (float leftInput, float rightInput) noexcept
    {
        step (left, leftInput);
        step (right, rightInput);
    }

private:
    void step (Channel& c, float x) const noexcept
    {
        c.notch = x - damping * c.band;
        c.low = c.low + frequencyCoefficient * c.band;
        c.high = c.notch - c.low;
        c.band = frequencyCoefficient * c.high + c.band;
    }
};

} // namespace referenceengine

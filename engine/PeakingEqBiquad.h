#pragma once

#include "engine/Simd.h"

#include <juce_core/juce_core.h>

#include <algorithm>
#include <cmath>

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
        const float centre = std::min (centreHz, static_cast<float> (maximumCentreFraction * sampleRate));
        const float amplitude = std::pow (10.0f, gainDb / 40.0f);
        const float w0 = juce::MathConstants<float>::twoPi * centre / rate;
        const float alpha = std::sin (w0) / (2.0f * q);
        const float a0 = 1.0f + alpha / amplitude;

        b0 = (1.0f + alpha * amplitude) / a0;
        b1 = -2.0f * std::cos (w0) / a0;
        b2 = (1.0f - alpha * amplitude) / a0;
        a1 = b1;
        a2 = (1.0f - alpha / amplitude) / a0;
    }

    // Both channels' histories side by side in the two low lanes, for a run
    // of samples: start, step each sample, finish.
    struct Running
    {
        simd::Float4 b0, b1, b2, a1, a2, x1, x2, y1, y2;

        THWOMPER_INLINE simd::Float4 step (simd::Float4 x) noexcept
        {
            const simd::Float4 y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
            x2 = x1;
            x1 = x;
            y2 = y1;
            y1 = y;
            return y;
        }
    };

    THWOMPER_INLINE Running start() const noexcept
    {
        using simd::Float4;
        return { Float4::broadcast (b0), Float4::broadcast (b1), Float4::broadcast (b2), Float4::broadcast (a1),
                 Float4::broadcast (a2), Float4::fromLanes (left.x1, right.x1, 0.0f, 0.0f),
                 Float4::fromLanes (left.x2, right.x2, 0.0f, 0.0f), Float4::fromLanes (left.y1, right.y1, 0.0f, 0.0f),
                 Float4::fromLanes (left.y2, right.y2, 0.0f, 0.0f) };
    }

    THWOMPER_INLINE void finish (const Running& running) noexcept
    {
        simd::storeLowLanes (running.x1, &left.x1, &right.x1);
        simd::storeLowLanes (running.x2, &left.x2, &right.x2);
        simd::storeLowLanes (running.y1, &left.y1, &right.y1);
        simd::storeLowLanes (running.y2, &left.y2, &right.y2);
    }

    // Filters n samples of both channels in place.
    THWOMPER_INLINE void process (float* leftSamples, float* rightSamples, int n) noexcept
    {
        auto running = start();

        for (int i = 0; i < n; ++i)
            simd::storeLowLanes (running.step (simd::Float4::fromLanes (leftSamples[i], rightSamples[i], 0.0f, 0.0f)),
                                 leftSamples + i, rightSamples + i);

        finish (running);
    }
};

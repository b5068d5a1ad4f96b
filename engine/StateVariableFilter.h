#pragma once

#include "engine/FastMath.h"

#include <algorithm>
#include <cmath>
#include <cstring>

// Two-channel Chamberlin state-variable filter. It steps twice per audio
// sample with the same input; the cutoff formula assumes that doubled rate.
// Its output is a blend of its outputs chosen by a continuous filter type:
// 0 low-pass, 1 band-pass, 2 high-pass, 3 notch.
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

    // With silence in and the coefficients set last: when a sample leaves
    // every state as it was, so does every sample after it, and each gives
    // the same output. True then, with that output. (A decayed filter comes
    // to rest like this, at 0 or, once values flush to zero, at a residue.)
    bool restsWithSilenceIn (float type, float& leftOut, float& rightOut) const noexcept
    {
        StateVariableFilter next = *this;
        leftOut = 0.0f;
        rightOut = 0.0f;
        next.process (&leftOut, &rightOut, 1, type);
        return std::memcmp (&next.left, &left, sizeof left) == 0 && std::memcmp (&next.right, &right, sizeof right) == 0;
    }

    void setCutoff (float cutoffHz, float resonance) noexcept
    {
        if (! coefficientsValid || resonance != cachedResonance)
        {
            const float e = std::clamp (1.0f - 1.0f / resonance, 0.0f, 1.0f);
            dampingBase = 2.0f * (1.0f - std::sqrt (std::sqrt (e)));
            cachedResonance = resonance;
        }

        const float f = 2.0f * fastSin2Pi (std::min (cutoffHz * halfInverseRate, 0.25f) * 0.5f);
        frequencyCoefficient = f;
        damping = std::min (dampingBase, std::min (2.0f / f - f / 2.0f, 2.0f));
        coefficientsValid = true;
    }

    // Filters n samples of both channels in place with the coefficients set last.
    void process (float* leftSamples, float* rightSamples, int n, float type) noexcept
    {
        processInto (leftSamples, rightSamples, n, type, nullptr, nullptr, [=] (int i, simd::Float4 out)
        {
            simd::storeLowLanes (out, leftSamples + i, rightSamples + i);
        });
    }

    // setCutoff for each of n cutoffs (rounded up to eight), into frequencies
    // and dampings; the filter keeps the last.
    THWOMPER_INLINE void computeCoefficients (const float* cutoffHz, float resonance, float* frequencies, float* dampings, int n) noexcept
    {
        setCutoff (cutoffHz[0], resonance);

        using V = simd::Float8;
        const V quarter = V::broadcast (0.25f);
        const V half = V::broadcast (0.5f);
        const V two = V::broadcast (2.0f);
        const V base = V::broadcast (dampingBase);
        const V scale = V::broadcast (halfInverseRate);

        for (int i = 0; i < n; i += 8)
        {
            const V f = two * fastSin2Pi (simd::min (V::load (cutoffHz + i) * scale, quarter) * half);
            f.store (frequencies + i);
            simd::min (base, simd::min (two / f - f / two, two)).store (dampings + i);
        }

        frequencyCoefficient = frequencies[n - 1];
        damping = dampings[n - 1];
    }

    // Filters n samples of both channels (left and right side by side in the
    // two low lanes) and hands each sample's output to sink (index, lanes).
    // Coefficients per sample when frequencies is given, else those set last.
    // With flushTiny, low and band below 1e-30 become 0 after each sample, so
    // that a filter fed silence comes to rest instead of circling just above
    // the denormal range.
    template <bool flushTiny = false, typename Sink>
    THWOMPER_INLINE void processInto (const float* l, const float* r, int n, float type, const float* frequencies, const float* dampings,
                      Sink&& sink) noexcept
    {
        if (type <= 1.0f)
            run<Blend::lowToBand, flushTiny> (l, r, n, type, frequencies, dampings, sink);
        else if (type <= 2.0f)
            run<Blend::bandToHigh, flushTiny> (l, r, n, type, frequencies, dampings, sink);
        else
            run<Blend::highToNotch, flushTiny> (l, r, n, type, frequencies, dampings, sink);
    }

private:
    enum class Blend { lowToBand, bandToHigh, highToNotch };

    template <Blend blend, bool flushTiny, typename Sink>
    THWOMPER_INLINE void run (const float* l, const float* r, int n, float type, const float* frequencies, const float* dampings, Sink& sink) noexcept
    {
        using simd::Float4;
        Float4 low = Float4::fromLanes (left.low, right.low, 0.0f, 0.0f);
        Float4 band = Float4::fromLanes (left.band, right.band, 0.0f, 0.0f);
        Float4 high = Float4::fromLanes (left.high, right.high, 0.0f, 0.0f);
        Float4 notch = Float4::fromLanes (left.notch, right.notch, 0.0f, 0.0f);
        Float4 f = Float4::broadcast (frequencyCoefficient);
        Float4 q = Float4::broadcast (damping);

        const Float4 tiny = Float4::broadcast (1.0e-30f);
        const float u = std::min (type - 2.0f, 1.0f);
        const Float4 firstWeight = Float4::broadcast (blend == Blend::lowToBand ? 1.0f - type
                                                      : blend == Blend::bandToHigh ? 2.0f - type : 1.0f - u);
        const Float4 secondWeight = Float4::broadcast (blend == Blend::lowToBand ? type
                                                       : blend == Blend::bandToHigh ? type - 1.0f : u);

        for (int i = 0; i < n; ++i)
        {
            if (frequencies != nullptr)
            {
                f = Float4::broadcast (frequencies[i]);
                q = Float4::broadcast (dampings[i]);
            }

            const Float4 x = Float4::fromLanes (l[i], r[i], 0.0f, 0.0f);

            for (int pass = 0; pass < 2; ++pass)
            {
                notch = x - q * band;
                low = low + f * band;
                high = notch - low;
                band = f * high + band;
            }

            if constexpr (flushTiny)
            {
                low = simd::select (simd::abs (low) < tiny, Float4::zero(), low);
                band = simd::select (simd::abs (band) < tiny, Float4::zero(), band);
            }

            sink (i, blend == Blend::lowToBand ? firstWeight * low + secondWeight * band
                   : blend == Blend::bandToHigh ? firstWeight * band + secondWeight * high
                                                : firstWeight * high + secondWeight * notch);
        }

        simd::storeLowLanes (low, &left.low, &right.low);
        simd::storeLowLanes (band, &left.band, &right.band);
        simd::storeLowLanes (high, &left.high, &right.high);
        simd::storeLowLanes (notch, &left.notch, &right.notch);
    }
};

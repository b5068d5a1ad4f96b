#pragma once

#include "engine/FastMath.h"

#include <array>

// Oscillators read their waveform at a phase offset by a phase modulation (in
// cycles) after advancing it. The phase accumulates in double; the waveform
// is read in float, eight samples or eight oscillators at a time.
namespace oscillator_detail
{
// The fractional part of a shifted phase, in [0, 1).
template <typename V>
THWOMPER_INLINE V wrappedPhase (V shifted) noexcept
{
    const V h = shifted - simd::trunc (shifted);
    return simd::select (h < V::zero(), h + V::broadcast (1.0f), h);
}

// A band-limited square at phase h with phase increment dt. edgesApart: every
// increment is below a quarter cycle, so at most one of the two edges is near,
// and the other edge's correction is exactly 0: one correction will do.
template <bool edgesApart, typename V>
THWOMPER_INLINE V squareAt (V h, V dt) noexcept
{
    const V half = V::broadcast (0.5f);
    const V one = V::broadcast (1.0f);
    V halfCycleLater = h - half;
    halfCycleLater = simd::select (halfCycleLater < V::zero(), halfCycleLater + one, halfCycleLater);
    const V level = simd::select (h < half, one, simd::negate (one));

    if constexpr (edgesApart)
    {
        const auto nearRise = h < dt || h > one - dt;
        const V correction = polyBlep (simd::select (nearRise, h, halfCycleLater), dt);
        return simd::select (nearRise, level + correction, level - correction);
    }
    else
    {
        return level + polyBlep (h, dt) - polyBlep (halfCycleLater, dt);
    }
}
} // namespace oscillator_detail

// The main oscillator: sine, triangle, saw or square (PolyBLEP edges).
struct VoiceOscillator
{
    enum Waveform : int { sine = 0, triangle = 1, saw = 2, square = 3 };

    double sampleRate = 44100.0;
    double phase = 0.0;             // 0..1
    int waveform = sine;

    // For each of n samples: advances the phase by frequencyHz[i] / rate and
    // reads the waveform; another waveform number gives silence. out and
    // increments have room for n rounded up to eight values, and so do the inputs.
    THWOMPER_INLINE void render (const float* frequencyHz, const float* phaseModulation, float* out, float* increments, int n) noexcept
    {
        float frequency = 0.0f;
        double increment = 0.0;

        for (int i = 0; i < n; ++i)
        {
            if (i == 0 || frequencyHz[i] != frequency)
            {
                frequency = frequencyHz[i];
                increment = static_cast<double> (frequency) / sampleRate;
            }

            phase += increment;

            if (phase >= 1.0)
                phase -= 1.0;

            out[i] = static_cast<float> (phase);
            increments[i] = static_cast<float> (increment);
        }

        switch (waveform)
        {
            case sine:     shape<sine> (out, phaseModulation, increments, n); break;
            case triangle: shape<triangle> (out, phaseModulation, increments, n); break;
            case saw:      shape<saw> (out, phaseModulation, increments, n); break;
            case square:   shape<square> (out, phaseModulation, increments, n); break;
            default:       std::fill (out, out + n, 0.0f); break;
        }
    }

private:
    // Turns the phases in out into waveform values.
    template <int shapeOf>
    THWOMPER_INLINE static void shape (float* out, const float* phaseModulation, const float* increments, int n) noexcept
    {
        using V = simd::Float8;
        const V one = V::broadcast (1.0f);
        const V two = V::broadcast (2.0f);
        const V four = V::broadcast (4.0f);

        for (int i = 0; i < n; i += 8)
        {
            const V h = oscillator_detail::wrappedPhase (V::load (out + i) + V::load (phaseModulation + i));
            const V dt = V::load (increments + i);
            V value;

            if constexpr (shapeOf == sine)
                value = fastSin2Pi (h);
            else if constexpr (shapeOf == triangle)
                value = simd::select (h > V::broadcast (0.5f), four * (one - h) - one, four * h - one);
            else if constexpr (shapeOf == saw)
                value = two * h - one - polyBlep (h, dt);
            else if (simd::anyLane (dt >= V::broadcast (0.25f)))
                value = oscillator_detail::squareAt<false> (h, dt);
            else
                value = oscillator_detail::squareAt<true> (h, dt);

            value.store (out + i);
        }
    }
};

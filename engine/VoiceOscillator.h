#pragma once

#include "engine/FastMath.h"

#include <array>

// Oscillators read their waveform at a phase offset by a phase modulation (in
// cycles) after advancing it. The phase accumulates in double; the waveform
// is read in float, four samples or four oscillators at a time.
namespace oscillator_detail
{
// The fractional part of a shifted phase, in [0, 1).
inline simd::Float4 wrappedPhase (simd::Float4 shifted) noexcept
{
    using simd::Float4;
    const Float4 h = shifted - simd::trunc (shifted);
    return simd::select (h < Float4::zero(), h + Float4::broadcast (1.0f), h);
}

// A band-limited square at phase h with phase increment dt.
inline simd::Float4 squareAt (simd::Float4 h, simd::Float4 dt) noexcept
{
    using simd::Float4;
    const Float4 half = Float4::broadcast (0.5f);
    const Float4 one = Float4::broadcast (1.0f);
    Float4 halfCycleLater = h - half;
    halfCycleLater = simd::select (halfCycleLater < Float4::zero(), halfCycleLater + one, halfCycleLater);
    return simd::select (h < half, one, simd::negate (one)) + polyBlep (h, dt) - polyBlep (halfCycleLater, dt);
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
    // increments have room for n rounded up to four values, and so do the inputs.
    void render (const float* frequencyHz, const float* phaseModulation, float* out, float* increments, int n) noexcept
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
    static void shape (float* out, const float* phaseModulation, const float* increments, int n) noexcept
    {
        using simd::Float4;
        const Float4 one = Float4::broadcast (1.0f);
        const Float4 two = Float4::broadcast (2.0f);
        const Float4 four = Float4::broadcast (4.0f);

        for (int i = 0; i < n; i += 4)
        {
            const Float4 h = oscillator_detail::wrappedPhase (Float4::load (out + i) + Float4::load (phaseModulation + i));
            const Float4 dt = Float4::load (increments + i);
            Float4 value;

            if constexpr (shapeOf == sine)
                value = fastSin2Pi (h);
            else if constexpr (shapeOf == triangle)
                value = simd::select (h > Float4::broadcast (0.5f), four * (one - h) - one, four * h - one);
            else if constexpr (shapeOf == saw)
                value = two * h - one - polyBlep (h, dt);
            else
                value = oscillator_detail::squareAt (h, dt);

            value.store (out + i);
        }
    }
};

// The six squares of the metallic cluster, tuned in fixed ratios, run side by
// side in the lanes.
struct SquareCluster
{
    // The cluster plays relative to this pitch.
    static constexpr float referenceFrequency = 261.626f;

    double sampleRate = 44100.0;
    std::array<double, 6> phases {};

    void restart() noexcept { phases = {}; }

    // For each of n samples: every square advances by its ratio of
    // frequencyHz[i] / referenceFrequency and the six are averaged.
    void render (const float* frequencyHz, const float* phaseModulation, float* out, int n) noexcept
    {
        using namespace simd;
        const Float4 ratiosLow = Float4::fromLanes (800.0f, 540.0f, 522.7f, 369.6f);
        const Float4 ratiosHigh = Float4::fromLanes (304.4f, 205.3f, 304.4f, 205.3f);   // the upper two lanes are spare
        const Double2 rate = Double2::broadcast (sampleRate);
        Double2 phase01 = Double2::load (phases.data());
        Double2 phase23 = Double2::load (phases.data() + 2);
        Double2 phase45 = Double2::load (phases.data() + 4);

        for (int i = 0; i < n; ++i)
        {
            const Float4 base = Float4::broadcast (frequencyHz[i] / referenceFrequency);
            const Float4 frequencyLow = base * ratiosLow;
            const Float4 frequencyHigh = base * ratiosHigh;
            const Double2 increment01 = lowToDoubles (frequencyLow) / rate;
            const Double2 increment23 = highToDoubles (frequencyLow) / rate;
            const Double2 increment45 = lowToDoubles (frequencyHigh) / rate;
            phase01 = wrapAtOne (phase01 + increment01);
            phase23 = wrapAtOne (phase23 + increment23);
            phase45 = wrapAtOne (phase45 + increment45);

            const Float4 modulation = Float4::broadcast (phaseModulation[i]);
            float values[8];
            oscillator_detail::squareAt (oscillator_detail::wrappedPhase (toFloats (phase01, phase23) + modulation),
                                         toFloats (increment01, increment23))
                .store (values);
            oscillator_detail::squareAt (oscillator_detail::wrappedPhase (toFloats (phase45, phase45) + modulation),
                                         toFloats (increment45, increment45))
                .store (values + 4);

            float sum = 0.0f;

            for (int j = 0; j < 6; ++j)
                sum += values[j];

            out[i] = sum / 6.0f;
        }

        phase01.store (phases.data());
        phase23.store (phases.data() + 2);
        phase45.store (phases.data() + 4);
    }
};

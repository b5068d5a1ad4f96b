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
    const Float4 level = simd::select (h < half, one, simd::negate (one));

    // Below a quarter cycle per sample at most one of the two edges is near,
    // and the other edge's correction is exactly 0: one correction will do.
    if (! simd::anyLane (dt >= Float4::broadcast (0.25f)))
    {
        const auto nearRise = h < dt || h > one - dt;
        const Float4 correction = polyBlep (simd::select (nearRise, h, halfCycleLater), dt);
        return simd::select (nearRise, level + correction, level - correction);
    }

    return level + polyBlep (h, dt) - polyBlep (halfCycleLater, dt);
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
    // frequencyHz[i] / referenceFrequency and the six are averaged. out has
    // room for n rounded up to four values, and so do the inputs.
    void render (const float* frequencyHz, const float* phaseModulation, float* out, int n) noexcept
    {
        using namespace simd;

        // The base pitch of every sample first, four at a time.
        for (int i = 0; i < n; i += 4)
            (Float4::load (frequencyHz + i) / Float4::broadcast (referenceFrequency)).store (out + i);

        // Two samples a turn, in three groups of four: squares 1-4 now, squares
        // 1-4 next, and squares 5-6 now and next.
        const Float4 ratiosLow = Float4::fromLanes (800.0f, 540.0f, 522.7f, 369.6f);
        const Float4 ratiosHigh = Float4::fromLanes (304.4f, 205.3f, 304.4f, 205.3f);
        const Double2 rate = Double2::broadcast (sampleRate);
        Double2 phase01 = Double2::load (phases.data());
        Double2 phase23 = Double2::load (phases.data() + 2);
        Double2 phase45 = Double2::load (phases.data() + 4);

        for (int i = 0; i < n; i += 2)
        {
            const Float4 frequencyNow = Float4::broadcast (out[i]) * ratiosLow;
            const Float4 frequencyNext = Float4::broadcast (out[i + 1]) * ratiosLow;
            const Float4 frequencyHigh = Float4::fromLanes (out[i], out[i], out[i + 1], out[i + 1]) * ratiosHigh;
            const Double2 increment01 = lowToDoubles (frequencyNow) / rate;
            const Double2 increment23 = highToDoubles (frequencyNow) / rate;
            const Double2 increment45 = lowToDoubles (frequencyHigh) / rate;
            const Double2 nextIncrement01 = lowToDoubles (frequencyNext) / rate;
            const Double2 nextIncrement23 = highToDoubles (frequencyNext) / rate;
            const Double2 nextIncrement45 = highToDoubles (frequencyHigh) / rate;

            phase01 = wrapAtOne (phase01 + increment01);
            phase23 = wrapAtOne (phase23 + increment23);
            phase45 = wrapAtOne (phase45 + increment45);
            const Double2 nextPhase01 = wrapAtOne (phase01 + nextIncrement01);
            const Double2 nextPhase23 = wrapAtOne (phase23 + nextIncrement23);
            const Double2 nextPhase45 = wrapAtOne (phase45 + nextIncrement45);

            using oscillator_detail::squareAt;
            using oscillator_detail::wrappedPhase;
            const float pmNow = phaseModulation[i], pmNext = phaseModulation[i + 1];
            float now[4], next[4], high[4];
            squareAt (wrappedPhase (toFloats (phase01, phase23) + Float4::broadcast (pmNow)), toFloats (increment01, increment23))
                .store (now);
            squareAt (wrappedPhase (toFloats (nextPhase01, nextPhase23) + Float4::broadcast (pmNext)),
                      toFloats (nextIncrement01, nextIncrement23))
                .store (next);
            squareAt (wrappedPhase (toFloats (phase45, nextPhase45) + Float4::fromLanes (pmNow, pmNow, pmNext, pmNext)),
                      toFloats (increment45, nextIncrement45))
                .store (high);

            out[i] = 0.0f + now[0] + now[1] + now[2] + now[3] + high[0] + high[1];
            out[i + 1] = 0.0f + next[0] + next[1] + next[2] + next[3] + high[2] + high[3];

            // An odd block's last turn renders a sample past the block, which must not count.
            if (i + 1 < n)
            {
                phase01 = nextPhase01;
                phase23 = nextPhase23;
                phase45 = nextPhase45;
            }
        }

        for (int i = 0; i < n; i += 4)
            (Float4::load (out + i) / Float4::broadcast (6.0f)).store (out + i);

        phase01.store (phases.data());
        phase23.store (phases.data() + 2);
        phase45.store (phases.data() + 4);
    }
};

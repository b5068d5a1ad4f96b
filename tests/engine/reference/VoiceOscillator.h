/*
 * A phase-accumulating oscillator. setFrequency divides by sampleRate, so sampleRate must be set
 * first. advance steps and wraps the phase, adds a modulation offset, folds the result into [0, 1)
 * and evaluates the selected waveform. The increment is passed as the PolyBLEP width that smooths
 * the saw and square edges.
 */
#pragma once

#include "tests/engine/reference/FastMath.h"

#include <cmath>

namespace referenceengine
{
// A phase accumulator with band-limited (PolyBLEP) saw and square edges.
struct VoiceOscillator
{
    enum Waveform : int { sine = 0, triangle = 1, saw = 2, square = 3 };

    double sampleRate = 44100.0;
    double phase = 0.0;             // 0..1
    double phaseIncrement = 0.0;    // cycles per sample
    int waveform = sine;

    void setFrequency (double frequencyHz) noexcept { phaseIncrement = frequencyHz / sampleRate; }

    // Advances the phase, then reads the waveform at the phase offset by
    // phaseModulation (in cycles).
    float advance (float phaseModulation) noexcept
    {
        phase += phaseIncrement;

        if (phase >= 1.0)
            phase -= 1.0;

        const float shifted = static_cast<float> (phase) + phaseModulation;
        // trunc rounds toward zero, so a negative shifted phase leaves h in (−1, 0). Adding 1
        // folds it back, so −0.25 becomes 0.75.
        float h = shifted - std::trunc (shifted);

        if (h < 0.0f)
            h += 1.0f;

        return valueAt (h, static_cast<float> (phaseIncrement));
    }

private:
    float valueAt (float h, float dt) const noexcept
    {
        switch (waveform)
        {
            case sine:
                return fastSin2Pi (h);
            case triangle:
                // The triangle peaks at +1 when h is 0.5 and bottoms at −1 when h is 0 or 1.
                return h > 0.5f ? 4.0f * (1.0f - h) - 1.0f : 4.0f * h - 1.0f;
            case saw:
                return 2.0f * h - 1.0f - polyBlep (h, dt);
            case square:
            {
                float halfCycleLater = h - 0.5f;

                if (halfCycleLater < 0.0f)
                    halfCycleLater += 1.0f;

                // The square rises at h = 0 and falls at h = 0.5. Each edge is smoothed by
                // PolyBLEP evaluated at its own phase, and the falling one is subtracted.
                return (h < 0.5f ? 1.0f : -1.0f) + polyBlep (h, dt) - polyBlep (halfCycleLater, dt);
            }
            default:
                return 0.0f;
        }
    }
};

} // namespace referenceengine

#pragma once

#include "engine/FastMath.h"

#include <algorithm>
#include <cmath>

// Linear attack/decay ramp bent by a curve exponent. Times become increments
// of 1 / (seconds * rate + 1), so a time of 0 is a one-sample step.
struct VoiceEnvelope
{
    enum class Stage : int { idle = 0, attack = 1, decay = 2 };

    Stage stage = Stage::idle;
    double sampleRate = 44100.0;
    float level = 0.0f;
    float attackIncrement = 0.0f;
    float decayDecrement = 0.0f;
    float curve = 1.0f;

    bool isRunning() const noexcept { return stage != Stage::idle; }

    void start() noexcept
    {
        stage = Stage::attack;
        level = 0.0f;
    }

    void stop() noexcept
    {
        stage = Stage::idle;
        level = 0.0f;
    }

    void setTimes (float attackSeconds, float decaySeconds) noexcept
    {
        const float rate = static_cast<float> (sampleRate);
        attackIncrement = 1.0f / (attackSeconds * rate + 1.0f);
        decayDecrement = 1.0f / (decaySeconds * rate + 1.0f);
    }

    // Steps an envelope one sample at a time, so that several envelopes and
    // other recursions can share one loop and their latencies overlap. Each
    // sample's output is the level moved by one step, shaped with the stage
    // after the step; finish shapes the block and hands the state back.
    class Stepper
    {
    public:
        Stepper (VoiceEnvelope& e, float* output) noexcept
            : envelope (e), out (output), value (e.level), stage (e.stage),
              step (e.stage == Stage::attack ? e.attackIncrement : -e.decayDecrement)
        {
        }

        // Adding the negated decrement is exactly the subtraction.
        THWOMPER_INLINE void advance (int i) noexcept
        {
            if (stage == Stage::idle)
            {
                out[i] = 0.0f;
                return;
            }

            value += step;

            if (stage == Stage::attack ? value >= 1.0f : value <= 0.0f)
                changeStage (i);
            else
                out[i] = value;
        }

        // Vector maps may run past n to the next multiple of eight, so out has room for them.
        THWOMPER_INLINE void finish (int n) noexcept
        {
            envelope.level = value;
            envelope.stage = stage;

            if (stage == Stage::attack)
                decayFrom = n;

            if (stage != Stage::idle)
                idleFrom = n;

            envelope.applyCurve (out, decayFrom, idleFrom);
        }

    private:
        // The step that ends the attack is the first decay sample; the step
        // that ends the decay, and every idle sample, give 0 whatever the curve.
        THWOMPER_INLINE void changeStage (int i) noexcept
        {
            if (stage == Stage::attack)
            {
                value = 1.0f;
                stage = Stage::decay;
                step = -envelope.decayDecrement;
                decayFrom = i;
                out[i] = value;
            }
            else
            {
                value = 0.0f;
                stage = Stage::idle;
                idleFrom = i;
                out[i] = 0.0f;
            }
        }

        VoiceEnvelope& envelope;
        float* out;
        float value;
        Stage stage;
        float step;
        int decayFrom = 0;      // samples [0, decayFrom) are attack samples
        int idleFrom = 0;       // and [idleFrom, n) idle ones
    };

    // Steps n samples into out (room for n rounded up to eight).
    THWOMPER_INLINE void render (float* out, int n) noexcept
    {
        Stepper stepper (*this, out);

        for (int i = 0; i < n; ++i)
            stepper.advance (i);

        stepper.finish (n);
    }

private:
    // Shapes the linear levels of [0, idleFrom) in groups of eight; a group that
    // straddles a stage boundary takes each lane's own formula.
    THWOMPER_INLINE void applyCurve (float* out, int decayFrom, int idleFrom) const noexcept
    {
        if (std::abs (curve - 1.0f) < 0.001f)
            return;

        using V = simd::Float8;
        const V c = V::broadcast (curve);
        const V inverse = V::broadcast (1.0f / curve);
        const V one = V::broadcast (1.0f);
        const bool bulging = curve < 1.0f;

        const auto attackShape = [&] (V level) { return fastPow (level, c); };
        const auto decayShape = [&] (V level)
        {
            // A bulging curve holds the decay near full level and lets it fall late.
            return bulging ? one - fastPow (one - level, inverse) : fastPow (level, c);
        };

        for (int i = 0; i < idleFrom; i += 8)
        {
            const V level = V::load (out + i);
            V shaped;

            if (i + 8 <= decayFrom)
                shaped = attackShape (level);
            else if (i >= decayFrom && i + 8 <= idleFrom)
                shaped = decayShape (level);
            else
                shaped = simd::select (simd::lanesBelow8 (i, decayFrom), attackShape (level),
                                       simd::select (simd::lanesBelow8 (i, idleFrom), decayShape (level), V::zero()));

            shaped.store (out + i);
        }
    }
};

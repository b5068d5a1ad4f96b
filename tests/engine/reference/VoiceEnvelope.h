#pragma once

#include "tests/engine/reference/FastMath.h"

#include <cmath>

namespace referenceengine
{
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

    // One sample: moves the level, then shapes it with the stage after the move.
    float step() noexcept
    {
        if (stage == Stage::idle)
            return 0.0f;

        if (stage == Stage::attack)
        {
            level += attackIncrement;

            if (level >= 1.0f)
            {
                level = 1.0f;
                stage = Stage::decay;
            }
        }
        else
        {
            level -= decayDecrement;

            if (level <= 0.0f)
            {
                level = 0.0f;
                stage = Stage::idle;
            }
        }

        if (std::abs (curve - 1.0f) < 0.001f)
            return level;

        // A bulging curve holds the decay near full level and lets it fall late.
        if (stage == Stage::decay && curve < 1.0f)
            return 1.0f - fastPow (1.0f - level, 1.0f / curve);

        return fastPow (level, curve);
    }
};

} // namespace referenceengine

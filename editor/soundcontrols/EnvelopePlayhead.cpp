#include "editor/soundcontrols/EnvelopePlayhead.h"

namespace
{
// Samples a stage lasts for its per-sample step; 0 for a step too small to tell.
float stageLength (float step) noexcept
{
    return step <= 0.000001f ? 0.0f : 1.0f / step;
}
} // namespace

float envelopePlayheadPosition (const Sound::EnvelopePosition& envelope) noexcept
{
    if (envelope.stage == VoiceEnvelope::Stage::idle)
        return 0.0f;

    const float attack = stageLength (envelope.attackIncrement);
    const float total = attack + stageLength (envelope.decayDecrement);

    if (total <= 0.000001f)
        return 0.0f;

    const float share = attack / total;

    if (envelope.stage == VoiceEnvelope::Stage::attack)
        return envelope.level * share;

    return share + (1.0f - envelope.level) * (1.0f - share);
}

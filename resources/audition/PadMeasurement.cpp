#include "PadMeasurement.h"

#include <algorithm>

PadMeasurement measurePad (PresetRenderer& renderer, int pad)
{
    PadMeasurement m;
    const auto soft = renderer.renderHit (pad, 100);
    const auto hard = renderer.renderHit (pad, 127);

    m.at100 = measureHit (soft.audio, PresetRenderer::sampleRate);
    m.at127 = measureHit (hard.audio, PresetRenderer::sampleRate);
    m.voiceSeconds = std::max (soft.voiceSeconds, hard.voiceSeconds);
    m.voiceEnded = soft.voiceEnded && hard.voiceEnded;
    return m;
}

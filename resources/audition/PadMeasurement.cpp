/*
 * Measures one pad from three renders of it and derives velocity figures from them. measurePad
 * fills a PadMeasurement, whose two methods compare the soft hit with the hard one.
 */
#include "PadMeasurement.h"
#include "SteadyPartials.h"

#include <algorithm>

namespace
{
// FNV-1a over the bits of every sample of both channels.
std::uint64_t hashOf (const juce::AudioBuffer<float>& audio)
{
    // Hashes the raw float bits, so two renders share a hash whenever every sample matches bit for
    // bit.
    std::uint64_t hash = 14695981039346656037ull;

    for (int channel = 0; channel < audio.getNumChannels(); ++channel)
    {
        const auto* bytes = reinterpret_cast<const unsigned char*> (audio.getReadPointer (channel));

        for (size_t i = 0; i < (size_t) audio.getNumSamples() * sizeof (float); ++i)
            hash = (hash ^ bytes[i]) * 1099511628211ull;
    }

    return hash;
}
} // namespace

double PadMeasurement::velocityDropDb() const
{
    return toDecibels (at127.rmsFirst100ms) - toDecibels (at64.rmsFirst100ms);
}

double PadMeasurement::velocityDarkening() const
{
    // Below 1 when the soft hit is darker. Returns 1 when the hard hit has no centroid, which
    // avoids dividing by zero.
    return at127.centroidHz > 0.0 ? at64.centroidHz / at127.centroidHz : 1.0;
}

PadMeasurement measurePad (PresetRenderer& renderer, int pad, PartialCheck partials)
{
    PadMeasurement m;
    // Rendered one after another from the same loaded preset. Only the hit at 100 gets the full
    // measurement and the hash.
    const auto soft = renderer.renderHit (pad, 64);
    const auto normal = renderer.renderHit (pad, 100);
    const auto hard = renderer.renderHit (pad, 127);

    m.at64 = measureHit (soft.audio, PresetRenderer::sampleRate, HitDetail::levelsAndCentroid);
    m.at100 = measureHit (normal.audio, PresetRenderer::sampleRate);
    m.at127 = measureHit (hard.audio, PresetRenderer::sampleRate, HitDetail::levelsAndCentroid);
    m.voiceSeconds = std::max ({ soft.voiceSeconds, normal.voiceSeconds, hard.voiceSeconds });
    m.voiceEnded = soft.voiceEnded && normal.voiceEnded && hard.voiceEnded;
    m.soundHash = hashOf (normal.audio);

    if (partials == PartialCheck::measure)
        m.steadyPartialSeconds = longestSteadyPartialSeconds (hard.audio, PresetRenderer::sampleRate);

    return m;
}

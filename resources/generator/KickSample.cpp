/*
 * Synthesises the kick sample for a recipe. renderKick writes a sine whose frequency falls
 * exponentially from startHz to endHz under an exponential amplitude decay, adds a short decaying
 * 2.6 kHz click, optionally saturates the sum with tanh, and fades it out with a raised cosine.
 * synthesiseKickSample then scales the peak to -1 dBFS and encodes the buffer as 16-bit WAV,
 * throwing when encoding fails.
 */
#include "KickSample.h"
#include "state/SampleCodec.h"

#include <cmath>
#include <stdexcept>

namespace
{
constexpr double sampleRate = 44100.0;
constexpr double fadeSeconds = 0.05;
constexpr double clickHz = 2600.0;
constexpr double clickSeconds = 0.0015;

// The swept body and the click, both sines starting at phase zero so that the
// sample starts at zero.
void renderKick (const KickSampleRecipe& recipe, float* out, int length)
{
    const double twoPi = juce::MathConstants<double>::twoPi;
    double bodyPhase = 0.0;
    // Dividing by tanh(saturation) keeps a full-scale input at full scale after saturating. For
    // example, saturation 2 gives tanh(2) ≈ 0.964, so x = 1 stays 1.
    const double saturationNorm = recipe.saturation > 0.0f ? std::tanh ((double) recipe.saturation) : 1.0;

    for (int i = 0; i < length; ++i)
    {
        const double t = i / sampleRate;
        const double frequency = recipe.endHz + (recipe.startHz - recipe.endHz) * std::exp (-t / recipe.sweepSeconds);
        const double body = std::sin (bodyPhase) * std::exp (-t / recipe.decaySeconds);
        const double click = recipe.click * std::sin (twoPi * clickHz * t) * std::exp (-t / clickSeconds);

        double x = body + click;

        if (recipe.saturation > 0.0f)
            x = std::tanh (recipe.saturation * x) / saturationNorm;

        // fade runs from 1 down to 0 across the last fadeSeconds, and 0.5 * (1 - cos(pi * fade))
        // turns that into a smooth gain from 1 to 0. For example, 25 ms before the end fade is 0.5
        // and the gain is 0.5.
        const double fade = juce::jlimit (0.0, 1.0, (recipe.lengthSeconds - t) / fadeSeconds);
        out[i] = (float) (x * 0.5 * (1.0 - std::cos (juce::MathConstants<double>::pi * fade)));
        // The phase advances only after the sample is written, so sample 0 is sin(0) = 0, and a
        // changing frequency never makes the phase jump.
        bodyPhase += twoPi * frequency / sampleRate;
    }
}
} // namespace

juce::MemoryBlock synthesiseKickSample (const KickSampleRecipe& recipe)
{
    // For example, lengthSeconds 0.5 gives 22050 samples.
    const int length = (int) std::lround (recipe.lengthSeconds * sampleRate);

    DecodedSample sample;
    sample.sampleRate = sampleRate;
    sample.audio.setSize (1, length);
    renderKick (recipe, sample.audio.getWritePointer (0), length);
    // Scales the whole buffer so that its largest absolute sample becomes about 0.891.
    sample.audio.applyGain (juce::Decibels::decibelsToGain (-1.0f) / sample.audio.getMagnitude (0, length));

    auto wav = encodeWav16 (sample);

    if (! wav.has_value())
        throw std::runtime_error ("the kick sample could not be encoded");

    return *wav;
}

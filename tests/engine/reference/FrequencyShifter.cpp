/*
 * Implements the per-bank shifter: each sample runs the input through both allpass chains, mixes
 * the pair with the oscillator's cosine and sine, and then rotates the oscillator by a fixed angle
 * per sample. setShift and setLevelEnabled recompute each bank's active flag and the shared
 * anyActive flag, and process checks anyActive first. setShift reads the stored inverse rate, so
 * shifts set before prepare use the 44100 Hz default, and prepare does not recompute them.
 */
#include "tests/engine/reference/FrequencyShifter.h"

#include <juce_core/juce_core.h>

#include <cmath>

namespace referenceengine
{
namespace
{
// First-order allpass chain; each section maps u to s - a*u and keeps a*o + u.
float runChain (std::array<float, 4>& states, const std::array<float, 4>& coefficients, float input) noexcept
{
    float u = input;

    for (size_t i = 0; i < states.size(); ++i)
    {
        // The state is both delay and feedback: o is the section output, and the state keeps a·o +
        // u for the next sample.
        const float o = states[i] - coefficients[i] * u;
        states[i] = coefficients[i] * o + u;
        u = o;
    }

    return u;
}
} // namespace

float FrequencyShifter::Bank::process (float x) noexcept
{
    const float a = runChain (chainA, chainACoefficients, x);
    const float b = runChain (chainB, chainBCoefficients, x);
    // The mix uses the oscillator before it advances, so right after a restart (cos 1, sin 0) the
    // output equals chain A's output.
    const float output = oscillatorCos * a - oscillatorSin * b;

    // Complex multiply by the per-sample rotation, which advances the phase without calling cos or
    // sin per sample.
    const float nextCos = rotationCos * oscillatorCos - rotationSin * oscillatorSin;
    const float nextSin = rotationCos * oscillatorSin + rotationSin * oscillatorCos;
    oscillatorCos = nextCos;
    oscillatorSin = nextSin;

    if (++samplesSinceRenormalisation >= renormalisationInterval)
    {
        samplesSinceRenormalisation = 0;
        // Rounding in the repeated multiply lets the length drift from 1; dividing by it pulls the
        // oscillator back onto the unit circle.
        const float scale = 1.0f / std::sqrt (oscillatorCos * oscillatorCos + oscillatorSin * oscillatorSin);
        oscillatorCos *= scale;
        oscillatorSin *= scale;
    }

    return output;
}

void FrequencyShifter::Bank::restart() noexcept
{
    chainA = {};
    chainB = {};
    oscillatorCos = 1.0f;
    oscillatorSin = 0.0f;
    samplesSinceRenormalisation = 0;
}

void FrequencyShifter::process (std::array<float, numBanks>& signals) noexcept
{
    // With no bank both shifted and audible, every signal is returned untouched and no oscillator
    // advances.
    if (! anyActive)
        return;

    for (size_t b = 0; b < banks.size(); ++b)
        if (banks[b].active)
            signals[b] = banks[b].process (signals[b]);
}

void FrequencyShifter::prepare (float sampleRate) noexcept
{
    inverseRate = 1.0f / sampleRate;
    reset();
}

void FrequencyShifter::reset() noexcept
{
    for (auto& bank : banks)
        bank.restart();
}

void FrequencyShifter::setShift (int bank, float shiftHz) noexcept
{
    auto& b = banks[static_cast<size_t> (bank)];
    // A zero or tiny shift marks the bank off, so its signal skips the allpass chains rather than
    // being passed through them.
    b.shiftEnabled = std::abs (shiftHz) >= 0.01f;
    // Per-sample rotation angle: 100 Hz at 48000 Hz gives 2π·100/48000 ≈ 0.0131 radians.
    const float delta = juce::MathConstants<float>::twoPi * shiftHz * inverseRate;
    b.rotationCos = std::cos (delta);
    b.rotationSin = std::sin (delta);
    updateActivity();
}

void FrequencyShifter::setLevelEnabled (int bank, bool enabled) noexcept
{
    banks[static_cast<size_t> (bank)].levelEnabled = enabled;
    updateActivity();
}

void FrequencyShifter::updateActivity() noexcept
{
    anyActive = false;

    for (auto& bank : banks)
    {
        // A shifted bank that is silent keeps its chain states and oscillator frozen until its
        // level returns.
        bank.active = bank.shiftEnabled && bank.levelEnabled;
        anyActive = anyActive || bank.active;
    }
}

} // namespace referenceengine

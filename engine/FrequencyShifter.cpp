#include "engine/FrequencyShifter.h"

#include <juce_core/juce_core.h>

#include <algorithm>
#include <cmath>

namespace
{
using simd::Float4;

// First-order allpass chain; each section maps u to s - a*u and keeps a*o + u.
THWOMPER_INLINE Float4 runChain (std::array<Float4, 4>& states, const std::array<float, 4>& coefficients, Float4 input) noexcept
{
    Float4 u = input;

    for (size_t i = 0; i < states.size(); ++i)
    {
        const Float4 a = Float4::broadcast (coefficients[i]);
        const Float4 o = states[i] - a * u;
        states[i] = a * o + u;
        u = o;
    }

    return u;
}
} // namespace

THWOMPER_DISPATCHED
void FrequencyShifter::process (Float4* frames, int n) noexcept
{
    if (! anyActive)
        return;

    const auto isActive = simd::lanesWhere (active[0], active[1], active[2], false);
    std::array<Float4, sections> a, b;

    for (size_t s = 0; s < sections; ++s)
    {
        a[s] = Float4::load (chainA[s].data());
        b[s] = Float4::load (chainB[s].data());
    }

    const Float4 rc = Float4::load (rotationCos.data()), rs = Float4::load (rotationSin.data());
    Lanes cosines = oscillatorCos, sines = oscillatorSin;

    for (int i = 0; i < n;)
    {
        const int run = std::min (n - i, samplesToNextRenormalisation());
        Float4 cosine = Float4::load (cosines.data()), sine = Float4::load (sines.data());

        for (const int end = i + run; i < end; ++i)
        {
            const Float4 x = frames[i];
            const Float4 shifted = cosine * runChain (a, chainACoefficients, x) - sine * runChain (b, chainBCoefficients, x);
            const Float4 nextCos = rc * cosine - rs * sine;
            const Float4 nextSin = rc * sine + rs * cosine;
            cosine = nextCos;
            sine = nextSin;
            frames[i] = simd::select (isActive, shifted, x);
        }

        cosine.store (cosines.data());
        sine.store (sines.data());
        renormaliseDueBanks (cosines, sines, run);
    }

    // The lanes of inactive banks ran along; they keep the states they had.
    for (size_t s = 0; s < sections; ++s)
    {
        simd::storeWhere (isActive, a[s], chainA[s].data());
        simd::storeWhere (isActive, b[s], chainB[s].data());
    }

    simd::storeWhere (isActive, Float4::load (cosines.data()), oscillatorCos.data());
    simd::storeWhere (isActive, Float4::load (sines.data()), oscillatorSin.data());
}

int FrequencyShifter::samplesToNextRenormalisation() const noexcept
{
    int samples = renormalisationInterval;

    for (int bank = 0; bank < numBanks; ++bank)
        if (active[(size_t) bank])
            samples = std::min (samples, renormalisationInterval - samplesSinceRenormalisation[(size_t) bank]);

    return samples;
}

void FrequencyShifter::renormaliseDueBanks (Lanes& cosines, Lanes& sines, int processed) noexcept
{
    for (size_t bank = 0; bank < (size_t) numBanks; ++bank)
    {
        if (! active[bank])
            continue;

        samplesSinceRenormalisation[bank] += processed;

        if (samplesSinceRenormalisation[bank] >= renormalisationInterval)
        {
            samplesSinceRenormalisation[bank] = 0;
            const float scale = 1.0f / std::sqrt (cosines[bank] * cosines[bank] + sines[bank] * sines[bank]);
            cosines[bank] *= scale;
            sines[bank] *= scale;
        }
    }
}

void FrequencyShifter::prepare (float sampleRate) noexcept
{
    inverseRate = 1.0f / sampleRate;
    reset();
}

void FrequencyShifter::reset() noexcept
{
    chainA = {};
    chainB = {};
    oscillatorCos = { 1.0f, 1.0f, 1.0f, 1.0f };
    oscillatorSin = {};
    samplesSinceRenormalisation = {};
}

void FrequencyShifter::setShift (int bank, float shiftHz) noexcept
{
    const auto b = static_cast<size_t> (bank);
    shiftEnabled[b] = std::abs (shiftHz) >= 0.01f;
    const float delta = juce::MathConstants<float>::twoPi * shiftHz * inverseRate;
    rotationCos[b] = std::cos (delta);
    rotationSin[b] = std::sin (delta);
    updateActivity();
}

void FrequencyShifter::setLevelEnabled (int bank, bool enabled) noexcept
{
    levelEnabled[static_cast<size_t> (bank)] = enabled;
    updateActivity();
}

void FrequencyShifter::updateActivity() noexcept
{
    anyActive = false;

    for (size_t bank = 0; bank < active.size(); ++bank)
    {
        active[bank] = shiftEnabled[bank] && levelEnabled[bank];
        anyActive = anyActive || active[bank];
    }
}

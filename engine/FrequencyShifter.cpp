#include "engine/FrequencyShifter.h"

#include <juce_core/juce_core.h>

#include <algorithm>
#include <cmath>

using simd::Float4;

FrequencyShifter::Running FrequencyShifter::start() const noexcept
{
    Running r;

    for (size_t s = 0; s < sections; ++s)
    {
        r.chains[s] = bothOf (Float4::load (chainA[s].data()), Float4::load (chainB[s].data()));
    }

    r.cosine = Float4::load (oscillatorCos.data());
    r.sine = Float4::load (oscillatorSin.data());
    r.rotationCos = Float4::load (rotationCos.data());
    r.rotationSin = Float4::load (rotationSin.data());
    r.isActive = { _mm_castsi128_ps (_mm_setr_epi32 (active[0] ? -1 : 0, active[1] ? -1 : 0, active[2] ? -1 : 0, 0)) };
    return r;
}

void FrequencyShifter::endRun (Running& r, int processed) noexcept
{
    Lanes cosines, sines;
    r.cosine.store (cosines.data());
    r.sine.store (sines.data());
    renormaliseDueBanks (cosines, sines, processed);
    r.cosine = Float4::load (cosines.data());
    r.sine = Float4::load (sines.data());
}

void FrequencyShifter::finish (const Running& r) noexcept
{
    // The lanes of inactive banks ran along; they keep the states they had.
    const auto keepInactive = [&r] (Lanes& member, Float4 updated)
    {
        simd::select (r.isActive, updated, Float4::load (member.data())).store (member.data());
    };

    for (size_t s = 0; s < sections; ++s)
    {
        keepInactive (chainA[s], lowHalf (r.chains[s]));
        keepInactive (chainB[s], highHalf (r.chains[s]));
    }

    keepInactive (oscillatorCos, r.cosine);
    keepInactive (oscillatorSin, r.sine);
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

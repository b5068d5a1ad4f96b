/*
 * Holds each bank's shifter state in plain arrays and moves it into a Running set of registers for
 * the caller's sample loop. The caller calls start, then step once per frame, then endRun after
 * each run no longer than samplesToNextRenormalisation, and finally finish, which copies back the
 * active banks' lanes. setShift and setLevelEnabled recompute which banks are active, and that
 * decides both start's mask and which oscillators get renormalised.
 */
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
        // Chain A's four lanes form the low half and chain B's the high half, matching the layout
        // of chainCoefficients.
        r.chains[s] = simd::join (Float4::load (chainA[s].data()), Float4::load (chainB[s].data()));
    }

    r.cosine = Float4::load (oscillatorCos.data());
    r.sine = Float4::load (oscillatorSin.data());
    r.rotationCos = Float4::load (rotationCos.data());
    r.rotationSin = Float4::load (rotationSin.data());
    r.isActive = simd::lanesWhere (active[0], active[1], active[2], false);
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
    for (size_t s = 0; s < sections; ++s)
    {
        simd::storeWhere (r.isActive, simd::lowHalf (r.chains[s]), chainA[s].data());
        simd::storeWhere (r.isActive, simd::highHalf (r.chains[s]), chainB[s].data());
    }

    simd::storeWhere (r.isActive, r.cosine, oscillatorCos.data());
    simd::storeWhere (r.isActive, r.sine, oscillatorSin.data());
}

int FrequencyShifter::samplesToNextRenormalisation() const noexcept
{
    // With no active bank this stays at the full interval; otherwise it is the least any active
    // bank has left, e.g. 256 - 200 = 56.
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
        // finish discards inactive lanes, so their counters and oscillators are left alone.
        if (! active[bank])
            continue;

        samplesSinceRenormalisation[bank] += processed;

        if (samplesSinceRenormalisation[bank] >= renormalisationInterval)
        {
            samplesSinceRenormalisation[bank] = 0;
            // Puts the rotated pair back on the unit circle, e.g. (0.6, 0.8006) has length about
            // 1.00048 and is scaled by about 0.99952.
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
    // Cosine 1 and sine 0 are phase 0; the rotations and active flags are kept.
    oscillatorCos = { 1.0f, 1.0f, 1.0f, 1.0f };
    oscillatorSin = {};
    samplesSinceRenormalisation = {};
}

void FrequencyShifter::setShift (int bank, float shiftHz) noexcept
{
    const auto b = static_cast<size_t> (bank);
    shiftEnabled[b] = std::abs (shiftHz) >= 0.01f;
    // The per-sample rotation angle, e.g. 100 Hz at 48 kHz gives 2π·100/48000 ≈ 0.0131 rad.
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

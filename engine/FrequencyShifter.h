#pragma once

#include "engine/Simd.h"

#include <array>

// Single-sideband frequency shifter for the three resonator banks: two chains
// of first-order allpasses form a quadrature pair that a rotating oscillator
// mixes down. A bank runs only while it is both shifted and audible. The
// banks run side by side in the lanes of one register (the fourth is spare).
class FrequencyShifter
{
public:
    static constexpr int numBanks = 3;

    void prepare (float sampleRate) noexcept;

    // Clears the allpass states and restarts every oscillator at phase 0.
    void reset() noexcept;

    // Shifts of under 0.01 Hz in magnitude switch the bank's shifter off.
    void setShift (int bank, float shiftHz) noexcept;
    void setLevelEnabled (int bank, bool enabled) noexcept;

    static constexpr int sections = 4;

    // The shifter's state while the caller's loop runs it, one frame (the
    // banks side by side) a sample: kept in registers, not in the members.
    struct Running
    {
        std::array<simd::Float8, sections> chains;   // chain A's lanes, then chain B's
        simd::Float4 cosine, sine, rotationCos, rotationSin;
        simd::Mask4 isActive;
    };

    // Whether any bank is shifted; without one, frames pass unchanged.
    bool isShifting() const noexcept { return anyActive; }

    Running start() const noexcept;

    // The longest run of samples before endRun must renormalise an oscillator.
    int samplesToNextRenormalisation() const noexcept;

    // Shifts each active bank's lane of one frame; inactive lanes pass unchanged.
    THWOMPER_INLINE simd::Float4 step (Running& r, simd::Float4 x) const noexcept
    {
        using simd::Float4;
        const simd::Float8 both = runChains (r.chains, simd::join (x, x));
        const Float4 shifted = r.cosine * simd::lowHalf (both) - r.sine * simd::highHalf (both);
        const Float4 nextCos = r.rotationCos * r.cosine - r.rotationSin * r.sine;
        const Float4 nextSin = r.rotationCos * r.sine + r.rotationSin * r.cosine;
        r.cosine = nextCos;
        r.sine = nextSin;
        return simd::select (r.isActive, shifted, x);
    }

    // After each run of at most samplesToNextRenormalisation steps.
    void endRun (Running& r, int processed) noexcept;

    // Keeps the states the active banks reached; inactive banks stand still.
    void finish (const Running& r) noexcept;

private:

    // The oscillator is advanced by rotation and drifts in length, so it is
    // rescaled to unit length after every this many samples a bank processes.
    static constexpr int renormalisationInterval = 256;

    // Per lane: one value of each bank.
    using Lanes = std::array<float, 4>;

    // Both chains side by side: AVX2 runs them in one register.
    static constexpr float chainCoefficients[sections][8] = {
        { 0.0417f, 0.0417f, 0.0417f, 0.0417f, 0.071f, 0.071f, 0.071f, 0.071f },
        { 0.131f, 0.131f, 0.131f, 0.131f, 0.236f, 0.236f, 0.236f, 0.236f },
        { 0.338f, 0.338f, 0.338f, 0.338f, 0.527f, 0.527f, 0.527f, 0.527f },
        { 0.73f, 0.73f, 0.73f, 0.73f, 0.86f, 0.86f, 0.86f, 0.86f },
    };

    // First-order allpass chains; each section maps u to s - a*u and keeps a*o + u.
    THWOMPER_INLINE static simd::Float8 runChains (std::array<simd::Float8, sections>& states, simd::Float8 input) noexcept
    {
        simd::Float8 u = input;

        for (size_t i = 0; i < states.size(); ++i)
        {
            const auto a = simd::Float8::load (chainCoefficients[i]);
            const simd::Float8 o = states[i] - a * u;
            states[i] = a * o + u;
            u = o;
        }

        return u;
    }

    void updateActivity() noexcept;
    void renormaliseDueBanks (Lanes& cosines, Lanes& sines, int processed) noexcept;

    std::array<Lanes, sections> chainA {};
    std::array<Lanes, sections> chainB {};
    Lanes oscillatorCos { 1.0f, 1.0f, 1.0f, 1.0f }, oscillatorSin {};
    Lanes rotationCos { 1.0f, 1.0f, 1.0f, 1.0f }, rotationSin {};
    std::array<int, numBanks> samplesSinceRenormalisation {};
    std::array<bool, numBanks> shiftEnabled {};
    std::array<bool, numBanks> levelEnabled { true, true, true };
    std::array<bool, numBanks> active {};
    bool anyActive = false;
    float inverseRate = 1.0f / 44100.0f;
};

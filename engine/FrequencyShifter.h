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

    // Shifts each active bank's lane of n frames in place; inactive banks pass
    // unchanged and their states stand still.
    void process (simd::Float4* frames, int n) noexcept;

private:
    static constexpr int sections = 4;
    static constexpr std::array<float, sections> chainACoefficients { 0.0417f, 0.131f, 0.338f, 0.73f };
    static constexpr std::array<float, sections> chainBCoefficients { 0.071f, 0.236f, 0.527f, 0.86f };

    // The oscillator is advanced by rotation and drifts in length, so it is
    // rescaled to unit length after every this many samples a bank processes.
    static constexpr int renormalisationInterval = 256;

    // Per lane: one value of each bank.
    using Lanes = std::array<float, 4>;

    void updateActivity() noexcept;
    void renormaliseDueBanks (Lanes& cosines, Lanes& sines, int processed) noexcept;
    int samplesToNextRenormalisation() const noexcept;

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

#pragma once

#include <array>

namespace referenceengine
{
// Single-sideband frequency shifter for the three resonator banks: two chains
// of first-order allpasses form a quadrature pair that a rotating oscillator
// mixes down. A bank runs only while it is both shifted and audible.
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

    // Shifts each active bank's signal in place; inactive banks pass unchanged.
    void process (std::array<float, numBanks>& signals) noexcept;

private:
    static constexpr std::array<float, 4> chainACoefficients { 0.0417f, 0.131f, 0.338f, 0.73f };
    static constexpr std::array<float, 4> chainBCoefficients { 0.071f, 0.236f, 0.527f, 0.86f };

    // The oscillator is advanced by rotation and drifts in length, so it is
    // rescaled to unit length this often.
    static constexpr int renormalisationInterval = 256;

    struct Bank
    {
        std::array<float, 4> chainA {};
        std::array<float, 4> chainB {};
        float oscillatorCos = 1.0f, oscillatorSin = 0.0f;
        float rotationCos = 1.0f, rotationSin = 0.0f;
        int samplesSinceRenormalisation = 0;
        bool shiftEnabled = false;
        bool levelEnabled = true;
        bool active = false;

        float process (float x) noexcept;
        void restart() noexcept;
    };

    void updateActivity() noexcept;

    std::array<Bank, numBanks> banks;
    bool anyActive = false;
    float inverseRate = 1.0f / 44100.0f;
};

} // namespace referenceengine

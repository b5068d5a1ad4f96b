#pragma once

#include "engine/CombLine.h"
#include "engine/DelayBuffer.h"
#include "engine/FrequencyShifter.h"
#include "engine/SoundParams.h"

#include <array>
#include <cstdint>
#include <vector>

// The "metal" stage of a voice: a dispersion section (wandering pre-delay, two
// allpass diffusers, a 90 Hz high-pass, a signal-dependent warp delay and a
// feedback loop) followed by twelve tuned comb lines in three banks of four.
// Each bank is summed, high-passed, optionally frequency-shifted and scaled;
// the bank outputs are left for the voice to pan and a mono mix is returned.
// Single-threaded: the owner calls it from one thread at a time.
class MetalResonator
{
public:
    static constexpr int numCombs = 12;
    static constexpr int numBanks = 3;
    static constexpr int combsPerBank = 4;

    struct Parameters
    {
        float cymbalStrike = 0.0f;
        float cymbalDecay = 0.5f;
        float cymbalSize = 0.5f;
        float cymbalBrightness = 0.5f;
        float cymbalWash = 0.5f;
        float metalDispDelay = 0.004f;  // seconds
        float metalDispFeedback = 0.5f;
        float metalAllpass = 0.5f;
        float metalDrive = 0.5f;
        bool metalDispBypass = true;
        float metalDispMix = 1.0f;
        float metalVibratoDepth = 0.0f;
        float metalVibratoSpeed = 2.0f; // Hz
        float metalVibratoSmoothing = 0.5f;
        float metalAllpassDelay = 0.7f;
        float metalAllpass1 = 0.618f;
        float metalAllpass2 = 0.618f;
        float metalPhaseDistortion = 0.0f;
        float metalFeedbackDb = -6.0f;
        bool metalCombBypass = true;
        float metalCombMix = 1.0f;
        std::array<float, numCombs> metalCombLevel { 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1 };
        std::array<float, numCombs> metalCombFrequency { 430, 510, 690, 940, 1280, 1750, 2460, 3550, 5100, 7300, 10400, 14800 };
        std::array<float, numCombs> metalCombFeedbackTrim { 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1 };
        std::array<float, numBanks> metalBankShift { 0, 0, 0 };
        std::array<float, numBanks> metalBankHighpassCutoff { 120, 120, 120 };
        std::array<float, numBanks> metalBankLevel { 1, 1, 1 };
        std::array<float, numBanks> metalBankPan { -0.5f, 0.0f, 0.5f };

        // The metal fields of a sound's snapshot, by name.
        static Parameters fromSnapshot (const SoundParams& snapshot) noexcept;

        // Every field limited to the range the resonator works in.
        Parameters sanitised() const noexcept;

        // Exact comparison of every field; a NaN counts as a difference.
        bool operator== (const Parameters& other) const noexcept;
    };

    // A bank at or below this level is off: its lines stop and its output is 0.
    static constexpr float bankOffLevel = 0.0001f;

    // The longest block process takes; the voice splits longer ones.
    static constexpr int maxBlockSize = 1024;

    MetalResonator() = default;

    // Allocates every line for the rate and resets. Must run before processing.
    void prepare (double sampleRate);

    // Restarts every line empty and clears all filter and shifter states; the
    // wander generator carries on.
    void reset() noexcept;

    // Applies a new set (sanitised first). Toggling the dispersion bypass
    // restarts the dispersion lines; any other change keeps the running state.
    void setParameters (Parameters newParameters) noexcept;

    // Processes n (at most maxBlockSize) samples in place. While the comb banks
    // run, each bank's level-scaled, shifted output of every sample is left in
    // getBankOutputBlock (0 for a bank that is off).
    void process (float* samples, int n) noexcept;

    const float* getBankOutputBlock (int bank) const noexcept { return bankBlocks[static_cast<size_t> (bank)].data(); }

private:
    struct OnePoleHighpass
    {
        float previousInput = 0.0f;
        float previousOutput = 0.0f;

        THWOMPER_INLINE float process (float x, float coefficient) noexcept
        {
            const float y = coefficient * (x - previousInput + previousOutput);
            previousInput = x;
            previousOutput = y;
            return y;
        }
    };

    struct DcBlocker
    {
        float previousInput = 0.0f;
        float previousOutput = 0.0f;

        THWOMPER_INLINE float process (float x) noexcept
        {
            const float y = x - previousInput + 0.995f * previousOutput;
            previousInput = x;
            previousOutput = y;
            return y;
        }
    };

    // The smoothed random wander of the pre-delay; its generator is seeded at
    // construction only.
    struct Wander
    {
        bool enabled = false;
        float rate = 0.0f;          // cycles per sample
        float phase = 0.0f;
        float previousTarget = 0.0f;
        float nextTarget = 0.0f;
        std::uint32_t state = 0x8a5cd789u;

        THWOMPER_INLINE float next() noexcept;
        void restart() noexcept;
    };

    // What a block of the dispersion section carries from sample to sample.
    struct DispersionState
    {
        OnePoleHighpass highpass;
        float lastOutput;
    };

    bool bankIsOn (size_t bank) const noexcept { return current.metalBankLevel[bank] > bankOffLevel; }

    void restartDispersion() noexcept;
    void updateCoefficients (const Parameters& old, bool force) noexcept;

    void processDispersion (float* samples, int n) noexcept;
    float processDispersionSample (float x, float delay, DispersionState& state) noexcept;
    void processDispersionRun (float* samples, int run, const float* delays, DispersionState& state) noexcept;
    float warpDelayOf (float y) const noexcept { return std::abs (std::clamp (y, -1.0f, 1.0f)) * warpMaxSamples; }
    int longestWarpRun() const noexcept;
    void processCombs (float* samples, int n) noexcept;
    void processBanks (float* samples, int n) noexcept;
    template <bool shifting>
    THWOMPER_INLINE void runBanks (float* samples, int n) noexcept;

    float sampleRate = 44100.0f;
    float inverseRate = 1.0f / 44100.0f;
    Parameters current;
    bool initialised = false;

    DelayBuffer preDelay;
    DelayBuffer warpLine;
    DelayBuffer allpassA;
    DelayBuffer allpassB;
    std::array<CombLine, numCombs> combs;
    std::array<float, 4> bankHighpassInputs {}, bankHighpassOutputs {};   // one lane a bank, the fourth spare
    std::array<float, 4> bankHighpassCoefficients { 0.99f, 0.99f, 0.99f, 0.0f };
    FrequencyShifter shifter;
    OnePoleHighpass dispersionHighpass;
    float dispersionHighpassCoefficient = 0.0f;
    DcBlocker outputDcBlocker;
    float lastOutput = 0.0f;

    Wander wander;

    float baseDelaySamples = 0.0f;
    float allpassDelayA = 0.0f;
    float allpassDelayB = 0.0f;
    bool warpEnabled = false;
    float warpMaxSamples = 0.0f;
    float feedbackGain = 0.0f;

    // Scratch of one block: each bank's summed lines, then each bank's output.
    std::array<std::vector<float>, numBanks> bankBlocks;
    std::vector<float> preDelayBlock;   // each sample's pre-delay
};

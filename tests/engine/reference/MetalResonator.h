#pragma once

#include "tests/engine/reference/CombLine.h"
#include "tests/engine/reference/DelayBuffer.h"
#include "tests/engine/reference/FrequencyShifter.h"
#include "engine/SoundParams.h"

#include <array>
#include <cstdint>

namespace referenceengine
{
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

    MetalResonator() = default;

    // Allocates every line for the rate and resets. Must run before processing.
    void prepare (double sampleRate);

    // Restarts every line empty and clears all filter and shifter states; the
    // wander generator carries on.
    void reset() noexcept;

    // Applies a new set (sanitised first). Toggling the dispersion bypass
    // restarts the dispersion lines; any other change keeps the running state.
    void setParameters (Parameters newParameters) noexcept;

    float processSample (float x) noexcept;

    // Each bank's level-scaled, shifted output of the last processed sample.
    const std::array<float, numBanks>& getBankOutputs() const noexcept { return bankOutputs; }

private:
    struct OnePoleHighpass
    {
        float previousInput = 0.0f;
        float previousOutput = 0.0f;

        float process (float x, float coefficient) noexcept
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

        float process (float x) noexcept
        {
            const float y = x - previousInput + 0.995f * previousOutput;
            previousInput = x;
            previousOutput = y;
            return y;
        }
    };

    void restartDispersion() noexcept;
    void updateCoefficients (const Parameters& old, bool force) noexcept;
    float nextWander() noexcept;
    float processDispersion (float x) noexcept;
    float processCombs (float x) noexcept;

    float sampleRate = 44100.0f;
    float inverseRate = 1.0f / 44100.0f;
    Parameters current;
    bool initialised = false;

    DelayBuffer preDelay;
    DelayBuffer warpLine;
    DelayBuffer allpassA;
    DelayBuffer allpassB;
    std::array<CombLine, numCombs> combs;
    std::array<OnePoleHighpass, numBanks> bankHighpasses;
    std::array<float, numBanks> bankHighpassCoefficients { 0.99f, 0.99f, 0.99f };
    FrequencyShifter shifter;
    OnePoleHighpass dispersionHighpass;
    float dispersionHighpassCoefficient = 0.0f;
    DcBlocker outputDcBlocker;
    float lastOutput = 0.0f;

    bool wanderEnabled = false;
    float wanderRate = 0.0f;        // cycles per sample
    float wanderPhase = 0.0f;
    float previousTarget = 0.0f;
    float nextTarget = 0.0f;
    std::uint32_t wanderState = 0x8a5cd789u;

    float baseDelaySamples = 0.0f;
    float allpassDelayA = 0.0f;
    float allpassDelayB = 0.0f;
    bool warpEnabled = false;
    float warpMaxSamples = 0.0f;
    float feedbackGain = 0.0f;

    std::array<float, numBanks> bankOutputs {};
};

} // namespace referenceengine

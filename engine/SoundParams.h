#pragma once

#include <array>
#include <cstdint>
#include <type_traits>

// Every synthesis value of one drum sound, as a plain record. Each field holds
// the per-sound parameter of the same name; an array field holds the parameters
// that append the slot number 1, 2, ... to the field name (element 0 = slot 1).
// The defaults are the record's own, not those of the parameters.
struct SoundParams
{
    std::int32_t oscWaveform = 0;   // 0 sine, 1 triangle, 2 saw, 3 square, 4 six-square cluster, 5 sample
    float oscPitch = 60.0f;         // MIDI note number
    float oscDecay = 0.3f;          // seconds
    float oscShape = 0.5f;
    float xModAmount = 0.0f;
    float cymbalStrike = 0.5f;
    float cymbalDecay = 0.5f;
    float cymbalSize = 0.5f;
    float cymbalBrightness = 0.5f;
    float cymbalWash = 0.5f;
    float metalDispDelay = 0.5f;    // seconds, the resonator clamps it to 0..0.02
    float metalDispFeedback = 0.5f;
    float metalAllpass = 0.5f;
    float metalDrive = 0.5f;
    float metalCombFeedback = 0.5f;
    float metalDamping = 0.5f;
    float metalSpread = 0.5f;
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
    std::array<float, 12> metalCombLevel { 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1 };
    std::array<float, 12> metalCombFrequency { 430, 510, 690, 940, 1280, 1750, 2460, 3550, 5100, 7300, 10400, 14800 };
    std::array<float, 12> metalCombFeedbackTrim { 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1 };
    std::array<float, 3> metalBankShift { 0, 0, 0 };
    std::array<float, 3> metalBankHighpassCutoff { 120, 120, 120 };
    std::array<float, 3> metalBankLevel { 1, 1, 1 };
    std::array<float, 3> metalBankPan { -0.5f, 0.0f, 0.5f };
    float sourceMix = 0.5f;         // 0 oscillator only, 1 noise only, both full at 0.5
    float noiseAttack = 0.01f;
    float noiseDecay = 0.2f;
    float noiseShape = 0.5f;
    float noiseFilterCutoff = 8000.0f;
    float pitchEnvAmount = 0.0f;    // semitones
    float pitchEnvAttack = 0.0f;
    float pitchEnvDecay = 0.1f;
    float pitchEnvShape = 0.5f;
    float noiseStereo = 0.0f;
    float pitchFollow = 0.0f;       // semitones per semitone above note 36
    float filterCutoff = 20000.0f;
    float filterRes = 0.707f;
    float filterType = 0.0f;        // 0 low-pass, 1 band-pass, 2 high-pass, 3 notch, blended between
    float filterEnvAmount = 0.0f;
    float distDrive = 0.0f;
    float eqFreq = 1000.0f;
    float eqGain = 1.0f;            // dB
    float eqQ = 1.0f;
    float stutterLength = 0.0f;
    float stutterStrength = 0.0f;
    float masterVol = 0.8f;
    float pan = 0.0f;
    std::int32_t outputBus = 1;     // read by the processor only
    float velVol = 1.0f;
    float velCut = 0.0f;
    float velPitch = 0.0f;
    float velNoise = 0.0f;
    float velOsc = 0.0f;
    float velDecay = 0.0f;
    float velAttack = 0.0f;
    std::int32_t chokeGroup = 0;    // read by the processor only

    // Scalars within 0.00001, integers and flags equal, arrays exactly equal;
    // a NaN anywhere makes the records unequal.
    bool approximatelyEquals (const SoundParams& other) const noexcept;
};

static_assert (std::is_trivially_copyable_v<SoundParams>);
static_assert (std::is_standard_layout_v<SoundParams>);

#pragma once

#include "engine/SoundParams.h"

#include <juce_core/juce_core.h>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <tuple>
#include <type_traits>

// The 109 parameters of one drum sound, in host order. The parameter layout and
// the audio thread's snapshot are both generated from this one table, so a
// parameter always lands in the SoundParams field it is named after.

constexpr int numSounds = 12;
constexpr int numParametersPerSound = 109;

// The numbered parameters: one for each comb of the resonators, one for each
// of their banks.
constexpr int numCombParameters = (int) std::tuple_size_v<decltype (SoundParams::metalCombLevel)>;
constexpr int numBankParameters = (int) std::tuple_size_v<decltype (SoundParams::metalBankShift)>;
// A bank's high-pass cutoff, level and pan, which lie bank by bank.
constexpr int interleavedBankSettings = 3;

// A parameter by its position in the table, for code that names one: a name
// that is no parameter does not compile, where a mistyped string would find
// nothing. A numbered parameter is named by its first (metalCombLevel1);
// numberedSoundParameter gives the others.
enum class SoundParameter
{
    sourceMix, oscPitch, oscDecay, oscShape, oscWaveform, xModAmount,
    cymbalStrike, cymbalDecay, cymbalSize, cymbalBrightness, cymbalWash,
    metalDispBypass, metalDispMix, metalDispDelay, metalVibratoDepth, metalVibratoSpeed, metalVibratoSmoothing,
    metalAllpassDelay, metalAllpass1, metalAllpass2, metalPhaseDistortion, metalFeedbackDb,
    metalCombBypass, metalCombMix, metalDispFeedback, metalAllpass, metalDrive, metalCombFeedback, metalDamping, metalSpread,
    metalCombLevel1,
    metalCombFrequency1 = metalCombLevel1 + numCombParameters,
    metalCombFeedbackTrim1 = metalCombFrequency1 + numCombParameters,
    metalBankShift1 = metalCombFeedbackTrim1 + numCombParameters,
    // Bank by bank: the first bank's settings, then the second's, then the third's.
    metalBankHighpassCutoff1 = metalBankShift1 + numBankParameters,
    metalBankLevel1,
    metalBankPan1,
    noiseAttack = metalBankHighpassCutoff1 + interleavedBankSettings * numBankParameters,
    noiseDecay, noiseShape, noiseFilterCutoff, filterEnvAmount, noiseStereo,
    pitchEnvAmount, pitchEnvAttack, pitchEnvDecay, pitchEnvShape, pitchFollow,
    stutterLength, stutterStrength, filterCutoff, filterRes, filterType, distDrive, eqFreq, eqGain, eqQ,
    masterVol, pan, outputBus, chokeGroup,
    velVol, velCut, velPitch, velNoise, velOsc, velDecay, velAttack
};

static_assert ((int) SoundParameter::velAttack == numParametersPerSound - 1);

// The parameter numbered index + 1 of those that `first` begins:
// metalCombLevel1 and 4 give metalCombLevel5, metalBankPan1 and 2 give metalBankPan3.
constexpr SoundParameter numberedSoundParameter (SoundParameter first, int index)
{
    const bool interleaved = first == SoundParameter::metalBankHighpassCutoff1 || first == SoundParameter::metalBankLevel1
                          || first == SoundParameter::metalBankPan1;
    return static_cast<SoundParameter> ((int) first + index * (interleaved ? interleavedBankSettings : 1));
}

enum class SoundParameterKind
{
    floating,   // interval 0.01 and no skew unless the table says otherwise
    integer,
    boolean
};

// Where a parameter's value goes in SoundParams, and how it is converted.
struct SoundParamsSlot
{
    enum class Type : std::uint8_t { floatValue, truncatedInt, threshold };

    std::uint16_t offset;
    Type type;
};

struct SoundParameterDescriptor
{
    juce::String name;      // identifier without the sound prefix, e.g. "metalCombLevel3"
    juce::String label;     // display name without the sound prefix, e.g. "Metal Comb 3"
    SoundParameterKind kind;
    float minimum, maximum, interval, skew;
    float defaultValue;
    SoundParamsSlot slot;
};

const std::array<SoundParameterDescriptor, numParametersPerSound>& soundParameterTable();

// "filterCutoff" for SoundParameter::filterCutoff.
const juce::String& soundParameterName (SoundParameter);

// Position (0-based) of a parameter name in the table, or -1.
int soundParameterPosition (const juce::String& name);

// "s03_oscPitch" for sound index 2 and "oscPitch".
juce::String soundParameterId (int soundIndex, const juce::String& name);

// "S03 Pitch" for sound index 2 and "Pitch".
juce::String soundParameterDisplayName (int soundIndex, const juce::String& label);

// Writes one live value into its field with the field's conversion.
inline void storeInSoundParams (SoundParams& params, SoundParamsSlot slot, float value) noexcept
{
    auto* field = reinterpret_cast<unsigned char*> (&params) + slot.offset;

    switch (slot.type)
    {
        case SoundParamsSlot::Type::floatValue:
            std::memcpy (field, &value, sizeof (float));
            break;
        case SoundParamsSlot::Type::truncatedInt:
        {
            const auto truncated = static_cast<std::int32_t> (value);
            std::memcpy (field, &truncated, sizeof (truncated));
            break;
        }
        case SoundParamsSlot::Type::threshold:
        {
            const bool on = value >= 0.5f;
            std::memcpy (field, &on, sizeof (on));
            break;
        }
    }
}

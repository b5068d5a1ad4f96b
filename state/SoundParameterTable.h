#pragma once

#include "engine/SoundParams.h"

#include <juce_core/juce_core.h>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

// The 109 parameters of one drum sound, in host order. The parameter layout and
// the audio thread's snapshot are both generated from this one table, so a
// parameter always lands in the SoundParams field it is named after.

constexpr int numSounds = 12;
constexpr int numParametersPerSound = 109;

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

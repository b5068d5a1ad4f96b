/*
 * Builds the per-sound parameter table once, on first use, and answers lookups on it by
 * enumerator, by name, and by sound-prefixed identifier or display name. Macros turn a SoundParams
 * field into a parameter's enumerator, its name and a slot holding the field's byte offset and
 * conversion, so a row's name, position and storage come from one token. TableBuilder places each
 * row at its enumerator's index. buildTable puts every parameter, and soundParameterTable copies
 * the finished rows into a fixed array after checking that none was missed.
 */
#include "state/SoundParameterTable.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace
{
using Kind = SoundParameterKind;
using SlotType = SoundParamsSlot::Type;

// Picks the conversion storeInSoundParams applies from the field's type: a bool field gets a
// threshold, a 32-bit integer field gets truncation, and any other type is stored as a float.
template <typename Field>
constexpr SlotType slotTypeOf()
{
    if constexpr (std::is_same_v<Field, bool>)
        return SlotType::threshold;
    else if constexpr (std::is_same_v<Field, std::int32_t>)
        return SlotType::truncatedInt;
    else
        return SlotType::floatValue;
}

// Slot of a scalar field, or of element `element` of an array field.
#define THWOMPER_SLOT(field) \
    SoundParamsSlot { static_cast<std::uint16_t> (offsetof (SoundParams, field)), slotTypeOf<decltype (SoundParams::field)>() }
// The offset is narrowed to 16 bits, as SoundParamsSlot stores it. Elements are taken as
// consecutive floats after the array's offset, so element 2 lies 2 * sizeof (float) bytes past it.
#define THWOMPER_ARRAY_SLOT(field, element) \
    SoundParamsSlot { static_cast<std::uint16_t> (offsetof (SoundParams, field) + (element) * sizeof (float)), SlotType::floatValue }

// A parameter is named after its field, in code and as an identifier:
// element `element` of an array field by the field's name and its number from 1.
#define THWOMPER_PARAMETER(field) SoundParameter::field, #field, THWOMPER_SLOT (field)
// Example: THWOMPER_ELEMENT (metalBankPan, 2) gives metalBankPan3 (metalBankPan1 plus two strides
// of three), the name "metalBankPan3" and a slot two floats into metalBankPan.
#define THWOMPER_ELEMENT(field, element) \
    numberedSoundParameter (SoundParameter::field##1, element), #field + juce::String ((element) + 1), THWOMPER_ARRAY_SLOT (field, element)

// Each row is put at its parameter's position, so the table's order is the
// enumeration's whatever the order of the calls.
struct TableBuilder
{
    // Sized to the whole table up front so put can index any position; a row that is still unset
    // has an empty name.
    std::vector<SoundParameterDescriptor> rows = std::vector<SoundParameterDescriptor> (numParametersPerSound);

    void put (SoundParameter at, SoundParameterDescriptor row)
    {
        auto& place = rows[(size_t) at];
        // Catches a parameter put twice in debug builds; soundParameterTable catches a parameter
        // that is never put.
        jassert (place.name.isEmpty());
        place = std::move (row);
    }

    void plain (SoundParameter at, const juce::String& name, SoundParamsSlot slot, const juce::String& label, float min, float max, float def)
    {
        // Plain floats step by 0.01 with a skew of 1.
        put (at, { name, label, Kind::floating, min, max, 0.01f, 1.0f, def, slot });
    }

    void range (SoundParameter at, const juce::String& name, SoundParamsSlot slot, const juce::String& label, float min, float max,
                float interval, float skew, float def)
    {
        put (at, { name, label, Kind::floating, min, max, interval, skew, def, slot });
    }

    void integer (SoundParameter at, const juce::String& name, SoundParamsSlot slot, const juce::String& label, int min, int max, int def)
    {
        // Integer parameters store their bounds and default as floats, with a step and skew of 1.
        put (at, { name, label, Kind::integer, (float) min, (float) max, 1.0f, 1.0f, (float) def, slot });
    }

    void boolean (SoundParameter at, const juce::String& name, SoundParamsSlot slot, const juce::String& label, bool def)
    {
        // A switch ranges from 0 to 1 in steps of 1, and its default becomes 1 or 0.
        put (at, { name, label, Kind::boolean, 0.0f, 1.0f, 1.0f, 1.0f, def ? 1.0f : 0.0f, slot });
    }
};

// One default frequency per comb, indexed by comb number in the loop below, so there must be no
// more combs than entries.
constexpr float combFrequencyDefaults[12] = { 430, 510, 690, 940, 1280, 1750, 2460, 3550, 5100, 7300, 10400, 14800 };
// Default pan of each bank, placed symmetrically around 0.
constexpr float bankPanDefaults[3] = { -0.5f, 0.0f, 0.5f };

std::vector<SoundParameterDescriptor> buildTable()
{
    TableBuilder t;

    t.plain (THWOMPER_PARAMETER (sourceMix), "Osc/Noise", 0, 1, 0.5f);
    t.range (THWOMPER_PARAMETER (oscPitch), "Pitch", 0, 127, 0, 1, 60);
    t.range (THWOMPER_PARAMETER (oscDecay), "Decay", 0, 10, 0.001f, 0.3f, 0.5f);
    t.plain (THWOMPER_PARAMETER (oscShape), "Shape", -100, 100, 0);
    t.plain (THWOMPER_PARAMETER (oscWaveform), "Waveform", 0, 5, 0);
    t.plain (THWOMPER_PARAMETER (xModAmount), "FM", 0, 1, 0);
    t.plain (THWOMPER_PARAMETER (cymbalStrike), "Metal Mix", 0, 1, 0);
    t.plain (THWOMPER_PARAMETER (cymbalDecay), "Metal Decay", 0, 1, 0.5f);
    t.plain (THWOMPER_PARAMETER (cymbalSize), "Metal Size", 0, 1, 0.5f);
    t.plain (THWOMPER_PARAMETER (cymbalBrightness), "Metal Brightness", 0, 1, 0.5f);
    t.plain (THWOMPER_PARAMETER (cymbalWash), "Metal Wash", 0, 1, 0.5f);
    t.boolean (THWOMPER_PARAMETER (metalDispBypass), "Metal Dispersion Bypass", true);
    t.plain (THWOMPER_PARAMETER (metalDispMix), "Disperser Dry/Wet", 0, 1, 1);
    t.range (THWOMPER_PARAMETER (metalDispDelay), "Metal Dispersion Delay", 0, 0.02f, 0.00001f, 1, 0.004f);
    t.range (THWOMPER_PARAMETER (metalVibratoDepth), "Metal Vibrato Depth", 0, 1, 0.001f, 1, 0);
    t.range (THWOMPER_PARAMETER (metalVibratoSpeed), "Metal Vibrato Noise Cutoff", 0.1f, 50, 0.01f, 1, 2);
    t.range (THWOMPER_PARAMETER (metalVibratoSmoothing), "Metal Vibrato Smoothing", 0, 1, 0.001f, 1, 0.5f);
    t.range (THWOMPER_PARAMETER (metalAllpassDelay), "Metal Allpass Nudge", 0, 1, 0.001f, 1, 0.7f);
    t.range (THWOMPER_PARAMETER (metalAllpass1), "Metal Allpass 1", -0.98f, 0.98f, 0.001f, 1, 0.45f);
    t.range (THWOMPER_PARAMETER (metalAllpass2), "Metal Allpass 2", -0.98f, 0.98f, 0.001f, 1, 0.65f);
    t.range (THWOMPER_PARAMETER (metalPhaseDistortion), "Metal Phase Distortion", 0, 1, 0.001f, 1, 0);
    t.range (THWOMPER_PARAMETER (metalFeedbackDb), "Metal Feedback", -60, -0.1f, 0.01f, 1, -6);
    t.boolean (THWOMPER_PARAMETER (metalCombBypass), "Metal Comb Bank Bypass", true);
    t.plain (THWOMPER_PARAMETER (metalCombMix), "Resonators Dry/Wet", 0, 1, 1);
    t.plain (THWOMPER_PARAMETER (metalDispFeedback), "Metal Disp Feedback", 0, 1, 0.5f);
    t.plain (THWOMPER_PARAMETER (metalAllpass), "Metal Allpass", 0, 1, 0.5f);
    t.plain (THWOMPER_PARAMETER (metalDrive), "Metal Drive", 0, 1, 0.5f);
    t.plain (THWOMPER_PARAMETER (metalCombFeedback), "Metal Comb Feedback", 0, 1, 0.5f);
    t.plain (THWOMPER_PARAMETER (metalDamping), "Metal Damping", 0, 1, 0.5f);
    t.plain (THWOMPER_PARAMETER (metalSpread), "Metal Spread", 0, 1, 0.5f);

    // Each loop fills one numbered group: comb k's parameter is the group's first plus k.
    for (int k = 0; k < numCombParameters; ++k)
    {
        const auto n = juce::String (k + 1);
        t.plain (THWOMPER_ELEMENT (metalCombLevel, k), "Metal Comb " + n, 0, 1, 1);
    }

    for (int k = 0; k < numCombParameters; ++k)
    {
        const auto n = juce::String (k + 1);
        t.range (THWOMPER_ELEMENT (metalCombFrequency, k), "Metal Comb Frequency " + n, 10, 18000, 0, 0.35f, combFrequencyDefaults[k]);
    }

    for (int k = 0; k < numCombParameters; ++k)
    {
        const auto n = juce::String (k + 1);
        t.range (THWOMPER_ELEMENT (metalCombFeedbackTrim, k), "Metal Comb Feedback " + n, 0, 0.995f, 0, 1, 0.8f);
    }

    for (int b = 0; b < numBankParameters; ++b)
    {
        const auto n = juce::String (b + 1);
        t.plain (THWOMPER_ELEMENT (metalBankShift, b), "Metal Bank Shift " + n, -1200, 1200, 0);
    }

    // All three settings of a bank are put in one pass. numberedSoundParameter strides by three,
    // so bank 2's cutoff, level and pan land at metalBankHighpassCutoff1 + 3, metalBankLevel1 + 3
    // and metalBankPan1 + 3, which matches the interleaved enumeration.
    for (int b = 0; b < numBankParameters; ++b)
    {
        const auto bank = "Metal Bank " + juce::String (b + 1);
        t.range (THWOMPER_ELEMENT (metalBankHighpassCutoff, b), bank + " High-pass Cutoff", 20, 18000, 1, 0.35f, 120);
        t.range (THWOMPER_ELEMENT (metalBankLevel, b), bank + " Level", 0, 1, 0.001f, 1, 1);
        t.plain (THWOMPER_ELEMENT (metalBankPan, b), bank + " Pan", -1, 1, bankPanDefaults[b]);
    }

    t.range (THWOMPER_PARAMETER (noiseAttack), "N. Attack", 0, 10, 0.001f, 0.3f, 0);
    t.range (THWOMPER_PARAMETER (noiseDecay), "N. Decay", 0, 10, 0.001f, 0.3f, 0.2f);
    t.plain (THWOMPER_PARAMETER (noiseShape), "N. Shape", -100, 100, 0);
    t.range (THWOMPER_PARAMETER (noiseFilterCutoff), "N. Color", 20, 20000, 1, 0.3f, 8000);
    t.plain (THWOMPER_PARAMETER (filterEnvAmount), "F. Env", -1, 1, 0);
    t.plain (THWOMPER_PARAMETER (noiseStereo), "N. Stereo", 0, 1, 0);
    t.plain (THWOMPER_PARAMETER (pitchEnvAmount), "P. Env Amt", -240, 240, 0);
    t.range (THWOMPER_PARAMETER (pitchEnvAttack), "P. Env Att", 0, 10, 0.001f, 0.3f, 0);
    t.range (THWOMPER_PARAMETER (pitchEnvDecay), "P. Env Dec", 0, 10, 0.001f, 0.3f, 0.2f);
    t.plain (THWOMPER_PARAMETER (pitchEnvShape), "P. Env Shape", -100, 100, 0);
    t.plain (THWOMPER_PARAMETER (pitchFollow), "P. Follow", 0, 4, 0);
    t.plain (THWOMPER_PARAMETER (stutterLength), "Clapper Len", 0, 1, 0);
    t.plain (THWOMPER_PARAMETER (stutterStrength), "Clapper Amt", 0, 1, 0);
    t.range (THWOMPER_PARAMETER (filterCutoff), "Filter Cutoff", 20, 20000, 1, 0.3f, 20000);
    t.plain (THWOMPER_PARAMETER (filterRes), "Filter Res", 0.1f, 10, 0.707f);
    t.plain (THWOMPER_PARAMETER (filterType), "Filter Type", 0, 3, 0);
    t.plain (THWOMPER_PARAMETER (distDrive), "Drive", 0, 24, 0);
    t.range (THWOMPER_PARAMETER (eqFreq), "EQ Freq", 20, 20000, 1, 0.3f, 1000);
    t.plain (THWOMPER_PARAMETER (eqGain), "EQ Gain", -30, 30, 0);
    t.plain (THWOMPER_PARAMETER (eqQ), "EQ Q", 0.1f, 10, 1);
    t.plain (THWOMPER_PARAMETER (masterVol), "Volume", 0, 1, 0.8f);
    t.plain (THWOMPER_PARAMETER (pan), "Pan", -1, 1, 0);
    // Output and Choke are the only integer rows. Their slot conversion still comes from their
    // field's type, not from the kind.
    t.integer (THWOMPER_PARAMETER (outputBus), "Output", 1, 12, 1);
    t.integer (THWOMPER_PARAMETER (chokeGroup), "Choke", 0, 2, 0);
    t.plain (THWOMPER_PARAMETER (velVol), "Vel->Vol", 0, 1, 1);
    t.plain (THWOMPER_PARAMETER (velCut), "Vel->Cut", -1, 1, 0);
    t.plain (THWOMPER_PARAMETER (velPitch), "Vel->Pitch", -1, 1, 0);
    t.plain (THWOMPER_PARAMETER (velNoise), "Vel->Noise", -1, 1, 0);
    t.plain (THWOMPER_PARAMETER (velOsc), "Vel->Osc", -1, 1, 0);
    t.range (THWOMPER_PARAMETER (velDecay), "Vel->Decay", -1, 1, 0.01f, 1, 0);
    t.range (THWOMPER_PARAMETER (velAttack), "Vel->Attack", -1, 1, 0.01f, 1, 0);

    return t.rows;
}

#undef THWOMPER_SLOT
#undef THWOMPER_ARRAY_SLOT
#undef THWOMPER_PARAMETER
#undef THWOMPER_ELEMENT
} // namespace

const std::array<SoundParameterDescriptor, numParametersPerSound>& soundParameterTable()
{
    // The function-local static is initialised on the first call only, and C++ makes that
    // initialisation thread-safe. Every later call returns the same array.
    static const auto table = []
    {
        const auto rows = buildTable();
        // Debug check that every position received a row: a parameter missing from buildTable
        // would leave an empty name.
        jassert (std::none_of (rows.begin(), rows.end(), [] (const auto& row) { return row.name.isEmpty(); }));

        std::array<SoundParameterDescriptor, numParametersPerSound> result;
        // rows was sized to numParametersPerSound, so the copy fills the array exactly.
        std::copy (rows.begin(), rows.end(), result.begin());
        return result;
    }();

    return table;
}

const juce::String& soundParameterName (SoundParameter parameter)
{
    // Indexes by the enumerator's value, which is its position in the table.
    return soundParameterTable()[(size_t) parameter].name;
}

int soundParameterPosition (const juce::String& name)
{
    const auto& table = soundParameterTable();

    // Linear, case-sensitive search over the names. A name still carrying its sound prefix, like
    // any other unknown name, gives -1.
    for (int i = 0; i < numParametersPerSound; ++i)
        if (table[(size_t) i].name == name)
            return i;

    return -1;
}

juce::String soundParameterId (int soundIndex, const juce::String& name)
{
    // Numbers sounds from 1 and pads to two digits: index 0 and "pan" give "s01_pan", and index 11
    // gives "s12_pan".
    return "s" + juce::String (soundIndex + 1).paddedLeft ('0', 2) + "_" + name;
}

juce::String soundParameterDisplayName (int soundIndex, const juce::String& label)
{
    // Same numbering as soundParameterId, with a capital S and a space: index 11 and "Volume" give
    // "S12 Volume".
    return "S" + juce::String (soundIndex + 1).paddedLeft ('0', 2) + " " + label;
}

#include "state/SoundParameterTable.h"

#include <cstring>
#include <vector>

namespace
{
using Kind = SoundParameterKind;
using SlotType = SoundParamsSlot::Type;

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
#define THWOMPER_ARRAY_SLOT(field, element) \
    SoundParamsSlot { static_cast<std::uint16_t> (offsetof (SoundParams, field) + (element) * sizeof (float)), SlotType::floatValue }

struct TableBuilder
{
    std::vector<SoundParameterDescriptor> rows;

    void plain (const char* name, const char* label, float min, float max, float def, SoundParamsSlot slot)
    {
        rows.push_back ({ name, label, Kind::floating, min, max, 0.01f, 1.0f, def, slot });
    }

    void range (const char* name, const char* label, float min, float max, float interval, float skew, float def, SoundParamsSlot slot)
    {
        rows.push_back ({ name, label, Kind::floating, min, max, interval, skew, def, slot });
    }

    void integer (const char* name, const char* label, int min, int max, int def, SoundParamsSlot slot)
    {
        rows.push_back ({ name, label, Kind::integer, (float) min, (float) max, 1.0f, 1.0f, (float) def, slot });
    }

    void boolean (const char* name, const char* label, bool def, SoundParamsSlot slot)
    {
        rows.push_back ({ name, label, Kind::boolean, 0.0f, 1.0f, 1.0f, 1.0f, def ? 1.0f : 0.0f, slot });
    }
};

constexpr float combFrequencyDefaults[12] = { 430, 510, 690, 940, 1280, 1750, 2460, 3550, 5100, 7300, 10400, 14800 };
constexpr float bankPanDefaults[3] = { -0.5f, 0.0f, 0.5f };

std::vector<SoundParameterDescriptor> buildTable()
{
    TableBuilder t;

    t.plain ("sourceMix", "Osc/Noise", 0, 1, 0.5f, THWOMPER_SLOT (sourceMix));
    t.range ("oscPitch", "Pitch", 0, 127, 0, 1, 60, THWOMPER_SLOT (oscPitch));
    t.range ("oscDecay", "Decay", 0, 10, 0.001f, 0.3f, 0.5f, THWOMPER_SLOT (oscDecay));
    t.plain ("oscShape", "Shape", -100, 100, 0, THWOMPER_SLOT (oscShape));
    t.plain ("oscWaveform", "Waveform", 0, 5, 0, THWOMPER_SLOT (oscWaveform));
    t.plain ("xModAmount", "FM", 0, 1, 0, THWOMPER_SLOT (xModAmount));
    t.plain ("cymbalStrike", "Metal Mix", 0, 1, 0, THWOMPER_SLOT (cymbalStrike));
    t.plain ("cymbalDecay", "Metal Decay", 0, 1, 0.5f, THWOMPER_SLOT (cymbalDecay));
    t.plain ("cymbalSize", "Metal Size", 0, 1, 0.5f, THWOMPER_SLOT (cymbalSize));
    t.plain ("cymbalBrightness", "Metal Brightness", 0, 1, 0.5f, THWOMPER_SLOT (cymbalBrightness));
    t.plain ("cymbalWash", "Metal Wash", 0, 1, 0.5f, THWOMPER_SLOT (cymbalWash));
    t.boolean ("metalDispBypass", "Metal Dispersion Bypass", true, THWOMPER_SLOT (metalDispBypass));
    t.plain ("metalDispMix", "Disperser Dry/Wet", 0, 1, 1, THWOMPER_SLOT (metalDispMix));
    t.range ("metalDispDelay", "Metal Dispersion Delay", 0, 0.02f, 0.00001f, 1, 0.004f, THWOMPER_SLOT (metalDispDelay));
    t.range ("metalVibratoDepth", "Metal Vibrato Depth", 0, 1, 0.001f, 1, 0, THWOMPER_SLOT (metalVibratoDepth));
    t.range ("metalVibratoSpeed", "Metal Vibrato Noise Cutoff", 0.1f, 50, 0.01f, 1, 2, THWOMPER_SLOT (metalVibratoSpeed));
    t.range ("metalVibratoSmoothing", "Metal Vibrato Smoothing", 0, 1, 0.001f, 1, 0.5f, THWOMPER_SLOT (metalVibratoSmoothing));
    t.range ("metalAllpassDelay", "Metal Allpass Nudge", 0, 1, 0.001f, 1, 0.7f, THWOMPER_SLOT (metalAllpassDelay));
    t.range ("metalAllpass1", "Metal Allpass 1", -0.98f, 0.98f, 0.001f, 1, 0.45f, THWOMPER_SLOT (metalAllpass1));
    t.range ("metalAllpass2", "Metal Allpass 2", -0.98f, 0.98f, 0.001f, 1, 0.65f, THWOMPER_SLOT (metalAllpass2));
    t.range ("metalPhaseDistortion", "Metal Phase Distortion", 0, 1, 0.001f, 1, 0, THWOMPER_SLOT (metalPhaseDistortion));
    t.range ("metalFeedbackDb", "Metal Feedback", -60, -0.1f, 0.01f, 1, -6, THWOMPER_SLOT (metalFeedbackDb));
    t.boolean ("metalCombBypass", "Metal Comb Bank Bypass", true, THWOMPER_SLOT (metalCombBypass));
    t.plain ("metalCombMix", "Resonators Dry/Wet", 0, 1, 1, THWOMPER_SLOT (metalCombMix));
    t.plain ("metalDispFeedback", "Metal Disp Feedback", 0, 1, 0.5f, THWOMPER_SLOT (metalDispFeedback));
    t.plain ("metalAllpass", "Metal Allpass", 0, 1, 0.5f, THWOMPER_SLOT (metalAllpass));
    t.plain ("metalDrive", "Metal Drive", 0, 1, 0.5f, THWOMPER_SLOT (metalDrive));
    t.plain ("metalCombFeedback", "Metal Comb Feedback", 0, 1, 0.5f, THWOMPER_SLOT (metalCombFeedback));
    t.plain ("metalDamping", "Metal Damping", 0, 1, 0.5f, THWOMPER_SLOT (metalDamping));
    t.plain ("metalSpread", "Metal Spread", 0, 1, 0.5f, THWOMPER_SLOT (metalSpread));

    for (int k = 0; k < 12; ++k)
    {
        const auto n = juce::String (k + 1);
        t.plain (("metalCombLevel" + n).toRawUTF8(), ("Metal Comb " + n).toRawUTF8(), 0, 1, 1, THWOMPER_ARRAY_SLOT (metalCombLevel, k));
    }

    for (int k = 0; k < 12; ++k)
    {
        const auto n = juce::String (k + 1);
        t.range (("metalCombFrequency" + n).toRawUTF8(), ("Metal Comb Frequency " + n).toRawUTF8(),
                 10, 18000, 0, 0.35f, combFrequencyDefaults[k], THWOMPER_ARRAY_SLOT (metalCombFrequency, k));
    }

    for (int k = 0; k < 12; ++k)
    {
        const auto n = juce::String (k + 1);
        t.range (("metalCombFeedbackTrim" + n).toRawUTF8(), ("Metal Comb Feedback " + n).toRawUTF8(),
                 0, 0.995f, 0, 1, 0.8f, THWOMPER_ARRAY_SLOT (metalCombFeedbackTrim, k));
    }

    for (int b = 0; b < 3; ++b)
    {
        const auto n = juce::String (b + 1);
        t.plain (("metalBankShift" + n).toRawUTF8(), ("Metal Bank Shift " + n).toRawUTF8(), -1200, 1200, 0, THWOMPER_ARRAY_SLOT (metalBankShift, b));
    }

    // The three per-bank settings are interleaved bank by bank.
    for (int b = 0; b < 3; ++b)
    {
        const auto n = juce::String (b + 1);
        const auto bank = "Metal Bank " + n;
        t.range (("metalBankHighpassCutoff" + n).toRawUTF8(), (bank + " High-pass Cutoff").toRawUTF8(),
                 20, 18000, 1, 0.35f, 120, THWOMPER_ARRAY_SLOT (metalBankHighpassCutoff, b));
        t.range (("metalBankLevel" + n).toRawUTF8(), (bank + " Level").toRawUTF8(),
                 0, 1, 0.001f, 1, 1, THWOMPER_ARRAY_SLOT (metalBankLevel, b));
        t.plain (("metalBankPan" + n).toRawUTF8(), (bank + " Pan").toRawUTF8(),
                 -1, 1, bankPanDefaults[b], THWOMPER_ARRAY_SLOT (metalBankPan, b));
    }

    t.range ("noiseAttack", "N. Attack", 0, 10, 0.001f, 0.3f, 0, THWOMPER_SLOT (noiseAttack));
    t.range ("noiseDecay", "N. Decay", 0, 10, 0.001f, 0.3f, 0.2f, THWOMPER_SLOT (noiseDecay));
    t.plain ("noiseShape", "N. Shape", -100, 100, 0, THWOMPER_SLOT (noiseShape));
    t.range ("noiseFilterCutoff", "N. Color", 20, 20000, 1, 0.3f, 8000, THWOMPER_SLOT (noiseFilterCutoff));
    t.plain ("filterEnvAmount", "F. Env", -1, 1, 0, THWOMPER_SLOT (filterEnvAmount));
    t.plain ("noiseStereo", "N. Stereo", 0, 1, 0, THWOMPER_SLOT (noiseStereo));
    t.plain ("pitchEnvAmount", "P. Env Amt", -240, 240, 0, THWOMPER_SLOT (pitchEnvAmount));
    t.range ("pitchEnvAttack", "P. Env Att", 0, 10, 0.001f, 0.3f, 0, THWOMPER_SLOT (pitchEnvAttack));
    t.range ("pitchEnvDecay", "P. Env Dec", 0, 10, 0.001f, 0.3f, 0.2f, THWOMPER_SLOT (pitchEnvDecay));
    t.plain ("pitchEnvShape", "P. Env Shape", -100, 100, 0, THWOMPER_SLOT (pitchEnvShape));
    t.plain ("pitchFollow", "P. Follow", 0, 4, 0, THWOMPER_SLOT (pitchFollow));
    t.plain ("stutterLength", "Clapper Len", 0, 1, 0, THWOMPER_SLOT (stutterLength));
    t.plain ("stutterStrength", "Clapper Amt", 0, 1, 0, THWOMPER_SLOT (stutterStrength));
    t.range ("filterCutoff", "Filter Cutoff", 20, 20000, 1, 0.3f, 20000, THWOMPER_SLOT (filterCutoff));
    t.plain ("filterRes", "Filter Res", 0.1f, 10, 0.707f, THWOMPER_SLOT (filterRes));
    t.plain ("filterType", "Filter Type", 0, 3, 0, THWOMPER_SLOT (filterType));
    t.plain ("distDrive", "Drive", 0, 24, 0, THWOMPER_SLOT (distDrive));
    t.range ("eqFreq", "EQ Freq", 20, 20000, 1, 0.3f, 1000, THWOMPER_SLOT (eqFreq));
    t.plain ("eqGain", "EQ Gain", -30, 30, 0, THWOMPER_SLOT (eqGain));
    t.plain ("eqQ", "EQ Q", 0.1f, 10, 1, THWOMPER_SLOT (eqQ));
    t.plain ("masterVol", "Volume", 0, 1, 0.8f, THWOMPER_SLOT (masterVol));
    t.plain ("pan", "Pan", -1, 1, 0, THWOMPER_SLOT (pan));
    t.integer ("outputBus", "Output", 1, 12, 1, THWOMPER_SLOT (outputBus));
    t.integer ("chokeGroup", "Choke", 0, 2, 0, THWOMPER_SLOT (chokeGroup));
    t.plain ("velVol", "Vel->Vol", 0, 1, 1, THWOMPER_SLOT (velVol));
    t.plain ("velCut", "Vel->Cut", -1, 1, 0, THWOMPER_SLOT (velCut));
    t.plain ("velPitch", "Vel->Pitch", -1, 1, 0, THWOMPER_SLOT (velPitch));
    t.plain ("velNoise", "Vel->Noise", -1, 1, 0, THWOMPER_SLOT (velNoise));
    t.plain ("velOsc", "Vel->Osc", -1, 1, 0, THWOMPER_SLOT (velOsc));
    t.range ("velDecay", "Vel->Decay", -1, 1, 0.01f, 1, 0, THWOMPER_SLOT (velDecay));
    t.range ("velAttack", "Vel->Attack", -1, 1, 0.01f, 1, 0, THWOMPER_SLOT (velAttack));

    return t.rows;
}

#undef THWOMPER_SLOT
#undef THWOMPER_ARRAY_SLOT
} // namespace

const std::array<SoundParameterDescriptor, numParametersPerSound>& soundParameterTable()
{
    static const auto table = []
    {
        const auto rows = buildTable();
        jassert (rows.size() == numParametersPerSound);

        std::array<SoundParameterDescriptor, numParametersPerSound> result;
        std::copy (rows.begin(), rows.end(), result.begin());
        return result;
    }();

    return table;
}

int soundParameterPosition (const juce::String& name)
{
    const auto& table = soundParameterTable();

    for (int i = 0; i < numParametersPerSound; ++i)
        if (table[(size_t) i].name == name)
            return i;

    return -1;
}

juce::String soundParameterId (int soundIndex, const juce::String& name)
{
    return "s" + juce::String (soundIndex + 1).paddedLeft ('0', 2) + "_" + name;
}

juce::String soundParameterDisplayName (int soundIndex, const juce::String& label)
{
    return "S" + juce::String (soundIndex + 1).paddedLeft ('0', 2) + " " + label;
}

/*
 * Checks that snapshotSoundParams copies each live parameter of a sound into the SoundParams field
 * with the same name, and no other. fieldReaders maps each field name to a getter that returns the
 * field as a float. nameWithoutPrefix strips a parameter ID up to and including its first
 * underscore, which leaves the field name. The main test sets every parameter of one sound to its
 * own value, snapshots all sounds and compares each field with the live value. It expects
 * whole-number fields to be truncated, bypass flags to be set from 0.5 up, and the other sounds
 * left as they were.
 */
#include "processor/ThwomperV2AudioProcessor.h"

#include <gtest/gtest.h>
#include <functional>
#include <map>

namespace
{
using FieldReader = std::function<float (const SoundParams&)>;

// Written by hand from the field names, independently of the processor's own
// table: a parameter named X must land in the field named X.
std::map<juce::String, FieldReader> fieldReaders()
{
    std::map<juce::String, FieldReader> readers;

// The field name is stringized as the key, and the cast to float lets int and bool fields compare
// like the rest.
#define READ(field) readers[#field] = [] (const SoundParams& p) { return (float) p.field; }
    READ (sourceMix); READ (oscPitch); READ (oscDecay); READ (oscShape); READ (oscWaveform);
    READ (xModAmount); READ (cymbalStrike); READ (cymbalDecay); READ (cymbalSize);
    READ (cymbalBrightness); READ (cymbalWash); READ (metalDispBypass); READ (metalDispMix);
    READ (metalDispDelay); READ (metalVibratoDepth); READ (metalVibratoSpeed);
    READ (metalVibratoSmoothing); READ (metalAllpassDelay); READ (metalAllpass1);
    READ (metalAllpass2); READ (metalPhaseDistortion); READ (metalFeedbackDb);
    READ (metalCombBypass); READ (metalCombMix); READ (metalDispFeedback); READ (metalAllpass);
    READ (metalDrive); READ (metalCombFeedback); READ (metalDamping); READ (metalSpread);
    READ (noiseAttack); READ (noiseDecay); READ (noiseShape); READ (noiseFilterCutoff);
    READ (filterEnvAmount); READ (noiseStereo); READ (pitchEnvAmount); READ (pitchEnvAttack);
    READ (pitchEnvDecay); READ (pitchEnvShape); READ (pitchFollow); READ (stutterLength);
    READ (stutterStrength); READ (filterCutoff); READ (filterRes); READ (filterType);
    READ (distDrive); READ (eqFreq); READ (eqGain); READ (eqQ); READ (masterVol); READ (pan);
    READ (outputBus); READ (chokeGroup); READ (velVol); READ (velCut); READ (velPitch);
    READ (velNoise); READ (velOsc); READ (velDecay); READ (velAttack);
#undef READ

    // Array fields are keyed with 1-based suffixes, so element k of metalCombLevel answers to
    // "metalCombLevel" followed by k + 1.
    for (int k = 0; k < 12; ++k)
    {
        const auto n = juce::String (k + 1);
        readers["metalCombLevel" + n] = [k] (const SoundParams& p) { return p.metalCombLevel[k]; };
        readers["metalCombFrequency" + n] = [k] (const SoundParams& p) { return p.metalCombFrequency[k]; };
        readers["metalCombFeedbackTrim" + n] = [k] (const SoundParams& p) { return p.metalCombFeedbackTrim[k]; };
    }

    for (int b = 0; b < 3; ++b)
    {
        const auto n = juce::String (b + 1);
        readers["metalBankShift" + n] = [b] (const SoundParams& p) { return p.metalBankShift[b]; };
        readers["metalBankHighpassCutoff" + n] = [b] (const SoundParams& p) { return p.metalBankHighpassCutoff[b]; };
        readers["metalBankLevel" + n] = [b] (const SoundParams& p) { return p.metalBankLevel[b]; };
        readers["metalBankPan" + n] = [b] (const SoundParams& p) { return p.metalBankPan[b]; };
    }

    return readers;
}

juce::String nameWithoutPrefix (juce::AudioProcessorParameter* parameter)
{
    return dynamic_cast<juce::RangedAudioParameter*> (parameter)->getParameterID().fromFirstOccurrenceOf ("_", false, false);
}

} // namespace

TEST (Snapshot, EveryParameterLandsInItsOwnFieldOfItsOwnSound)
{
    ThwomperV2AudioProcessor processor;
    const int sound = 6;

    // Snapshotting every sound first records the values before sound 6 changes, for the comparison
    // at the end.
    for (int s = 0; s < numSounds; ++s)
        processor.snapshotSoundParams (s);

    const auto before = processor.soundParams;
    const auto readers = fieldReaders();
    // The map must hold exactly one reader per parameter. Together with the per-name count check
    // below, this means every parameter has its own field.
    ASSERT_EQ (readers.size(), (size_t) numParametersPerSound);

    // Distinct values, so that two swapped fields cannot go unnoticed.
    const std::map<juce::String, float> exactValues { { "oscWaveform", 3.7f }, { "outputBus", 9.0f }, { "chokeGroup", 2.0f },
                                                      { "metalDispBypass", 0.0f }, { "metalCombBypass", 1.0f } };
    const auto& parameters = processor.getParameters();

    for (int position = 0; position < numParametersPerSound; ++position)
    {
        // Parameters are laid out sound after sound, each sound's block holding
        // numParametersPerSound entries, so sound 6 starts at 6 times that count.
        auto* parameter = dynamic_cast<juce::RangedAudioParameter*> (parameters[sound * numParametersPerSound + position]);
        const auto name = nameWithoutPrefix (parameter);
        const auto exact = exactValues.find (name);
        // The discrete fields get real-unit values converted to normalised ones. All other
        // parameters are spread evenly by position, from 0.05 at the first to 0.95 at the last.
        const float normalised = exact != exactValues.end() ? parameter->convertTo0to1 (exact->second)
                                                            : 0.05f + 0.9f * (float) position / (numParametersPerSound - 1);
        parameter->setValueNotifyingHost (normalised);
    }

    for (int s = 0; s < numSounds; ++s)
        processor.snapshotSoundParams (s);

    const auto& snapshot = processor.soundParams[(size_t) sound];

    for (int position = 0; position < numParametersPerSound; ++position)
    {
        auto* parameter = parameters[sound * numParametersPerSound + position];
        const auto name = nameWithoutPrefix (parameter);
        SCOPED_TRACE (name);
        ASSERT_EQ (readers.count (name), 1u);

        // The expectation comes from the live stored value rather than the value set, so any
        // snapping by a parameter's range cannot break the comparison.
        const float live = processor.soundParamPointers[(size_t) sound][(size_t) position]->load();
        float expected = live;

        // Whole-number fields drop the fraction, so a live 3.7 becomes 3. Bypass fields turn a
        // live value of 0.5 or more into 1 and anything lower into 0.
        if (name == "oscWaveform" || name == "outputBus" || name == "chokeGroup")
            expected = (float) (int) live;
        else if (name.endsWith ("Bypass"))
            expected = live >= 0.5f ? 1.0f : 0.0f;

        EXPECT_EQ (readers.at (name) (snapshot), expected);
    }

    EXPECT_EQ (snapshot.oscWaveform, 3);
    EXPECT_EQ (snapshot.outputBus, 9);
    EXPECT_EQ (snapshot.chokeGroup, 2);
    EXPECT_FALSE (snapshot.metalDispBypass);
    EXPECT_TRUE (snapshot.metalCombBypass);

    // Sounds other than 6 are compared with their snapshot from before the parameters changed.
    for (int s = 0; s < numSounds; ++s)
    {
        if (s != sound)
        {
            EXPECT_TRUE (processor.soundParams[(size_t) s].approximatelyEquals (before[(size_t) s])) << "sound " << s;
        }
    }
}

TEST (Snapshot, WaveformIsTruncatedTowardZero)
{
    ThwomperV2AudioProcessor processor;
    auto* waveform = processor.parameters.getParameter ("s01_oscWaveform");

    // The conversion truncates rather than rounds: 4.99 gives 4, while 5.0 and 0.0 stay as they
    // are.
    for (const auto& [value, expected] : { std::pair { 4.99f, 4 }, std::pair { 5.0f, 5 }, std::pair { 0.0f, 0 } })
    {
        waveform->setValueNotifyingHost (waveform->convertTo0to1 (value));
        processor.snapshotSoundParams (0);
        EXPECT_EQ (processor.soundParams[0].oscWaveform, expected) << value;
    }
}

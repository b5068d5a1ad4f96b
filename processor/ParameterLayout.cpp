/*
 * Builds the host's parameter layout: one parameter for each entry of soundParameterTable, for
 * each of numSounds sounds. The ID and display name come from the sound index and the descriptor,
 * and the parameter's type comes from the descriptor's kind.
 */
#include "processor/ThwomperV2AudioProcessor.h"
#include "processor/TwoStateParameter.h"

namespace
{
std::unique_ptr<juce::RangedAudioParameter> makeParameter (int soundIndex, const SoundParameterDescriptor& d)
{
    const juce::ParameterID id { soundParameterId (soundIndex, d.name), 0 };
    const auto name = soundParameterDisplayName (soundIndex, d.label);

    switch (d.kind)
    {
        case SoundParameterKind::floating:
            return std::make_unique<juce::AudioParameterFloat> (
                id, name, juce::NormalisableRange<float> (d.minimum, d.maximum, d.interval, d.skew, false), d.defaultValue);
        case SoundParameterKind::integer:
            return std::make_unique<juce::AudioParameterInt> (id, name, (int) d.minimum, (int) d.maximum, (int) d.defaultValue);
        case SoundParameterKind::boolean:
            // A boolean's default is held as a float; 0.5 or more counts as on.
            return std::make_unique<TwoStateParameter> (id, name, d.defaultValue >= 0.5f);
    }

    jassertfalse;
    return {};
}
} // namespace

juce::AudioProcessorValueTreeState::ParameterLayout ThwomperV2AudioProcessor::createParameterLayout()
{
    juce::AudioProcessorValueTreeState::ParameterLayout layout;

    // Sounds form the outer loop, so all of sound 0's parameters are added first, and the order of
    // adding is the order the host sees.
    for (int sound = 0; sound < numSounds; ++sound)
        for (const auto& descriptor : soundParameterTable())
            layout.add (makeParameter (sound, descriptor));

    return layout;
}

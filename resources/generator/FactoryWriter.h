#pragma once

#include "FactoryRecipes.h"
#include "processor/ThwomperV2AudioProcessor.h"

#include <memory>

// Turns recipes into preset XML through the real parameter layout: every value
// is set on its parameter and read back as the parameter state holds it, so it
// lies in range and on the parameter's step, written as the preset writer
// writes it. An unknown parameter name or a value outside a parameter's range
// is an authoring error and throws.
class FactoryWriter
{
public:
    explicit FactoryWriter (const FactoryCatalogue& catalogue);

    // A kit: every parameter of the twelve sounds in layout order, the sound
    // names and the identity note map; no sequencer, samples or "type".
    std::unique_ptr<juce::XmlElement> kitXml (const KitRecipe& kit);

    // A sound preset saved from sound 0, holding the parameters that make its
    // sound whatever sound it lands on and, for a kick, its synthesised sample.
    std::unique_ptr<juce::XmlElement> soundXml (const SoundPresetRecipe& sound);

private:
    void setSound (int soundIndex, const ParameterPatch& patch);
    float plainValue (int soundIndex, const juce::String& name) const;
    bool makesTheSound (const juce::String& name, const SoundPresetRecipe& sound) const;
    juce::ValueTree soundParameterChildren (const juce::ValueTree& state, int soundIndex) const;

    const FactoryCatalogue& catalogue;
    ThwomperV2AudioProcessor processor;
};

#include "presets/PresetFiles.h"
#include "processor/SamplesElement.h"
#include "processor/SoundParameterTable.h"
#include "processor/UntrustedXml.h"

namespace PresetFiles
{
namespace
{
const juce::Identifier idProperty ("id"), valueProperty ("value"), typeProperty ("type"), nameProperty ("name");
} // namespace

bool isSoundIndex (int soundIndex)
{
    return soundIndex >= 0 && soundIndex < numSounds;
}

juce::String soundPrefix (int soundIndex)
{
    return soundParameterId (soundIndex, {});
}

std::unique_ptr<juce::XmlElement> kitXml (const juce::ValueTree& stateCopy)
{
    auto xml = stateCopy.createXml();

    if (xml != nullptr)
        xml->setAttribute (typeProperty, "kit");

    return xml;
}

juce::ValueTree soundPresetTree (const juce::ValueTree& stateCopy, int soundIndex, const juce::String& name)
{
    juce::ValueTree tree ("ThwomperSound");
    tree.setProperty (typeProperty, "sound", nullptr);
    tree.setProperty (nameProperty, name, nullptr);

    const auto prefix = soundPrefix (soundIndex);

    for (const auto& child : stateCopy)
    {
        const auto id = child[idProperty].toString();

        if (! child.hasProperty (idProperty) || ! child.hasProperty (valueProperty) || ! id.startsWith (prefix))
            continue;

        auto copy = child.createCopy();
        copy.setProperty (idProperty, id.substring (prefix.length()), nullptr);
        tree.appendChild (copy, nullptr);
    }

    // The state's entry may have any tag; a sound file's sample is a "Sample".
    if (const auto sample = findStoredSample (stateCopy, soundIndex); sample.isValid())
    {
        juce::ValueTree copy ("Sample");
        copy.copyPropertiesFrom (sample, nullptr);
        tree.appendChild (copy, nullptr);
    }

    return tree;
}

bool write (const juce::XmlElement& xml, const juce::File& file)
{
    return xml.writeTo (file);
}

juce::ValueTree parse (const juce::String& text)
{
    if (const auto xml = parseUntrustedXml (text))
        return valueTreeFromUntrustedXml (*xml);

    return {};
}

bool isSoundPreset (const juce::ValueTree& tree)
{
    return tree.hasType ("ThwomperSound") || tree[typeProperty].toString() == "sound";
}

bool isKit (const juce::ValueTree& tree)
{
    return tree.isValid() && ! isSoundPreset (tree) && tree.getType().toString().equalsIgnoreCase ("Parameters");
}
} // namespace PresetFiles

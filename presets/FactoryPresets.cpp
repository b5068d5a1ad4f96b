/*
 * Maps embedded entries to factory preset keys and back. keyOfEntry keeps only ".xml" entries
 * whose text parses as XML, picks the "Kits" or "Sounds" folder with kindOf, and turns "__" into
 * "/". entryOfKey reverses this mapping by a linear search of the file names. allKeys caches
 * keyOfEntry's results on its first call.
 */
#include "presets/FactoryPresets.h"
#include "presets/EmbeddedResources.h"

namespace FactoryPresets
{
namespace
{
const juce::String factoryMarker ("/Factory/");
}

Kind kindOf (const juce::String& text, const juce::String& fileName)
{
    const bool namesSound = text.containsIgnoreCase ("<ThwomperSound");
    const bool namesKit = text.containsIgnoreCase ("<Parameters");

    if (namesSound != namesKit)
        return namesSound ? Kind::sound : Kind::kit;

    // When both tags or neither appear, the file name decides: "Kicks__Kick 01.xml" gives a sound,
    // "Default__Tech kit 01.xml" a kit.
    return fileName.contains ("__") && ! fileName.containsIgnoreCase ("Kit") ? Kind::sound : Kind::kit;
}

juce::String textOfEntry (int index)
{
    if (index < 0 || index >= EmbeddedResources::count)
        return {};

    int size = 0;
    const auto* data = EmbeddedResources::getByName (EmbeddedResources::resourceNames[index], size);

    if (data == nullptr || size <= 0)
        return {};

    return juce::String (data, (size_t) size);
}

juce::String keyOfEntry (int index)
{
    if (index < 0 || index >= EmbeddedResources::count)
        return {};

    const juce::String fileName (EmbeddedResources::fileNames[index]);

    if (! fileName.endsWith (".xml"))
        return {};

    const auto text = textOfEntry (index);

    if (text.isEmpty() || juce::parseXML (text) == nullptr)
        return {};

    const auto folder = kindOf (text, fileName) == Kind::sound ? "Sounds" : "Kits";
    // For a kit text, "Default__Rezodo.xml" drops ".xml" and becomes
    // "Kits/Factory/Default/Rezodo".
    return folder + factoryMarker + fileName.dropLastCharacters (4).replace ("__", "/");
}

int entryOfKey (const juce::String& key)
{
    if (! isFactoryKey (key))
        return -1;

    // "Kits/Factory/Default/Rezodo" gives "Default__Rezodo.xml"; whatever comes before the marker
    // is ignored.
    const auto fileName = key.fromFirstOccurrenceOf (factoryMarker, false, false).replace ("/", "__") + ".xml";

    for (int index = 0; index < EmbeddedResources::count; ++index)
        if (fileName == EmbeddedResources::fileNames[index])
            return index;

    return -1;
}

const juce::StringArray& allKeys()
{
    // Built on the first call; a function-local static is initialised once, even across threads.
    static const juce::StringArray keys = []
    {
        juce::StringArray result;

        for (int index = 0; index < EmbeddedResources::count; ++index)
            if (const auto key = keyOfEntry (index); key.isNotEmpty())
                result.add (key);

        return result;
    }();

    return keys;
}

bool isFactoryKey (const juce::String& key)
{
    return key.contains (factoryMarker);
}
} // namespace FactoryPresets

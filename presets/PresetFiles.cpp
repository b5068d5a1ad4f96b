#include "presets/PresetFiles.h"
#include "state/SamplesElement.h"
#include "state/SoundParameterTable.h"
#include "state/StateLimits.h"
#include "state/UntrustedXml.h"

namespace PresetFiles
{
namespace
{
const juce::Identifier idProperty ("id"), valueProperty ("value"), typeProperty ("type"), nameProperty ("name");

// A kit holds at most maxSampleBytesInState of samples, as base-64 text that is
// 4/3 as long; its parameters and sequencer take well under a megabyte.
constexpr juce::int64 maxPresetFileBytes = 2 * maxSampleBytesInState;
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

juce::Result write (const juce::XmlElement& xml, const juce::File& file)
{
    juce::MemoryBlock text;

    {
        juce::MemoryOutputStream out (text, false);
        xml.writeTo (out);
    }

    return replaceContent (file, text);
}

juce::Result replaceContent (const juce::File& file, const juce::MemoryBlock& bytes)
{
    // Not named "*.xml": one left behind by a crash is never listed as a preset.
    // A random part, as two plug-in instances may write the same file at once.
    const auto partName = "." + file.getFileName() + "." + juce::String::toHexString (juce::Random().nextInt64());
    const juce::TemporaryFile temporary (file, file.getParentDirectory().getNonexistentChildFile (partName, ".part", false));

    {
        juce::FileOutputStream out (temporary.getFile());

        if (out.failedToOpen())
            return out.getStatus();

        out.write (bytes.getData(), bytes.getSize());
        out.flush();

        if (out.getStatus().failed())
            return out.getStatus();
    }

    // A write cut short by a full disk is not always reported as an error.
    if (temporary.getFile().getSize() != (juce::int64) bytes.getSize())
        return juce::Result::fail ("The disk is full.");

    if (! temporary.overwriteTargetFileWithTemporary())
        return juce::Result::fail ("The file could not be replaced.");

    return juce::Result::ok();
}

std::optional<juce::String> readText (const juce::File& file, juce::int64 maxBytes)
{
    juce::FileInputStream in (file);

    if (! in.openedOk() || in.getTotalLength() > maxBytes)
        return {};

    // A device or a file still growing may hold more than its size says.
    juce::MemoryBlock bytes;

    if ((juce::int64) in.readIntoMemoryBlock (bytes, (ssize_t) maxBytes + 1) > maxBytes)
        return {};

    return juce::String::createStringFromData (bytes.getData(), (int) bytes.getSize());
}

juce::ValueTree parse (const juce::String& text)
{
    if (const auto xml = parseUntrustedXml (text))
        return valueTreeFromUntrustedXml (*xml);

    return {};
}

juce::ValueTree parse (const juce::String& text, PresetLoadResult::Problem& why)
{
    auto tree = parse (text);

    if (! tree.isValid())
        why = text.containsIgnoreCase ("<!DOCTYPE") || text.containsIgnoreCase ("<!ENTITY") ? PresetLoadResult::Problem::declarations
                                                                                             : PresetLoadResult::Problem::notPresetText;

    return tree;
}

juce::ValueTree read (const juce::File& file, PresetLoadResult::Problem& why)
{
    if (file.getSize() > maxPresetFileBytes)
    {
        why = PresetLoadResult::Problem::tooLarge;
        return {};
    }

    const auto text = readText (file, maxPresetFileBytes);

    if (! text.has_value())
    {
        why = PresetLoadResult::Problem::unreadable;
        return {};
    }

    return parse (*text, why);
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

/*
 * Shared helpers for the preset tests, all working on the real presets root that PresetManager
 * reports. EmptyPresetsFolder wipes that root on construction. ManagerFixture wires every
 * PresetManager callback to append a label to calls, so tests can check both which callbacks ran
 * and their order. The remaining helpers write and read files under the root, convert parameters
 * between plain and normalised values, and render the manager's modified flags as a short string.
 */
#include "PresetTestSupport.h"
#include "processor/ThwomperV2AudioProcessor.h"

namespace presettest
{
EmptyPresetsFolder::EmptyPresetsFolder()
{
    // Deletes everything under the presets root, user presets and the last-preset file included,
    // so a test starts from factory keys only.
    presetsRoot().deleteRecursively();
}

ManagerFixture::ManagerFixture()
{
    manager.onLoadSample = [this] (int soundIndex, const juce::MemoryBlock& wav)
    {
        calls.push_back ("sample " + juce::String (soundIndex));
        // Keyed by sound index, so a later sample for the same sound overwrites the earlier one.
        samplesGiven[soundIndex] = wav;
    };
    manager.onKitLoaded = [this] (const juce::ValueTree& kit)
    {
        calls.push_back ("kit loaded");
        // Only the child count is recorded, not the tree itself.
        kitChildrenSeen = kit.getNumChildren();
    };
    manager.onBeforeKitSave = [this] (juce::ValueTree& kit)
    {
        calls.push_back ("before save");
        // Appends an empty SoundMetadata child to the tree passed in, changing what the manager
        // goes on to save.
        kit.appendChild (juce::ValueTree ("SoundMetadata"), nullptr);
    };
    manager.onKitMetadataLoaded = [this] (const juce::ValueTree&) { calls.push_back ("metadata"); };
}

juce::File presetsRoot()
{
    return PresetManager::getPresetsRoot();
}

juce::File writePresetFile (const juce::String& relativePath, const juce::String& text)
{
    const auto file = presetsRoot().getChildFile (relativePath);
    // createDirectory also makes any missing parent folders, so nested relative paths work.
    file.getParentDirectory().createDirectory();
    file.replaceWithText (text);
    return file;
}

juce::String lastPresetFileText()
{
    const auto file = presetsRoot().getChildFile (".last-preset");
    // "(none)" keeps a missing file distinct from an empty one.
    return file.existsAsFile() ? file.loadFileAsString() : juce::String ("(none)");
}

float plainValue (juce::AudioProcessorValueTreeState& parameters, const juce::String& id)
{
    auto* parameter = parameters.getParameter (id);
    // getValue is normalised to 0..1; convertFrom0to1 maps it back into the parameter's own range.
    return parameter->convertFrom0to1 (parameter->getValue());
}

void setPlainValue (juce::AudioProcessorValueTreeState& parameters, const juce::String& id, float value)
{
    auto* parameter = parameters.getParameter (id);
    parameter->setValueNotifyingHost (parameter->convertTo0to1 (value));
}

juce::String stateText (juce::AudioProcessorValueTreeState& parameters)
{
    return parameters.copyState().toXmlString();
}

std::map<juce::String, juce::String> filesBelow (const juce::File& folder)
{
    std::map<juce::String, juce::String> files;

    // Recursive, following symlinks but not cycles; paths are keyed relative to the folder.
    for (const auto& file : folder.findChildFiles (juce::File::findFiles, true, "*", juce::File::FollowSymlinks::noCycles))
        files[file.getRelativePathFrom (folder)] = file.loadFileAsString();

    return files;
}

juce::String flagsOf (const PresetManager& manager)
{
    // One "K" or "-" for the kit, then one "S" or "-" per sound, e.g. kit modified and
    // soundModified[4] set gives "K----S-------".
    juce::String flags (manager.kitModified ? "K" : "-");

    for (const auto& flag : manager.soundModified)
        flags << (flag ? "S" : "-");

    return flags;
}

// Works byte-wise on UTF-8; every \n must follow a \r and every \r must precede a \n, so "a\r\nb"
// passes, "a\nb" and a trailing "\r" fail, and empty text passes.
bool hasOnlyCrLfLineEnds (const juce::String& text)
{
    const auto utf8 = text.toStdString();

    for (size_t i = 0; i < utf8.size(); ++i)
    {
        if (utf8[i] == '\n' && (i == 0 || utf8[i - 1] != '\r'))
            return false;

        if (utf8[i] == '\r' && (i + 1 == utf8.size() || utf8[i + 1] != '\n'))
            return false;
    }

    return true;
}

void setAllFlags (PresetManager& manager)
{
    manager.kitModified = true;

    for (auto& flag : manager.soundModified)
        flag = true;
}
} // namespace presettest

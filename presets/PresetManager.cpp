#include "presets/PresetManager.h"
#include "state/StateNumbers.h"

#include <cstdlib>
#include <string>

PresetManager::PresetManager (juce::AudioProcessorValueTreeState& state, std::recursive_mutex& lock)
    : parameters (state), stateLock (lock)
{
    parameters.state.addListener (this);

    if (getPresetsRoot() != juce::File())
    {
        getKitsFolder().createDirectory();
        getSoundsFolder().createDirectory();
    }

    migrateLegacyPresets();
}

PresetManager::~PresetManager()
{
    parameters.state.removeListener (this);
}

void PresetManager::clearModifiedFlags()
{
    kitModified = false;

    for (auto& flag : soundModified)
        flag = false;
}

void PresetManager::takeInParameterChanges()
{
    // Copying the state first writes the parameters' values into it.
    parameters.copyState();
}

// A change of a "PARAM" marks the sound its "id" names ("s03_..." is sound 2), a
// change of a "Sample" the sound of its "voiceIndex"; every change marks the kit
// but the editor's window size, which is no edit of the kit.
void PresetManager::valueTreePropertyChanged (juce::ValueTree& tree, const juce::Identifier& property)
{
    if (loading)
        return;

    static const juce::Identifier editorWidth ("editorWidth"), editorHeight ("editorHeight");

    if (tree == parameters.state && (property == editorWidth || property == editorHeight))
        return;

    kitModified = true;

    if (tree.hasProperty ("id"))
    {
        const auto id = tree["id"].toString();

        if (id.startsWith ("s"))
        {
            const auto number = std::atoi (id.substring (1, 3).toStdString().c_str());

            if (number >= 1 && number <= (int) soundModified.size())
                soundModified[(size_t) number - 1] = true;
        }

        return;
    }

    if (tree.hasProperty ("voiceIndex"))
    {
        const int index = integerIn (tree["voiceIndex"]);

        if (index >= 0 && index < (int) soundModified.size())
            soundModified[(size_t) index] = true;
    }
}

void PresetManager::valueTreeChildAdded (juce::ValueTree&, juce::ValueTree&)
{
    if (! loading)
        kitModified = true;
}

void PresetManager::valueTreeChildRemoved (juce::ValueTree&, juce::ValueTree&, int)
{
    if (! loading)
        kitModified = true;
}

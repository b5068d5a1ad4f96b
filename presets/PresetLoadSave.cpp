#include "presets/FactoryPresets.h"
#include "presets/PresetFiles.h"
#include "presets/PresetManager.h"
#include "state/DebugLog.h"
#include "state/ParameterElements.h"
#include "state/SamplesElement.h"
#include "state/StateNumbers.h"

#include <cmath>
#include <map>

namespace
{
const juce::Identifier idProperty ("id"), valueProperty ("value"), dataProperty ("data"), sampleType ("Sample");

struct ScopedLoading
{
    explicit ScopedLoading (std::atomic<bool>& flagToSet) : flag (flagToSet) { flag = true; }
    ~ScopedLoading() { flag = false; }

    std::atomic<bool>& flag;
};
} // namespace

juce::ValueTree PresetManager::readPresetTree (const juce::String& key, PresetLoadResult& result) const
{
    if (FactoryPresets::isFactoryKey (key))
    {
        const auto entry = FactoryPresets::entryOfKey (key);

        if (entry < 0)
        {
            result.problem = PresetLoadResult::Problem::notFound;
            return {};
        }

        return PresetFiles::parse (FactoryPresets::textOfEntry (entry), result.problem);
    }

    result.file = findUserPresetFile (key);

    if (result.file == juce::File())
    {
        result.file = userPresetFileOfKey (key);
        result.problem = PresetLoadResult::Problem::notFound;
        return {};
    }

    return PresetFiles::read (result.file, result.problem);
}

PresetLoadResult PresetManager::loadPreset (const juce::String& key, int soundIndex)
{
    PresetLoadResult result;
    result.key = key;
    const auto preset = readPresetTree (key, result);
    const std::scoped_lock lock (stateLock);

    if (PresetFiles::isSoundPreset (preset))
    {
        if (! PresetFiles::isSoundIndex (soundIndex))
        {
            DebugLog ("Sound not loaded: there is no sound " + juce::String (soundIndex + 1) + " for " + key);
            result.problem = PresetLoadResult::Problem::noSound;
            return result;
        }

        // The state's values may lag behind the parameters: bring them up to
        // date, marking what changed, so that every value set below reaches its
        // parameter.
        parameters.copyState();

        {
            const ScopedLoading whileLoading (loading);
            applySoundPreset (preset, soundIndex);

            // A value off its parameter's step comes back snapped; write it now,
            // while it is part of the load, not at the next timer tick as a change.
            parameters.copyState();
        }

        // The kit now holds another sound, its sample or none included: a
        // change that the next kit save stores.
        kitModified = true;
        return result;
    }

    if (PresetFiles::isKit (preset))
    {
        const ScopedLoading whileLoading (loading);
        applyKit (key, preset);
        return result;
    }

    if (result.loaded())
        result.problem = PresetLoadResult::Problem::notAPreset;

    DebugLog ("Preset not loaded: " + key);
    return result;
}

void PresetManager::applySoundPreset (const juce::ValueTree& preset, int soundIndex)
{
    std::map<juce::String, float> valuesByName;

    for (const auto& child : preset)
        if (child.hasProperty (idProperty) && child.hasProperty (valueProperty))
            valuesByName[child[idProperty].toString()] = (float) numberIn (child[valueProperty]);

    setSoundValuesInState (soundIndex, valuesByName);

    // Bytes that give no sample are no sample: the sound could not play them,
    // and the state must not store what the sound does not play. Nor is one
    // that the state has no room for.
    const auto* wavBytes = preset.getChildWithName (sampleType)[dataProperty].getBinaryData();

    if (wavBytes != nullptr)
    {
        const auto problem = sampleFitsInTree (parameters.state, soundIndex, *wavBytes) ? storedWavProblem (*wavBytes)
                                                                                        : std::optional (SampleImport::overLimits);

        if (problem && onSampleDropped)
            onSampleDropped (soundIndex, *problem);

        if (problem)
            wavBytes = nullptr;
    }

    storeSampleInState (soundIndex, wavBytes);

    if (onLoadSample)
        onLoadSample (soundIndex, wavBytes != nullptr ? *wavBytes : juce::MemoryBlock());

    soundModified[(size_t) soundIndex] = false;
}

void PresetManager::applyKit (const juce::String& key, const juce::ValueTree& kit)
{
    auto state = kit;
    takeSession (state);
    sanitiseParameterElements (state, parameters);

    parameters.state.removeListener (this);
    parameters.replaceState (state);
    parameters.state.addListener (this);

    currentPresetName = key;

    if (! FactoryPresets::isFactoryKey (key))
        writeLastPresetKey (key);

    if (onKitLoaded)
        onKitLoaded (state);

    if (onKitMetadataLoaded)
        onKitMetadataLoaded (state);

    clearModifiedFlags();
}

// One pass over the state's 1,308 entries rather than a search per value. A
// value that is not a finite number would reach the audio as it is: the
// parameter keeps its value instead.
void PresetManager::setSoundValuesInState (int soundIndex, const std::map<juce::String, float>& valuesByName)
{
    const auto prefix = PresetFiles::soundPrefix (soundIndex);

    for (auto child : parameters.state)
    {
        const auto parameterId = child[idProperty].toString();

        if (! parameterId.startsWith (prefix))
            continue;

        const auto found = valuesByName.find (parameterId.substring (prefix.length()));

        if (found != valuesByName.end() && std::isfinite (found->second) && parameters.getParameter (parameterId) != nullptr)
            child.setProperty (valueProperty, (double) found->second, nullptr);
    }
}

void PresetManager::storeSampleInState (int soundIndex, const juce::MemoryBlock* wavBytes)
{
    if (wavBytes != nullptr)
        storeSampleInTree (parameters.state, soundIndex, *wavBytes);
    else
        sampleEntryOf (parameters.state, soundIndex).removeProperty (dataProperty, nullptr);
}

PresetSaveResult PresetManager::saveKit (const juce::String& name)
{
    auto result = fileForTypedName (getKitsFolder(), name);

    if (! result.saved())
        return result;

    const std::scoped_lock lock (stateLock);
    // Cleared before the copy is taken, so that an edit made meanwhile (the
    // audio thread's remote control takes no lock) marks the kit again.
    const auto kitWasModified = kitModified.exchange (false);
    auto copy = parameters.copyState();

    if (onBeforeKitSave)
        onBeforeKitSave (copy);

    writePresetFile (PresetFiles::kitXml (copy), result);

    if (! result.saved())
    {
        if (kitWasModified)
            kitModified = true;

        DebugLog ("Kit not saved: " + result.file.getFullPathName() + " (" + result.detail + ")");
        return result;
    }

    currentPresetName = name;
    writeLastPresetKey ("Kits/" + result.file.getRelativePathFrom (getKitsFolder()).dropLastCharacters (4));

    for (auto& flag : soundModified)
        flag = false;

    return result;
}

PresetSaveResult PresetManager::saveSound (int soundIndex, const juce::String& name)
{
    if (! PresetFiles::isSoundIndex (soundIndex))
    {
        DebugLog ("Sound not saved: there is no sound " + juce::String (soundIndex + 1));
        return PresetSaveResult::refused (PresetSaveResult::Problem::noSound, name);
    }

    auto result = fileForTypedName (getSoundsFolder(), name);

    if (! result.saved())
        return result;

    const std::scoped_lock lock (stateLock);
    writePresetFile (PresetFiles::soundPresetTree (parameters.copyState(), soundIndex, name).createXml(), result);

    if (! result.saved())
    {
        DebugLog ("Sound not saved: " + result.file.getFullPathName() + " (" + result.detail + ")");
        return result;
    }

    soundModified[(size_t) soundIndex] = false;
    return result;
}

void PresetManager::writePresetFile (const std::unique_ptr<juce::XmlElement>& xml, PresetSaveResult& target)
{
    auto written = target.file.getParentDirectory().createDirectory();

    if (written.wasOk())
        written = xml != nullptr ? PresetFiles::write (*xml, target.file) : juce::Result::fail ("There was nothing to write.");

    if (written.failed())
    {
        target.problem = PresetSaveResult::Problem::notWritten;
        target.detail = written.getErrorMessage();
    }
}

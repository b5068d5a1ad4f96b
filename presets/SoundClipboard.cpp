/*
 * Copies one sound's settings to a clipboard held by the manager, pastes them onto another sound,
 * and nudges a sound's shaping parameters at random. Values are kept under their names with the
 * sound's prefix removed, so they fit any sound, and the stored sample travels with them. Each of
 * these steps holds stateLock.
 */
#include "presets/PresetFiles.h"
#include "presets/PresetManager.h"
#include "state/SamplesElement.h"
#include "state/SoundParameterTable.h"
#include "state/StateNumbers.h"

namespace
{
const juce::Identifier idProperty ("id"), valueProperty ("value"), dataProperty ("data");

// Parameters that place a sound in the kit rather than shape it.
bool evolveLeavesAlone (const juce::String& name)
{
    using P = SoundParameter;

    for (const auto placing : { P::outputBus, P::chokeGroup, P::pan, P::masterVol, P::oscWaveform })
        if (name == soundParameterName (placing))
            return true;

    return false;
}
} // namespace

void PresetManager::copySound (int soundIndex)
{
    const std::scoped_lock lock (stateLock);
    clipboardValues.clear();

    const auto copy = parameters.copyState();
    const auto prefix = PresetFiles::soundPrefix (soundIndex);

    for (const auto& child : copy)
    {
        const auto id = child[idProperty].toString();

        if (child.hasProperty (idProperty) && child.hasProperty (valueProperty) && id.startsWith (prefix))
            clipboardValues[id.substring (prefix.length())] = (float) numberIn (child[valueProperty]);
    }

    // Both parts are reset first, so copying a sound without a sample leaves no older sample to
    // paste.
    clipboardHasSample = false;
    clipboardSample.reset();

    if (const auto* wavBytes = findStoredSample (copy, soundIndex)[dataProperty].getBinaryData())
    {
        clipboardSample = *wavBytes;
        clipboardHasSample = true;
    }
}

void PresetManager::pasteSound (int soundIndex)
{
    // An empty clipboard, as before any copy, makes paste do nothing.
    if (clipboardValues.empty() || ! PresetFiles::isSoundIndex (soundIndex))
        return;

    const std::scoped_lock lock (stateLock);

    // The state's values may lag behind the parameters; bring them up to date so
    // that every value set below reaches its parameter.
    parameters.copyState();

    setSoundValuesInState (soundIndex, clipboardValues);

    // Without room in the state, the target keeps its own sample.
    if (clipboardHasSample && sampleFitsInTree (parameters.state, soundIndex, clipboardSample))
    {
        storeSampleInState (soundIndex, &clipboardSample);

        // The callback is optional and runs only after the sample is in the state.
        if (onLoadSample)
            onLoadSample (soundIndex, clipboardSample);
    }
}

void PresetManager::evolveSound (int soundIndex, float amount)
{
    juce::Random random;
    evolveSound (soundIndex, amount, random);
}

// A caller may pass its own generator, for example a seeded one that repeats its steps.
void PresetManager::evolveSound (int soundIndex, float amount, juce::Random& random)
{
    const std::scoped_lock lock (stateLock);
    const auto prefix = PresetFiles::soundPrefix (soundIndex);

    for (int i = 0; i < parameters.state.getNumChildren(); ++i)
    {
        const auto id = parameters.state.getChild (i)[idProperty].toString();

        // Parameters of other sounds, and the five named in evolveLeavesAlone, are skipped, so an
        // evolved sound keeps its place in the kit.
        if (! id.startsWith (prefix) || evolveLeavesAlone (id.substring (prefix.length())))
            continue;

        if (auto* parameter = parameters.getParameter (id))
        {
            // This gives a uniform step in [-amount, amount): with amount 0.1, nextFloat 0.75
            // gives +0.05, and a value of 0.98 then clamps to 1.
            const auto nudge = (2.0f * random.nextFloat() - 1.0f) * amount;
            parameter->setValueNotifyingHost (juce::jlimit (0.0f, 1.0f, parameter->getValue() + nudge));
        }
    }
}

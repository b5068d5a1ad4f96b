/*
 * Turns catalogue recipes into preset XML by driving the processor's parameter state. setSound
 * writes every sound parameter as its default or its patch value, then kitXml or soundXml copies
 * that state, orders each sound's PARAM children by the layout's table, and adds metadata or a
 * synthesised kick sample. Both writers share one processor, so each call overwrites what the
 * previous one set. soundXml then strips the parameters that makesTheSound judges unneeded.
 */
#include "FactoryWriter.h"
#include "KickSample.h"
#include "presets/PresetFiles.h"

#include <map>
#include <stdexcept>

namespace
{
// Settings of the dispersion section and of the comb banks: they shape the
// sound only while their section is switched on.
const juce::StringArray dispersionSettings { "metalDispMix", "metalDispDelay", "metalVibratoDepth", "metalVibratoSpeed",
                                             "metalAllpassDelay", "metalAllpass1", "metalAllpass2",
                                             "metalPhaseDistortion", "metalFeedbackDb" };

// Prefix matches catch every numbered variant, whatever follows the prefix.
bool isCombSetting (const juce::String& name)
{
    return name == "metalCombMix" || name.startsWith ("metalCombFrequency") || name.startsWith ("metalCombFeedbackTrim")
           || name.startsWith ("metalBank");
}

bool isCymbalParameter (const juce::String& name)
{
    return name.startsWith ("cymbal");
}

// Carried to the engine but shaping nothing there.
bool shapesNothing (const juce::String& name)
{
    // StringArray::contains is an exact match here, so "metalAllpass" excludes only that name, not
    // "metalAllpass1", which dispersionSettings handles.
    return isCymbalParameter (name) || name.startsWith ("metalCombLevel")
           || juce::StringArray { "metalDispFeedback", "metalAllpass", "metalDrive", "metalCombFeedback",
                                  "metalDamping", "metalSpread", "metalVibratoSmoothing" }.contains (name);
}
} // namespace

FactoryWriter::FactoryWriter (const FactoryCatalogue& catalogueToUse)
    : catalogue (catalogueToUse)
{
}

void FactoryWriter::setSound (int soundIndex, const ParameterPatch& patch)
{
    // All names are checked before anything is set, so an unknown name throws with the processor
    // untouched.
    for (const auto& change : patch)
        if (soundParameterPosition (change.name) < 0)
            throw std::runtime_error ("unknown parameter " + change.name.toStdString());

    for (const auto& descriptor : soundParameterTable())
    {
        auto value = descriptor.defaultValue;

        // With a name repeated in the patch, the last one wins, as operator+ promises.
        for (const auto& change : patch)
            if (descriptor.name == change.name)
                value = change.value;

        // A range failure throws midway, leaving the earlier parameters of this sound already
        // changed.
        if (value < descriptor.minimum || value > descriptor.maximum)
            throw std::runtime_error ((descriptor.name + " out of range").toStdString());

        auto* parameter = processor.parameters.getParameter (soundParameterId (soundIndex, descriptor.name));
        // The patch holds plain units, but setValueNotifyingHost takes a normalised 0..1 value.
        parameter->setValueNotifyingHost (parameter->convertTo0to1 (value));
    }
}

// The "PARAM" children of one sound, in the layout's order.
juce::ValueTree FactoryWriter::soundParameterChildren (const juce::ValueTree& state, int soundIndex) const
{
    // at() below throws std::out_of_range if the state lacks an id the table names.
    std::map<juce::String, juce::ValueTree> byId;

    for (const auto& child : state)
        byId[child["id"].toString()] = child;

    juce::ValueTree children ("Parameters");

    for (const auto& descriptor : soundParameterTable())
        children.appendChild (byId.at (soundParameterId (soundIndex, descriptor.name)).createCopy(), nullptr);

    return children;
}

std::unique_ptr<juce::XmlElement> FactoryWriter::kitXml (const KitRecipe& kit)
{
    // setSound writes every table parameter, so nothing from the previous kit leaks into this one.
    for (int slot = 0; slot < numKitSlots; ++slot)
        setSound (slot, kit.pads[(size_t) slot]);

    const auto state = processor.parameters.copyState();
    juce::ValueTree tree ("Parameters");

    if (kit.storesEditorSize)
    {
        tree.setProperty ("editorWidth", 1036, nullptr);
        tree.setProperty ("editorHeight", 600, nullptr);
    }

    // The children are grouped by sound: all of slot 0 in table order, then slot 1, and so on.
    for (int slot = 0; slot < numKitSlots; ++slot)
        for (const auto& child : soundParameterChildren (state, slot))
            tree.appendChild (child.createCopy(), nullptr);

    // Every kit file gets the standard slot names, an identity note map (slot n plays note n) and
    // no mute or solo, whatever state earlier calls left.
    for (int slot = 0; slot < numKitSlots; ++slot)
    {
        processor.renameSound (slot, catalogue.slotNames[(size_t) slot]);
        processor.noteMap[(size_t) slot] = slot;
        processor.sounds[(size_t) slot].muted = false;
        processor.sounds[(size_t) slot].soloed = false;
    }

    processor.writeSoundMetadata (tree);
    processor.writeMidiMapping (tree);
    return tree.createXml();
}

float FactoryWriter::plainValue (int soundIndex, const juce::String& name) const
{
    return processor.parameters.getRawParameterValue (soundParameterId (soundIndex, name))->load();
}

// Whether sound 0 (the preset just set) needs the parameter to sound as made.
bool FactoryWriter::makesTheSound (const juce::String& name, const SoundPresetRecipe& sound) const
{
    if (isCymbalParameter (name))
        return sound.holdsCymbalParameters;

    if (shapesNothing (name))
        return false;

    // Bypass is stored as a plain value; below 0.5 means the section is on, so a bypass of 1 drops
    // all nine settings.
    if (dispersionSettings.contains (name))
        return plainValue (0, "metalDispBypass") < 0.5f;

    if (isCombSetting (name))
        return plainValue (0, "metalCombBypass") < 0.5f;

    return true;
}

std::unique_ptr<juce::XmlElement> FactoryWriter::soundXml (const SoundPresetRecipe& sound)
{
    // Only sound 0 is set and read; the other sounds keep the previous kit's values, which are not
    // written.
    setSound (0, sound.patch);

    auto state = soundParameterChildren (processor.parameters.copyState(), 0);

    if (sound.sample.has_value())
    {
        juce::ValueTree sample ("Sample");
        sample.setProperty ("voiceIndex", 0, nullptr);
        sample.setProperty ("data", synthesiseKickSample (*sound.sample), nullptr);

        juce::ValueTree samples ("Samples");
        samples.appendChild (sample, nullptr);
        state.appendChild (samples, nullptr);
    }

    auto tree = PresetFiles::soundPresetTree (state, 0, sound.nameAttribute);

    // The loop counts down so that removing child i does not shift the children still to be
    // visited.
    for (int i = tree.getNumChildren(); --i >= 0;)
        if (tree.getChild (i).hasType ("PARAM") && ! makesTheSound (tree.getChild (i)["id"].toString(), sound))
            tree.removeChild (i, nullptr);

    return tree.createXml();
}

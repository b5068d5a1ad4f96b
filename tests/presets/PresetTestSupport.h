#pragma once

// A preset manager on the real parameter layout, with the test's own callbacks,
// and helpers for the preset files of the test's home folder.

#include "presets/PresetManager.h"
#include "tests/support/ParameterHost.h"

#include <map>
#include <mutex>
#include <vector>

namespace presettest
{
using testsupport::ParameterHost;

// Removes the presets folder (and the last-preset file in it) when built.
struct EmptyPresetsFolder
{
    EmptyPresetsFolder();
};

// A preset manager built in an empty presets folder whose callbacks record
// what they were given.
struct ManagerFixture
{
    ManagerFixture();

    EmptyPresetsFolder emptyFolder;
    ParameterHost host;
    std::recursive_mutex stateLock;
    PresetManager manager { host.parameters, stateLock };

    std::vector<juce::String> calls;             // "sample 2", "kit loaded", "before save", "metadata"
    std::map<int, juce::MemoryBlock> samplesGiven;  // the bytes of the last onLoadSample per sound
    int kitChildrenSeen = -1;                    // children of the tree onKitLoaded was given
};

juce::File presetsRoot();

// Writes text into a file of the presets folder, creating its folders.
juce::File writePresetFile (const juce::String& relativePath, const juce::String& text);

// The last-preset file's text, or "(none)".
juce::String lastPresetFileText();

float plainValue (juce::AudioProcessorValueTreeState& parameters, const juce::String& id);
void setPlainValue (juce::AudioProcessorValueTreeState& parameters, const juce::String& id, float value);

// The parameter state as XML text, after the parameter values were written into it.
juce::String stateText (juce::AudioProcessorValueTreeState& parameters);

// Every file below folder, by its path relative to folder, with its bytes as text.
std::map<juce::String, juce::String> filesBelow (const juce::File& folder);

// Every line ends with CR LF, and CR appears nowhere else.
bool hasOnlyCrLfLineEnds (const juce::String& text);

// All flags of the manager: kit first, then the twelve sounds, as "K" or "-".
juce::String flagsOf (const PresetManager& manager);
void setAllFlags (PresetManager& manager);
} // namespace presettest

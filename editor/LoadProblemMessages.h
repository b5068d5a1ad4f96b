#pragma once

#include "presets/PresetLoadResult.h"

// What the editor tells the user when a kit or sound preset was not loaded:
// a title and a message that names the file and says why, in the musician's
// terms, and that nothing changed.
namespace LoadProblemMessages
{
// "Kit Not Loaded", or "Sound Not Loaded" for a "Sounds/" key or a sound
// preset with no sound to take it.
juce::String title (const PresetLoadResult& result);

juce::String message (const PresetLoadResult& result);
} // namespace LoadProblemMessages

#pragma once

#include "presets/PresetSaveResult.h"

// What the editor tells the user when a kit or sound was not saved: a title
// and a message that says why, in the musician's terms.
namespace SaveProblemMessages
{
enum class What
{
    kit,
    sound
};

// "Kit Not Saved" or "Sound Not Saved".
juce::String title (What what);

// Why the save wrote nothing; for a failed write, the file it could not write.
juce::String message (const PresetSaveResult& result, What what);

// A refusal of the typed name itself, which another name would put right.
bool isNameProblem (PresetSaveResult::Problem problem);

// A preset's name in quotes as the messages give it, shortened when long.
juce::String quoted (const juce::String& name);
} // namespace SaveProblemMessages

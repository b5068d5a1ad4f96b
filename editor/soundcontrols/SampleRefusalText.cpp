/*
 * Builds each message line by line, joined with newlines, so an empty list gives an empty string.
 */
#include "editor/soundcontrols/SampleRefusalText.h"

juce::String sampleRefusalText (const std::vector<std::pair<juce::File, SampleImport>>& refused)
{
    juce::StringArray lines;

    for (const auto& [file, outcome] : refused)
        lines.add ("\"" + file.getFileName() + "\" was not loaded: " + whySampleWasRefused (outcome));

    return lines.joinIntoString ("\n");
}

juce::String droppedSampleText (const std::vector<DroppedSample>& dropped, const std::function<juce::String (int)>& soundName)
{
    juce::StringArray lines;

    for (const auto& sample : dropped)
    {
        const auto name = soundName (sample.soundIndex);
        // Sounds are shown counting from 1: index 2 named Kick reads sound 3 ("Kick"), and an
        // empty name leaves the parentheses out.
        lines.add ("The sample stored for sound " + juce::String (sample.soundIndex + 1) + (name.isEmpty() ? "" : " (\"" + name + "\")")
                   + " was not loaded: " + whySampleWasRefused (sample.why));
    }

    return lines.joinIntoString ("\n");
}

#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// The small square header button that opens the presets folder: its own
// background and a folder outline instead of text. Its creator gives it its
// name, tooltip and click action.
class FolderButton : public juce::Button
{
public:
    explicit FolderButton (const juce::String& buttonName) : juce::Button (buttonName) {}

    void paintButton (juce::Graphics&, bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown) override;
};

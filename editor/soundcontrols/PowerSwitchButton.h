#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// The rounded power switch of a section. Its toggle state is the section's
// bypass: on means bypassed, and the switch is lit while it is off. It is
// drawn in its own buttonOnColourId colour (the section colour).
class PowerSwitchButton : public juce::ToggleButton
{
public:
    explicit PowerSwitchButton (const juce::String& componentName);

    void paintButton (juce::Graphics&, bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown) override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PowerSwitchButton)
};

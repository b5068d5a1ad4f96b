#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

// A text button whose tooltip is asked of a function each time it is wanted,
// so that it always tells what a click would do now.
class LiveTooltipButton : public juce::TextButton
{
public:
    using juce::TextButton::TextButton;

    // May be empty: then the tooltip set on the button.
    std::function<juce::String()> describe;

    juce::String getTooltip() override { return describe != nullptr ? describe() : juce::TextButton::getTooltip(); }
};

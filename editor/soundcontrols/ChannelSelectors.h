#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>
#include <functional>
#include <memory>

// A box that shows a sound's output bus (1 to 12) and opens a menu of the
// twelve buses. A choice shows at once and is reported through onChange; a
// dismissed menu changes nothing. The menu's answer never reaches a selector
// that was deleted while it was open.
class OutputSelector : public juce::Component
{
public:
    static constexpr int numBuses = 12;

    OutputSelector();

    std::function<void (int bus)> onChange;
    int currentBus = 1;

    void paint (juce::Graphics&) override;
    void mouseDown (const juce::MouseEvent&) override;

private:
    void choose (int bus);

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (OutputSelector)
};

// Three stacked radio buttons "Off", "A", "B" for a sound's choke group. A
// click reports its button's index through onChange, also when that button
// was on already.
class ChokeSelector : public juce::Component
{
public:
    static constexpr int numGroups = 3;

    ChokeSelector();

    std::function<void (int group)> onChange;
    std::array<std::unique_ptr<juce::ToggleButton>, numGroups> buttons;

    void resized() override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ChokeSelector)
};

#pragma once

#include "processor/ThwomperV2AudioProcessor.h"

#include <juce_gui_basics/juce_gui_basics.h>

// The plug-in's window.
class ThwomperV2AudioProcessorEditor : public juce::AudioProcessorEditor
{
public:
    explicit ThwomperV2AudioProcessorEditor (ThwomperV2AudioProcessor& processor);

    void paint (juce::Graphics& g) override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ThwomperV2AudioProcessorEditor)
};

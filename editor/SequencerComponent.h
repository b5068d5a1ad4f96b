#pragma once

#include "processor/ThwomperV2AudioProcessor.h"

#include <juce_gui_basics/juce_gui_basics.h>

// The step-sequencer page of the editor. It edits the sequencer model that
// lives in the processor and keeps no copy of it. The main panel shows it in
// place of the sound controls while its view switch is on "SEQUENCER", writes
// armedMode from its keys (and repaints the view) and sets stepColour.
class SequencerComponent : public juce::Component
{
public:
    explicit SequencerComponent (ThwomperV2AudioProcessor& processor);

    void paint (juce::Graphics&) override;

    // 0 none, 1 mute armed, 2 solo armed: written by the main panel, read by paint.
    int armedMode = 0;
    // The colour of lit steps; the main panel gives it the "velocity" section colour.
    juce::Colour stepColour { 0xff5ec9ff };

private:
    ThwomperV2AudioProcessor& processor;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SequencerComponent)
};

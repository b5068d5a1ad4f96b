#pragma once

#include "editor/SequencerComponent.h"

#include <functional>
#include <vector>

// Named states of the sequencer view worth looking at, for the screenshot
// program: each puts a fresh processor and its view into the state.
struct SequencerScreenState
{
    juce::String name;
    int width, height;
    std::function<void (ThwomperV2AudioProcessor&, SequencerComponent&)> apply;
};

std::vector<SequencerScreenState> sequencerScreenStates();

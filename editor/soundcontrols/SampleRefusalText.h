#pragma once

#include "state/SamplesElement.h"

#include <functional>
#include <utility>
#include <vector>

// The message that tells why sample files were not loaded: a line for each
// file, naming it and saying why.
juce::String sampleRefusalText (const std::vector<std::pair<juce::File, SampleImport>>& refused);

// The message that tells which stored samples a state restore or a preset
// load left out: a line for each, naming the sound (by its number and the
// name soundName gives) and saying why.
juce::String droppedSampleText (const std::vector<DroppedSample>& dropped, const std::function<juce::String (int)>& soundName);

#pragma once

#include "state/SampleCodec.h"

#include <utility>
#include <vector>

// The message that tells why sample files were not loaded: a line for each
// file, naming it and saying why.
juce::String sampleRefusalText (const std::vector<std::pair<juce::File, SampleImport>>& refused);

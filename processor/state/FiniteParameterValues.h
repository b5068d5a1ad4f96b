#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

// Gives every child of a state tree that names a parameter by its "id" and
// whose value would read as a non-finite number the default of that
// parameter, before the tree becomes the parameter state: "nan" or "inf"
// would otherwise reach the audio.
void replaceNonFiniteParameterValues (juce::ValueTree& state, juce::AudioProcessorValueTreeState& parameters);

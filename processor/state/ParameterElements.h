#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

// Only "PARAM" children of a state tree name parameters. When a tree becomes
// the parameter state, the framework binds each parameter to the last child
// of the root with its "id", whatever that child's tag; a damaged state could
// so bind a parameter to the MIDI mapping or the sequencer element, which
// takes the parameter's value from the wrong place and which every save
// rewrites, losing the binding and the value. This removes such an "id" from
// every other child of the root before the tree becomes the parameter state.
void removeParameterIdsOutsideParamElements (juce::ValueTree& state, juce::AudioProcessorValueTreeState& parameters);

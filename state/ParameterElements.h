#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

// Readies a state tree from outside to become the parameter state.
// Only "PARAM" children of the root name parameters: the framework would bind
// each parameter to the last child of the root with its "id", whatever that
// child's tag, so a damaged state could bind one to the MIDI mapping or the
// sequencer element, which takes the value from the wrong place and which every
// save rewrites, losing the binding and the value. Such an "id" is removed.
// Each value is read by our own number reader and stored as a number, so
// that the framework reads no text of it; one that reads as a non-finite
// number gets the parameter's default: "nan" or "inf" would otherwise reach
// the audio.
void sanitiseParameterElements (juce::ValueTree& state, juce::AudioProcessorValueTreeState& parameters);

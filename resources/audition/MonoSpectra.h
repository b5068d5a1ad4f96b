#pragma once

#include <juce_dsp/juce_dsp.h>

#include <vector>

// What the spectral measurements share: the mono sum of channels 0 and 1, and
// one transform per size and thread (making one computes its tables).
std::vector<float> monoOf (const juce::AudioBuffer<float>& audio);
const juce::dsp::FFT& fftOfOrder (int order);

#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

// How long the most persistent narrow partial of a sound stands out: the
// longest time (seconds, from the first to the last analysis frame) that a
// spectral peak above 400 Hz stays more than partialProminenceDb above the
// median of its neighbourhood (a sixth of an octave either side). Frames more
// than 40 dB below the loudest are not looked at. A crash that buzzes on one
// tone has a long one; noise and smeared metal have none.
constexpr double partialProminenceDb = 12.0;
constexpr double steadyPartialLimitSeconds = 0.2;

double longestSteadyPartialSeconds (const juce::AudioBuffer<float>& audio, double sampleRate);

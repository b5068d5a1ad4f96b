#pragma once

// Stereo test signals with known answers for the measurements of the audition
// support, at 48 kHz.

#include <juce_audio_basics/juce_audio_basics.h>

#include <functional>

namespace testsignals
{
constexpr double rate = 48000.0;

// seconds of audio, each channel from its own function of time.
juce::AudioBuffer<float> makeStereo (double seconds, const std::function<float (double)>& left,
                                     const std::function<float (double)>& right);

// The same signal in both channels.
juce::AudioBuffer<float> makeSignal (double seconds, const std::function<float (double)>& valueAt);

float sine (double t, double hz, double amplitude);

// Uniform white noise in -amplitude..amplitude, the same sequence for the same seed.
std::function<float (double)> whiteNoise (float amplitude, int seed);
} // namespace testsignals

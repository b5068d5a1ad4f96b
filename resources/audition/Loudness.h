#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

// Integrated loudness of a stereo programme in the manner of ITU-R BS.1770-4:
// both channels K-weighted (a high shelf and a high-pass), mean squares over
// 400 ms blocks overlapping by 75 %, an absolute gate at -70 and a relative gate
// 10 dB under the ungated mean. In LUFS; -200 when every block is gated away.
double integratedLoudness (const juce::AudioBuffer<float>& audio, double sampleRate);

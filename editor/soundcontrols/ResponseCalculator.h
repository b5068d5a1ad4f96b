#pragma once

#include "engine/PeakingEqBiquad.h"
#include "engine/StateVariableFilter.h"

#include <juce_dsp/juce_dsp.h>

#include <vector>

// The magnitude responses that the filter and equaliser displays draw: an
// impulse runs through the voice's own filter and equaliser at a fixed 48 kHz,
// whatever rate the processor plays at, and a 1024-point transform turns the
// output into 513 bins over 0..24 kHz.
class ResponseCalculator
{
public:
    static constexpr double rate = 48000.0;
    static constexpr int fftOrder = 10;
    static constexpr int fftSize = 1 << fftOrder;
    static constexpr int numBins = fftSize / 2 + 1;

    ResponseCalculator();

    // The voice filter without velocity scaling: two steps per sample and the
    // type blend, as the voice runs it, on one channel.
    const std::vector<float>& filterResponse (float cutoffHz, float resonance, float type);
    // The peaking equaliser, direct form I.
    const std::vector<float>& equaliserResponse (float centreHz, float gainDb, float q);

private:
    template <typename Step>
    const std::vector<float>& responseOf (Step&& step);

    juce::dsp::FFT fft { fftOrder };
    std::vector<float> impulse;      // the filter's output, then the transform's work area
    std::vector<float> magnitudes;
    StateVariableFilter filter;
    PeakingEqBiquad equaliser;
};

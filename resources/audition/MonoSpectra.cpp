/*
 * Shared spectral helpers: a mono mix-down and a per-thread cache of FFT objects.
 */
#include "MonoSpectra.h"

#include <algorithm>
#include <map>
#include <memory>

std::vector<float> monoOf (const juce::AudioBuffer<float>& audio)
{
    const int channels = std::min (audio.getNumChannels(), 2);
    std::vector<float> mono ((size_t) audio.getNumSamples(), 0.0f);

    for (int channel = 0; channel < channels; ++channel)
    {
        const auto* data = audio.getReadPointer (channel);

        for (size_t i = 0; i < mono.size(); ++i)
            mono[i] += data[i] / (float) channels;
    }

    return mono;
}

const juce::dsp::FFT& fftOfOrder (int order)
{
    thread_local std::map<int, std::unique_ptr<juce::dsp::FFT>> transforms;
    auto& fft = transforms[order];

    // Built once per order and thread; map nodes never move, so references stay valid.
    if (fft == nullptr)
        fft = std::make_unique<juce::dsp::FFT> (order);

    return *fft;
}

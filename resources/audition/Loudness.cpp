/*
 * Measures integrated loudness with JUCE IIR filters doing the K-weighting. Each channel is
 * filtered, and the squared results of both channels are summed sample by sample. These sums are
 * averaged over overlapping blocks, and the block means are gated twice.
 */
#include "Loudness.h"

#include <juce_dsp/juce_dsp.h>

#include <cmath>
#include <vector>

namespace
{
using Biquad = juce::dsp::IIR::Filter<double>;

Biquad biquad (double b0, double b1, double b2, double a1, double a2)
{
    return Biquad (new juce::dsp::IIR::Coefficients<double> (b0, b1, b2, 1.0, a1, a2));
}

// The two stages of the K-weighting, derived for any sample rate from their
// analogue prototypes (at 48 kHz they give the coefficients the standard lists).
Biquad headShelf (double sampleRate)
{
    const double f0 = 1681.974450955533, gainDb = 3.999843853973347, q = 0.7071752369554196;
    const double k = std::tan (juce::MathConstants<double>::pi * f0 / sampleRate);
    const double vh = std::pow (10.0, gainDb / 20.0);
    const double vb = std::pow (vh, 0.4996667741545416);
    const double a0 = 1.0 + k / q + k * k;
    return biquad ((vh + vb * k / q + k * k) / a0, 2.0 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0,
                   2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0);
}

Biquad lowCut (double sampleRate)
{
    const double f0 = 38.13547087602444, q = 0.5003270373238773;
    const double k = std::tan (juce::MathConstants<double>::pi * f0 / sampleRate);
    const double a0 = 1.0 + k / q + k * k;
    return biquad (1.0, -2.0, 1.0, 2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0);
}

double toLufs (double meanSquare)
{
    // A zero mean square has no logarithm and maps to -200. This is also what integratedLoudness
    // returns when every block is gated away.
    return meanSquare > 0.0 ? -0.691 + 10.0 * std::log10 (meanSquare) : -200.0;
}
} // namespace

double integratedLoudness (const juce::AudioBuffer<float>& audio, double sampleRate)
{
    const int channels = std::min (audio.getNumChannels(), 2);
    const int length = audio.getNumSamples();
    std::vector<double> weightedSquares ((size_t) length, 0.0);

    // Fresh filters per channel, so no filter state carries from one channel into the next. Both
    // channels add into one sum with weight 1.
    for (int channel = 0; channel < channels; ++channel)
    {
        auto shelf = headShelf (sampleRate);
        auto highPass = lowCut (sampleRate);
        const auto* data = audio.getReadPointer (channel);

        for (int i = 0; i < length; ++i)
        {
            const double y = highPass.processSample (shelf.processSample (data[i]));
            weightedSquares[(size_t) i] += y * y;
        }
    }

    // At 48 kHz a block is 19200 samples and the step 4800. A programme shorter than one block
    // yields no blocks and so returns -200.
    const int block = (int) std::lround (0.4 * sampleRate);
    const int step = block / 4;
    std::vector<double> blocks;

    for (int start = 0; start + block <= length; start += step)
    {
        double sum = 0.0;

        for (int i = start; i < start + block; ++i)
            sum += weightedSquares[(size_t) i];

        blocks.push_back (sum / block);
    }

    auto gatedMean = [&blocks] (double thresholdLufs)
    {
        double sum = 0.0;
        int count = 0;

        for (const double b : blocks)
            if (toLufs (b) > thresholdLufs)
            {
                sum += b;
                ++count;
            }

        return count > 0 ? sum / count : 0.0;
    };

    const double ungated = gatedMean (-70.0);

    if (ungated <= 0.0)
        return -200.0;

    // For example, if the blocks above -70 average -20 LUFS, only blocks above -30 are kept.
    // Blocks are gated on their own LUFS, but averaged as mean squares.
    return toLufs (gatedMean (toLufs (ungated) - 10.0));
}

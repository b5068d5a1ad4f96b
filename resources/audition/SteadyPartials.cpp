/*
 * Finds the longest-lasting prominent narrow peak in a sound. spectrogram yields dB spectra and
 * energies of the mono sum, frame by frame. In each loud-enough frame, longestSteadyPartialSeconds
 * marks the peaks standing out from their neighbourhood. Per bin, it counts consecutive frames
 * with a peak at or next to that bin.
 */
#include "SteadyPartials.h"
#include "MonoSpectra.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{
constexpr int fftOrder = 11;
constexpr int fftSize = 1 << fftOrder;   // 43 ms at 48 kHz, 23 Hz a bin
constexpr int hop = fftSize / 4;

// Power spectra in dB of the mono sum, one per hop, Hann-windowed.
std::vector<std::vector<float>> spectrogram (const juce::AudioBuffer<float>& audio, std::vector<double>& frameEnergy)
{
    const auto mono = monoOf (audio);
    const auto& fft = fftOfOrder (fftOrder);
    juce::dsp::WindowingFunction<float> hann ((size_t) fftSize, juce::dsp::WindowingFunction<float>::hann, false);
    std::vector<std::vector<float>> frames;
    // JUCE's frequency-only transform works in place on twice fftSize values. The buffer is zeroed
    // before each frame.
    std::vector<float> buffer (2 * fftSize);

    // Only full windows are analysed, so audio shorter than 2048 samples gives no frames and a
    // result of 0.
    for (size_t start = 0; start + fftSize <= mono.size(); start += hop)
    {
        std::fill (buffer.begin(), buffer.end(), 0.0f);
        std::copy_n (mono.begin() + (std::ptrdiff_t) start, fftSize, buffer.begin());

        hann.multiplyWithWindowingTable (buffer.data(), (size_t) fftSize);
        fft.performFrequencyOnlyForwardTransform (buffer.data(), true);

        std::vector<float> db (fftSize / 2 + 1);
        double energy = 0.0;

        for (size_t k = 0; k < db.size(); ++k)
        {
            const double power = (double) buffer[k] * buffer[k];
            energy += power;
            db[k] = (float) (10.0 * std::log10 (power + 1.0e-30));
        }

        frames.push_back (std::move (db));
        frameEnergy.push_back (energy);
    }

    return frames;
}
} // namespace

double longestSteadyPartialSeconds (const juce::AudioBuffer<float>& audio, double sampleRate)
{
    std::vector<double> energy;
    const auto frames = spectrogram (audio, energy);

    if (frames.empty())
        return 0.0;

    const double loudest = *std::max_element (energy.begin(), energy.end());
    const double hzPerBin = sampleRate / fftSize;
    // At 48 kHz a bin is 23.4375 Hz, so bins 18 to 768 are searched. The last bin stays below
    // fftSize / 2 so that k + 1 stays in range.
    const int firstBin = (int) std::ceil (400.0 / hzPerBin);
    const int lastBin = std::min (fftSize / 2 - 1, (int) (18000.0 / hzPerBin));
    const double sixthOctave = std::pow (2.0, 1.0 / 6.0);

    std::vector<int> run ((size_t) fftSize / 2 + 1, 0);
    int longest = 0;
    std::vector<float> neighbourhood;

    for (size_t f = 0; f < frames.size(); ++f)
    {
        std::vector<bool> partial (run.size(), false);
        const auto& db = frames[f];

        // A factor of 1e-4 in energy is the 40 dB gate. A gated frame marks no partials, so every
        // run ends there.
        if (energy[f] >= loudest * 1.0e-4)
        {
            for (int k = firstBin; k <= lastBin; ++k)
            {
                if (db[(size_t) k] < db[(size_t) k - 1] || db[(size_t) k] < db[(size_t) k + 1])
                    continue;

                const int from = std::max (1, (int) std::floor (k / sixthOctave));
                const int to = std::min (fftSize / 2, (int) std::ceil (k * sixthOctave));
                neighbourhood.clear();

                // For example, at k = 18 the range is bins 16 to 21. Only bin 21 lies more than
                // two bins away, so the peak is judged against that single bin.
                for (int j = from; j <= to; ++j)
                    if (std::abs (j - k) > 2)   // outside the window's main lobe
                        neighbourhood.push_back (db[(size_t) j]);

                if (neighbourhood.empty())
                    continue;

                const auto middle = neighbourhood.begin() + (std::ptrdiff_t) (neighbourhood.size() / 2);
                std::nth_element (neighbourhood.begin(), middle, neighbourhood.end());
                partial[(size_t) k] = db[(size_t) k] - *middle > partialProminenceDb;
            }
        }

        // A partial may drift by a bin from frame to frame.
        std::vector<int> next (run.size(), 0);

        for (size_t k = 1; k + 1 < run.size(); ++k)
            if (partial[k - 1] || partial[k] || partial[k + 1])
                next[k] = run[k] + 1;

        run.swap (next);
        longest = std::max (longest, *std::max_element (run.begin(), run.end()));
    }

    // A run counts frames, so its span is one hop fewer. Ten frames give 9 * 512 / 48000 = 0.096
    // s, and a single frame gives 0.
    return longest > 1 ? (longest - 1) * hop / sampleRate : 0.0;
}

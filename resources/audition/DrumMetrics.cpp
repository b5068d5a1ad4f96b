/*
 * Turns one rendered hit into HitMetrics. measureHit first scans channels 0 and 1 for peak, DC
 * offset and non-finite samples, and stops there if any sample is not finite. Next, the energies
 * of 5 ms windows give the length, the first-100 ms RMS and the cut level, and whole-buffer sums
 * give the stereo image. A mono mix is then transformed once for the centroid, the binHz bands and
 * the third-octave envelope, and once more from 30 ms on for the strongest late frequency.
 * Autocorrelation gives the pitch, and a high-passed copy gives the attack count.
 * HitDetail::levelsAndCentroid stops right after the centroid.
 */
#include "DrumMetrics.h"
#include "MonoSpectra.h"

#include <algorithm>
#include <cmath>

namespace
{
// Power per FFT bin of signal[from..), zero-padded to a power of two.
std::vector<double> powerSpectrum (const std::vector<float>& signal, size_t from, double& hzPerBin, double sampleRate)
{
    const size_t length = signal.size() > from ? signal.size() - from : 0;
    // The FFT size starts at 256 and doubles until it covers the signal, with a cap of 2^20
    // samples; anything longer is cut off. For example, 24000 samples use order 15 (32768), so at
    // 48 kHz hzPerBin is about 1.46. The buffer is twice the size because JUCE's frequency-only
    // transform needs that much working space. A from past the end gives an all-zero spectrum.
    int order = 8;

    while ((size_t (1) << order) < length && order < 20)
        ++order;

    const size_t size = size_t (1) << order;
    std::vector<float> buffer (2 * size, 0.0f);
    std::copy_n (signal.begin() + (std::ptrdiff_t) from, std::min (length, size), buffer.begin());

    fftOfOrder (order).performFrequencyOnlyForwardTransform (buffer.data(), true);

    std::vector<double> power (size / 2 + 1);

    for (size_t k = 0; k < power.size(); ++k)
        power[k] = (double) buffer[k] * (double) buffer[k];

    hzPerBin = sampleRate / (double) size;
    return power;
}

// Energy of both channels per window of tailWindowSeconds; the last window may be shorter.
struct WindowEnergies
{
    // frame is the number of samples per window. samplesIn gives how many samples window i holds:
    // with 1000 samples and a frame of 240, there are 5 windows, and the last holds 40.
    int frame = 1;
    int numSamples = 0;
    std::vector<double> energy;

    int samplesIn (size_t window) const { return std::min (frame, numSamples - (int) window * frame); }
};

WindowEnergies windowEnergies (const juce::AudioBuffer<float>& audio, double sampleRate)
{
    WindowEnergies w;
    // 5 ms rounds to 240 samples at 48 kHz. Both channels add into the same window, and channels
    // beyond the second are ignored.
    w.frame = std::max (1, (int) std::lround (tailWindowSeconds * sampleRate));
    const int channels = std::min (audio.getNumChannels(), 2);
    const int frames = (audio.getNumSamples() + w.frame - 1) / w.frame;
    w.energy.assign ((size_t) frames, 0.0);
    w.numSamples = audio.getNumSamples();

    for (int channel = 0; channel < channels; ++channel)
    {
        const auto* data = audio.getReadPointer (channel);

        for (int i = 0; i < audio.getNumSamples(); ++i)
            w.energy[(size_t) (i / w.frame)] += (double) data[i] * data[i];
    }

    return w;
}

double lengthAboveFloor (const WindowEnergies& w, double sampleRate, int channels, float& rmsFirst100ms)
{
    const int frames = (int) w.energy.size();
    // Only whole windows inside the first 100 ms count: lround (4800) / 240 gives 20 windows at 48
    // kHz. The RMS divides by samples times channels.
    const int firstFrames = std::min (frames, (int) std::lround (0.1 * sampleRate) / w.frame);
    double firstEnergy = 0.0;

    for (int i = 0; i < firstFrames; ++i)
        firstEnergy += w.energy[(size_t) i];

    rmsFirst100ms = firstFrames > 0 ? (float) std::sqrt (firstEnergy / (firstFrames * w.frame * channels)) : 0.0f;

    const double loudest = w.energy.empty() ? 0.0 : *std::max_element (w.energy.begin(), w.energy.end());

    if (loudest <= 0.0)
        return 0.0;

    // The length runs to the end of the last window that is still within 40 dB of the loudest, so
    // it has 5 ms resolution, and a quiet gap earlier does not shorten it.
    const double floor = loudest * 1.0e-4;   // -40 dB in power

    for (int i = frames; --i >= 0;)
        if (w.energy[(size_t) i] >= floor)
            return (i + 1) * w.frame / sampleRate;

    return 0.0;
}

// The tail rule on the mean power of each window, from the loudest window on.
double cutFrom (const WindowEnergies& w)
{
    std::vector<double> levelDb;

    // Dividing by the window's own sample count keeps a short last window from reading as a drop.
    // An empty window reads -400 dB.
    for (size_t i = 0; i < w.energy.size(); ++i)
        levelDb.push_back (w.energy[i] > 0.0 ? 10.0 * std::log10 (w.energy[i] / w.samplesIn (i)) : -400.0);

    if (levelDb.empty())
        return -200.0;

    const auto loudest = std::max_element (levelDb.begin(), levelDb.end());
    const double peakDb = *loudest;
    double cut = -200.0;

    // The scan starts at the first loudest window, and the window after the last one counts as
    // -400 dB. For example, with a peak of -10 dB, a window at -50 followed by one at -75 falls by
    // 25 dB, which is more than 20, so the result becomes -40.
    for (auto i = loudest; i != levelDb.end(); ++i)
    {
        const double next = std::next (i) != levelDb.end() ? *std::next (i) : -400.0;

        if (*i - next > tailStepDb)
            cut = std::max (cut, *i - peakDb);
    }

    return cut;
}

void measureStereo (const juce::AudioBuffer<float>& audio, HitMetrics& m)
{
    // Mono audio keeps the default stereo values.
    if (audio.getNumChannels() < 2)
        return;

    const auto* left = audio.getReadPointer (0);
    const auto* right = audio.getReadPointer (1);
    double l = 0.0, r = 0.0, mid = 0.0, side = 0.0;

    for (int i = 0; i < audio.getNumSamples(); ++i)
    {
        l += (double) left[i] * left[i];
        r += (double) right[i] * right[i];
        mid += 0.25 * ((double) left[i] + right[i]) * ((double) left[i] + right[i]);
        side += 0.25 * ((double) left[i] - right[i]) * ((double) left[i] - right[i]);
    }

    // When either side of the ratio is zero, the result is +200 if only the numerator is positive
    // and -200 otherwise.
    auto ratioDb = [] (double a, double b) { return a > 0.0 && b > 0.0 ? 10.0 * std::log10 (a / b) : (a > 0.0 ? 200.0 : -200.0); };
    m.balanceDb = l > 0.0 || r > 0.0 ? ratioDb (r, l) : 0.0;
    m.sideToMidDb = ratioDb (side, mid);
    // Identical channels give a mid energy equal to the mean channel energy, so the loss is 0 dB.
    // Opposite channels give a mid of zero, so the loss is -200.
    m.monoLossDb = ratioDb (mid, 0.5 * (l + r));
}

std::vector<double> thirdOctaves (const std::vector<double>& power, double hzPerBin)
{
    std::vector<double> bands ((size_t) numThirdOctaveBands, 0.0);
    double total = 0.0;

    for (size_t k = 1; k < power.size(); ++k)
    {
        total += power[k];
        const double hz = k * hzPerBin;
        // The nearest band on a tenth-of-a-decade grid, shifted so that 50 Hz (17.0) becomes band
        // 0 and 16 kHz (42.0) becomes band 25. Bin 0, the DC bin, is left out of both the bands
        // and the total.
        const int band = (int) std::floor (10.0 * std::log10 (hz) + 0.5) - 17;

        if (band >= 0 && band < numThirdOctaveBands)
            bands[(size_t) band] += power[k];
    }

    for (auto& band : bands)
        band = total > 0.0 && band > 0.0 ? 10.0 * std::log10 (band / total) : -200.0;

    return bands;
}

// Normalised autocorrelation pitch: the shortest period whose correlation
// comes close to the best one, so that a sub-octave never wins.
void measurePitch (const std::vector<float>& mono, double sampleRate, HitMetrics& m)
{
    // At 48 kHz, the window covers samples 1440 to 7200 and the lags run from 96 to 1200. A render
    // too short for twice the longest lag leaves the pitch at 0.
    const auto from = (size_t) std::lround (0.03 * sampleRate);
    const auto to = std::min (mono.size(), (size_t) std::lround (0.15 * sampleRate));
    const int minLag = (int) (sampleRate / 500.0);
    const int maxLag = (int) (sampleRate / 40.0);

    if (to <= from + (size_t) (2 * maxLag))
        return;

    const float* x = mono.data() + from;
    const int window = (int) (to - from);
    std::vector<double> correlation ((size_t) maxLag + 2, 0.0);

    // The correlation is computed one lag past maxLag, so the interpolation below always has a
    // right-hand neighbour.
    for (int lag = minLag; lag <= maxLag + 1; ++lag)
    {
        double xy = 0.0, xx = 0.0, yy = 0.0;

        for (int n = 0; n + lag < window; ++n)
        {
            xy += (double) x[n] * x[n + lag];
            xx += (double) x[n] * x[n];
            yy += (double) x[n + lag] * x[n + lag];
        }

        correlation[(size_t) lag] = xx > 0.0 && yy > 0.0 ? xy / std::sqrt (xx * yy) : 0.0;
    }

    const double best = *std::max_element (correlation.begin() + minLag, correlation.begin() + maxLag + 1);

    if (best <= 0.0)
        return;

    // The first local maximum within 85% of the best correlation wins, and a parabola through it
    // and its two neighbours refines the period. For example, with a = 0.8, here = 0.9 and c =
    // 0.85 at lag 200, the curvature is -0.15 and the offset is 0.167, which gives about 239.8 Hz
    // at 48 kHz. If no lag qualifies, the pitch stays at 0.
    for (int lag = minLag + 1; lag <= maxLag; ++lag)
    {
        const double here = correlation[(size_t) lag];

        if (here >= 0.85 * best && here >= correlation[(size_t) lag - 1] && here >= correlation[(size_t) lag + 1])
        {
            const double a = correlation[(size_t) lag - 1], c = correlation[(size_t) lag + 1];
            const double curvature = a - 2.0 * here + c;
            const double offset = curvature < 0.0 ? 0.5 * (a - c) / curvature : 0.0;
            m.pitchHz = sampleRate / (lag + offset);
            m.pitchClarity = here;
            return;
        }
    }
}

// An attack is a jump of the 2 ms energy above about 700 Hz to at least four
// times the 2 ms before it, where that band holds at least a hundredth of the
// loudest 2 ms of the whole signal. The steep high-pass keeps the cycles of a
// low tone from counting.
int countAttacks (const std::vector<float>& signal, double sampleRate, double withinSeconds)
{
    // Each stage is a first-order high-pass, y = r (y' + x - x'). Four of them are applied in
    // cascade. At 48 kHz, r is about 0.912.
    const auto r = (float) std::exp (-juce::MathConstants<double>::twoPi * 700.0 / sampleRate);
    auto highPassed = signal;

    for (int stage = 0; stage < 4; ++stage)
    {
        float previousIn = 0.0f, previousOut = 0.0f;

        for (auto& x : highPassed)
        {
            previousOut = r * (previousOut + x - previousIn);
            previousIn = x;
            x = previousOut;
        }
    }

    // At 48 kHz, windows are 96 samples long and move in steps of 24. The loudest window is taken
    // from the unfiltered signal over its whole length. The last start stops one span before the
    // end, so every window stays inside the signal.
    const int span = std::max (1, (int) std::lround (0.002 * sampleRate));
    const int hop = std::max (1, span / 4);
    const int end = std::min ((int) signal.size() - span, (int) std::lround (withinSeconds * sampleRate));

    auto energyAt = [span] (const std::vector<float>& x, int start)
    {
        double sum = 0.0;

        for (int i = start; i < start + span; ++i)
            sum += (double) x[(size_t) i] * x[(size_t) i];

        return sum;
    };

    double loudest = 0.0;

    for (int start = 0; start + span <= (int) signal.size(); start += hop)
        loudest = std::max (loudest, energyAt (signal, start));

    if (loudest <= 0.0)
        return 0;

    int attacks = 0;
    // Starting this far back lets the first qualifying window count. Before the first full span,
    // the previous energy is taken as 0, so an early window only needs to be loud enough. After an
    // attack, the next one must come at least two spans (4 ms) later.
    int lastAttack = -10 * span;

    for (int start = 0; start < end; start += hop)
    {
        const double after = energyAt (highPassed, start);
        const double before = start >= span ? energyAt (highPassed, start - span) : 0.0;

        if (after >= 0.01 * loudest && after >= 4.0 * before && start - lastAttack >= 2 * span)
        {
            ++attacks;
            lastAttack = start;
        }
    }

    return attacks;
}
} // namespace

bool HitMetrics::endsWithoutCut() const
{
    // A cut at exactly audibleCutDb still counts as clean, and the default of -200 always passes.
    return cutFromDb <= audibleCutDb;
}

// Each band is assigned by its centre, so with binHz 10 the range 0 to 150 takes bands 0 to 14.
// When bandPower is empty (levelsAndCentroid), the result is 0.
double HitMetrics::energyFraction (double fromHz, double toHz) const
{
    double total = 0.0, inside = 0.0;

    for (size_t band = 0; band < bandPower.size(); ++band)
    {
        const double centre = (band + 0.5) * binHz;
        total += bandPower[band];

        if (centre >= fromHz && centre < toHz)
            inside += bandPower[band];
    }

    return total > 0.0 ? inside / total : 0.0;
}

HitMetrics measureHit (const juce::AudioBuffer<float>& audio, double sampleRate, HitDetail detail)
{
    HitMetrics m;
    m.sampleRate = sampleRate;
    m.renderedSeconds = audio.getNumSamples() / sampleRate;

    const int channels = std::min (audio.getNumChannels(), 2);

    for (int channel = 0; channel < channels; ++channel)
    {
        const auto* data = audio.getReadPointer (channel);
        double sum = 0.0;

        for (int i = 0; i < audio.getNumSamples(); ++i)
        {
            m.allFinite = m.allFinite && std::isfinite (data[i]);
            m.peak = std::max (m.peak, std::abs (data[i]));
            sum += data[i];
        }

        if (audio.getNumSamples() > 0)
            m.dcOffset = std::max (m.dcOffset, (float) std::abs (sum / audio.getNumSamples()));
    }

    // Returning here keeps NaN and infinite samples away from the logs and the FFT. Every other
    // field keeps its default.
    if (! m.allFinite)
        return m;

    const auto windows = windowEnergies (audio, sampleRate);
    // max (channels, 1) keeps a buffer with no channels from dividing by zero.
    m.lengthSeconds = lengthAboveFloor (windows, sampleRate, std::max (channels, 1), m.rmsFirst100ms);
    m.cutFromDb = cutFrom (windows);
    measureStereo (audio, m);

    const auto mono = monoOf (audio);
    double hzPerBin = 1.0;
    const auto power = powerSpectrum (mono, 0, hzPerBin, sampleRate);

    double total = 0.0, weighted = 0.0;

    for (size_t k = 0; k < power.size(); ++k)
    {
        total += power[k];
        weighted += power[k] * k * hzPerBin;
    }

    // The DC bin is included, counted at 0 Hz.
    m.centroidHz = total > 0.0 ? weighted / total : 0.0;

    if (detail == HitDetail::levelsAndCentroid)
        return m;

    // The bands cover up to Nyquist: 2401 of them at 48 kHz with binHz 10. Each FFT bin goes into
    // the band below its frequency, so bin 100 at 1.46 Hz per bin (146 Hz) falls in band 14.
    m.bandPower.assign ((size_t) std::ceil (sampleRate / 2.0 / m.binHz) + 1, 0.0);

    for (size_t k = 0; k < power.size(); ++k)
        m.bandPower[std::min (m.bandPower.size() - 1, (size_t) (k * hzPerBin / m.binHz))] += power[k];

    m.thirdOctaveDb = thirdOctaves (power, hzPerBin);

    // This call overwrites hzPerBin, so everything that uses the whole-hit spectrum has to come
    // before it. The search skips bins below 20 Hz, and if no later bin is stronger than bin 0,
    // the result is 0 Hz.
    const auto late = powerSpectrum (mono, (size_t) std::lround (0.03 * sampleRate), hzPerBin, sampleRate);
    size_t strongest = 0;

    for (size_t k = (size_t) std::ceil (20.0 / hzPerBin); k < late.size(); ++k)
        if (late[k] > late[strongest])
            strongest = k;

    m.peakHzAfter30ms = strongest * hzPerBin;

    measurePitch (mono, sampleRate, m);
    m.attacksIn60ms = countAttacks (mono, sampleRate, 0.06);
    return m;
}

float toDecibels (float gain)
{
    // A zero gain gives -200.
    return juce::Decibels::gainToDecibels (gain, -200.0f);
}

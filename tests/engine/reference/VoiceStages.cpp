// The per-block rendering of a voice: which stages run is decided once per
// block from the envelope states at its start; everything else is per sample.

#include "tests/engine/reference/SoundVoice.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace referenceengine
{
namespace
{
constexpr float minimumCutoff = 20.0f;
constexpr float maximumCutoff = 20000.0f;
// Once both envelopes have ended, a block whose output peak stays below this value counts toward
// silence.
constexpr float silenceThreshold = 0.0001f;

// Partial frequencies of the metallic six-square cluster at the reference pitch.
constexpr float clusterRatios[] = { 800.0f, 540.0f, 522.7f, 369.6f, 304.4f, 205.3f };

// Crossfades the filter outputs by type: 0 gives low, 1 band, 2 high, and 3 or above notch. For
// example, type 1.5 gives half band plus half high.
float blendFilterOutputs (const StateVariableFilter::Channel& c, float type) noexcept
{
    if (type <= 1.0f)
        return (1.0f - type) * c.low + type * c.band;

    if (type <= 2.0f)
        return (2.0f - type) * c.band + (type - 1.0f) * c.high;

    const float u = std::min (type - 2.0f, 1.0f);
    return (1.0f - u) * c.high + u * c.notch;
}

// Soft clipper: a rational tanh-like curve, hard-limited beyond +-4.
float softClip (float u) noexcept
{
    if (u < -4.0f)
        return -1.0f;

    if (u > 4.0f)
        return 1.0f;

    // Near zero the slope is 27u/27, so the curve starts at unity gain. At u = 3 it gives 3·36/108
    // = 1.
    return u * (u * u + 27.0f) / (9.0f * u * u + 27.0f);
}
} // namespace

float SoundVoice::NoiseStream::next (float lowpassCoefficient) noexcept
{
    // The generator advances every sample, held or not, so the sequence
    // depends only on the time since the hit.
    const auto draw = static_cast<juce::uint32> (generator.nextInt());
    holdCounter += 1.0f;

    // Subtracting the period instead of zeroing the counter keeps the fractional part, so a period
    // of 2.5 renews the held value in runs of 2 and 3 samples.
    if (holdCounter >= holdPeriod)
    {
        holdCounter -= holdPeriod;
        // The 32-bit draw over 2^32 lies in [0, 1). The min keeps float rounding from reaching 1,
        // so held stays in [−1, 1).
        const float unit = static_cast<float> (draw) / 4294967296.0f;
        held = 2.0f * std::min (unit, 0.99999988f) - 1.0f;
    }

    // A one-pole lowpass over the held steps: a coefficient of 1 passes them unchanged, and 0
    // freezes the output.
    filtered += (held - filtered) * lowpassCoefficient;
    return filtered;
}

// Renders into the private work buffer and then adds the result to destination. The order matters:
// the pitch fills oscillatorHz and the noise envelope turns leftNoise into phase modulation, both
// before the oscillator reads them.
void SoundVoice::generate (juce::AudioBuffer<float>& destination, int startSample, int numSamples, const SoundParams& snapshot)
{
    if (numSamples < 0)
        return;

    if (numSamples == 0)
    {
        // Nothing to render, but an empty block still takes part in silence detection.
        updateSilenceDetection (0.0f, 0);
        return;
    }

    // The work buffer only grows. A smaller later block reuses it, and only its first numSamples
    // are cleared.
    if (work.getNumSamples() < numSamples)
        work.setSize (numWorkChannels, numSamples);

    // Clearing is required because the stages add into the signal channels. It also leaves
    // leftNoise at zero, meaning no phase modulation, when noise is not rendered.
    for (int c = 0; c < numWorkChannels; ++c)
        juce::FloatVectorOperations::clear (work.getWritePointer (c), numSamples);

    const bool ampRunning = ampEnvelope.isRunning();
    const bool noiseRunning = noiseEnvelope.isRunning();
    bool cutoffIsConstant = true;

    if (ampRunning || noiseRunning)
    {
        if (ampRunning)
            renderPitch (numSamples, snapshot);

        if (noiseRunning)
        {
            renderNoise (numSamples);
            renderNoiseEnvelope (numSamples, snapshot);

            if (ampRunning)
                renderOscillator (numSamples, snapshot);

            // With filterEnvAmount 0 every sample gets the same cutoff, so the filter can compute
            // its coefficients once for the block.
            cutoffIsConstant = snapshot.filterEnvAmount == 0.0f;
        }
        else
        {
            // Without noise, leftNoise stays cleared, so the oscillator runs unmodulated.
            fillIdleCutoff (numSamples);
            renderOscillator (numSamples, snapshot);
        }

        // Runs after both sources so that it gates their sum.
        renderClapper (numSamples);
    }
    else
    {
        // Even with both envelopes idle the filter still runs, on zeros, so its stored state keeps
        // ringing out.
        fillIdleCutoff (numSamples);
    }

    renderFilter (numSamples, cutoffIsConstant, snapshot);

    // The resonator is skipped only when both of its paths are bypassed.
    if (! (snapshot.metalDispBypass && snapshot.metalCombBypass))
        renderMetal (numSamples, snapshot);

    // The peak is taken after drive, EQ and pan, the level that actually reaches the destination.
    updateSilenceDetection (renderOutput (numSamples, snapshot), numSamples);

    // At most two destination channels are written. A mono destination receives only the left work
    // channel.
    for (int c = 0; c < std::min (2, destination.getNumChannels()); ++c)
        juce::FloatVectorOperations::add (destination.getWritePointer (c, startSample), work.getReadPointer (c), numSamples);
}

void SoundVoice::fillIdleCutoff (int numSamples) noexcept
{
    // The value the noise-envelope stage gives at zero envelope, so the cutoff
    // does not jump when the noise envelope ends.
    const float cutoff = std::clamp (baseCutoff * fastPow2CoarseOfZero, minimumCutoff, maximumCutoff);
    juce::FloatVectorOperations::fill (channel (cutoffHz), cutoff, numSamples);
}

void SoundVoice::renderPitch (int numSamples, const SoundParams& snapshot) noexcept
{
    float* frequency = channel (oscillatorHz);

    for (int i = 0; i < numSamples; ++i)
    {
        const float e = pitchEnvelope.step();
        // Note number to Hz, with 69 at 440 Hz. For example, a total of 81 gives 440·2^(12/12) =
        // 880 Hz.
        frequency[i] = 440.0f * fastPow2 ((pitchOffset + snapshot.oscPitch + e * pitchEnvDepth - 69.0f) / 12.0f);
    }
}

void SoundVoice::renderNoise (int numSamples) noexcept
{
    float* left = channel (leftNoise);
    float* right = channel (rightNoise);

    for (int i = 0; i < numSamples; ++i)
    {
        left[i] = noiseLeft.next (noiseCoefficient);
        right[i] = noiseRight.next (noiseCoefficient);
    }
}

void SoundVoice::renderNoiseEnvelope (int numSamples, const SoundParams& snapshot) noexcept
{
    float* left = channel (leftSignal);
    float* right = channel (rightSignal);
    float* cutoff = channel (cutoffHz);
    float* noiseL = channel (leftNoise);
    const float* noiseR = channel (rightNoise);
    const float stereo = snapshot.noiseStereo;

    for (int i = 0; i < numSamples; ++i)
    {
        const float e = noiseEnvelope.step();
        const float nL = noiseL[i];
        const float nR = noiseR[i];
        // Velocity, mix and envelope in one gain. The modulation written just below deliberately
        // leaves e out.
        const float g = noiseVelocityGain * noiseMixGain * e;

        // From here on the left noise channel carries the phase modulation,
        // which is deliberately not enveloped.
        noiseL[i] = noiseVelocityGain * nL * snapshot.xModAmount * 2.0f;
        left[i] += 0.5f * g * nL;
        // A stereo value of 1 gives each side its own noise, and 0 sends the left noise to both
        // sides.
        right[i] += 0.5f * (g * nR * stereo + g * nL * (1.0f - stereo));
        // e·amount·4 is the exponent for fastPow2Coarse. At full envelope an amount of 1 asks for
        // about four octaves above baseCutoff before the 20 Hz–20 kHz clamp.
        cutoff[i] = std::clamp (fastPow2Coarse (e * snapshot.filterEnvAmount * 4.0f) * baseCutoff, minimumCutoff, maximumCutoff);
    }
}

float SoundVoice::nextSampleValue (float frequency, float phaseModulation) noexcept
{
    if (! samplePlaying || sampleData == nullptr || sampleLength <= 0)
        return 0.0f;

    // Step in source samples: (4·pm + 1) floored at 0, times frequency/referenceFrequency, times
    // the rate ratio. For example, pm 0 at the reference frequency with a 48 kHz source in a 96
    // kHz voice gives 0.5.
    const double speed = static_cast<double> (std::max (4.0f * phaseModulation + 1.0f, 0.0f) * frequency / referenceFrequency)
                       * (sampleSourceRate / voiceRate);
    const double position = samplePosition;
    const int index = static_cast<int> (position);

    // Outside the data, forward playback ends. A zero speed leaves samplePlaying set but outputs
    // silence.
    if (index < 0 || index >= sampleLength)
    {
        if (speed > 0.0)
            samplePlaying = false;

        return 0.0f;
    }

    const float a = sampleData[index];
    // The last sample interpolates toward 0.
    const float b = index + 1 < sampleLength ? sampleData[index + 1] : 0.0f;
    samplePosition = position + speed;

    if (samplePosition >= static_cast<double> (sampleLength) || samplePosition < 0.0)
        samplePlaying = false;

    // Linear interpolation uses the position read before this sample's advance.
    return a + (b - a) * static_cast<float> (position - index);
}

float SoundVoice::nextClusterValue (float frequency, float phaseModulation) noexcept
{
    const float base = frequency / referenceFrequency;
    float sum = 0.0f;

    for (size_t j = 0; j < clusterOscillators.size(); ++j)
    {
        auto& oscillator = clusterOscillators[j];
        // Each partial's frequency is rescaled every sample, so the pitch envelope moves the whole
        // cluster together.
        oscillator.setFrequency (base * clusterRatios[j]);
        sum += oscillator.advance (phaseModulation);
    }

    // Dividing by clusterSize keeps the summed partials at a single oscillator's scale.
    return sum / static_cast<float> (clusterSize);
}

void SoundVoice::renderOscillator (int numSamples, const SoundParams& snapshot) noexcept
{
    float* left = channel (leftSignal);
    float* right = channel (rightSignal);
    const float* frequency = channel (oscillatorHz);
    const float* phaseModulation = channel (leftNoise);
    const int waveform = snapshot.oscWaveform;

    for (int i = 0; i < numSamples; ++i)
    {
        float w;

        // Whatever the source, the amp envelope below advances exactly once per sample.
        if (waveform == sampleWaveform)
        {
            w = nextSampleValue (frequency[i], phaseModulation[i]);
        }
        else if (waveform == clusterWaveform)
        {
            w = nextClusterValue (frequency[i], phaseModulation[i]);
        }
        else
        {
            mainOscillator.setFrequency (frequency[i]);
            w = mainOscillator.advance (phaseModulation[i]);
        }

        const float e = ampEnvelope.step();
        // The oscillator goes to both sides at half level, as the noise does.
        const float level = e * oscMixGain * oscVelocityGain * w * 0.5f;
        left[i] += level;
        right[i] += level;
    }
}

void SoundVoice::renderClapper (int numSamples) noexcept
{
    float* left = channel (leftSignal);
    float* right = channel (rightSignal);
    const float sampleTime = 1.0f / clapperRate;

    // The loop stops once clapperStage reaches 0, leaving the rest of the block ungated.
    for (int i = 0; i < numSamples && clapperStage != 0; ++i)
    {
        float m;

        if (clapperStage == 1)
        {
            clapperProgress += sampleTime / clapperFirstInterval;
            m = 1.0f - clapperProgress;

            if (clapperProgress >= 1.0f)
            {
                // At the stage change the progress restarts, so m jumps back to near 1 and the
                // gain reopens for the second hit.
                clapperStage = 2;
                clapperProgress = 0.0f;
            }
        }
        else
        {
            clapperProgress += sampleTime / clapperSecondInterval;

            if (clapperProgress >= 1.0f)
            {
                clapperStage = 0;
                m = 0.0f;
            }
            else
            {
                m = 1.0f - clapperProgress;
            }
        }

        // The gain is 1 − (1 − m)·amount, so it falls from 1 toward 1 − amount as m falls. For
        // example, amount 0.5 at m 0.25 gives 0.625.
        const float gain = 1.0f - (1.0f - std::max (m, 0.0f)) * clapperAmount;
        left[i] *= gain;
        right[i] *= gain;
    }
}

void SoundVoice::renderFilter (int numSamples, bool cutoffIsConstant, const SoundParams& snapshot) noexcept
{
    float* left = channel (leftSignal);
    float* right = channel (rightSignal);
    const float* cutoff = channel (cutoffHz);
    const float resonance = snapshot.filterRes;
    const float type = snapshot.filterType;

    // A constant cutoff is read once, from the first sample.
    if (cutoffIsConstant)
        filter.setCutoff (cutoff[0], resonance);

    for (int i = 0; i < numSamples; ++i)
    {
        if (! cutoffIsConstant)
            filter.setCutoff (cutoff[i], resonance);

        // Two steps with the same input per audio sample, which is the doubled rate the filter's
        // cutoff formula assumes.
        filter.processSample (left[i], right[i]);
        filter.processSample (left[i], right[i]);
        left[i] = blendFilterOutputs (filter.left, type);
        right[i] = blendFilterOutputs (filter.right, type);
    }
}

void SoundVoice::renderMetal (int numSamples, const SoundParams& snapshot) noexcept
{
    float* left = channel (leftSignal);
    float* right = channel (rightSignal);
    // Both mixes are clamped to [0, 1] so the crossfades below never overshoot.
    const float combMix = std::clamp (snapshot.metalCombMix, 0.0f, 1.0f);
    const float dispersionMix = std::clamp (snapshot.metalDispMix, 0.0f, 1.0f);
    const auto& bankOutputs = resonator.getBankOutputs();

    for (int i = 0; i < numSamples; ++i)
    {
        // The resonator takes the mono average and runs every sample in either mode. Its bank
        // outputs are read after this call, so they belong to the current sample.
        const float wet = resonator.processSample ((left[i] + right[i]) * 0.5f);

        if (snapshot.metalCombBypass)
        {
            // The resonator has already mixed the dispersion by this amount;
            // mixing again here is how the sound is defined.
            left[i] += (wet - left[i]) * dispersionMix;
            right[i] += (wet - right[i]) * dispersionMix;
        }
        else
        {
            float bankLeft = 0.0f;
            float bankRight = 0.0f;

            // Each bank output is panned by its own left and right weights before the comb
            // crossfade.
            for (size_t b = 0; b < bankOutputs.size(); ++b)
            {
                bankLeft += bankOutputs[b] * bankPanLeft[b];
                bankRight += bankOutputs[b] * bankPanRight[b];
            }

            left[i] += (bankLeft - left[i]) * combMix;
            right[i] += (bankRight - right[i]) * combMix;
        }
    }
}

float SoundVoice::renderOutput (int numSamples, const SoundParams& snapshot) noexcept
{
    float* left = channel (leftSignal);
    float* right = channel (rightSignal);
    // The offset of 1 makes a distDrive of 0 feed the clipper at unity gain.
    const float drive = snapshot.distDrive + 1.0f;
    const float gainLeft = outputGain * panLeft;
    const float gainRight = outputGain * panRight;
    float peak = 0.0f;

    for (int i = 0; i < numSamples; ++i)
    {
        left[i] = gainLeft * equaliser.processLeft (softClip (drive * left[i]));
        right[i] = gainRight * equaliser.processRight (softClip (drive * right[i]));
        peak = std::max (peak, std::max (std::abs (left[i]), std::abs (right[i])));
    }

    return peak;
}

void SoundVoice::updateSilenceDetection (float blockPeak, int numSamples) noexcept
{
    // While either envelope runs, the voice counts as sounding and both counters restart.
    if (ampEnvelope.isRunning() || noiseEnvelope.isRunning())
    {
        sounding = true;
        quietSamples = 0;
        tailSamples = 0;
        return;
    }

    if (blockPeak >= silenceThreshold)
    {
        sounding = true;
        quietSamples = 0;
    }
    else
    {
        // A voice already marked silent does not accumulate quiet blocks.
        if (! sounding)
            return;

        quietSamples += numSamples;
    }

    // After the envelopes end, every block adds to the tail, loud or quiet.
    tailSamples += numSamples;

    // A ringing voice stops at once after 0.15 s of quiet, and after 8 s at most.
    if (quietSamples >= quietLimit || tailSamples >= tailLimit)
    {
        sounding = false;
        quietSamples = 0;
        tailSamples = 0;
    }
}

} // namespace referenceengine

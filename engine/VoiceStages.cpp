// The per-block rendering of a voice: which stages run is decided once per
// block from the envelope states at its start; everything else is per sample.
// Stateless per-sample maps run eight samples at a time over whole groups of
// eight (the work buffer has room for them); recursions run sample by sample.

#include "engine/SoundVoice.h"

#include <algorithm>
#include <cmath>

namespace
{
using simd::Float4;

// Cutoff frequencies in Hz are clamped to this range wherever they are computed, both in
// fillIdleCutoff and in renderNoiseEnvelope.
constexpr float minimumCutoff = 20.0f;
constexpr float maximumCutoff = 20000.0f;
// A block whose output peak falls below this level counts as quiet in updateSilenceDetection.
constexpr float silenceThreshold = 0.0001f;

// Stateless maps over the block take eight samples at a time.
using Lanes = simd::Float8;

// Rounds a non-negative count up to a multiple of eight: 13 gives 20 & ~7 = 16, 16 stays 16, and 0
// stays 0.
int roundedUpToEight (int n) noexcept
{
    return (n + 7) & ~7;
}

// Soft clipper: a rational tanh-like curve, hard-limited beyond +-4.
template <typename V>
THWOMPER_INLINE V softClip (V u) noexcept
{
    const V four = V::broadcast (4.0f);
    const V one = V::broadcast (1.0f);
    const V twentySeven = V::broadcast (27.0f);
    // Near 0 the slope is 27u / 27 = u, so small inputs pass almost unchanged. The curve reaches
    // exactly 1 at u = 3 and gives 172/171 at u = 4, which is where the select takes over.
    const V curve = u * (u * u + twentySeven) / (V::broadcast (9.0f) * u * u + twentySeven);
    return simd::select (u < simd::negate (four), simd::negate (one), simd::select (u > four, one, curve));
}
} // namespace

// Each call advances a 48-bit linear congruential state and takes its top 32 bits as the draw. A
// sample-and-hold then refreshes the held value once every holdPeriod calls, and a one-pole
// lowpass smooths the result.
float SoundVoice::NoiseStream::next (float lowpassCoefficient) noexcept
{
    // The generator advances every sample, held or not, so the sequence
    // depends only on the time since the hit.
    seed = (seed * 0x5deece66dull + 11) & 0xffffffffffffull;
    const auto draw = static_cast<std::uint32_t> (seed >> 16);
    holdCounter += 1.0f;

    if (holdCounter >= holdPeriod)
    {
        // Subtracting the period, rather than resetting the counter, keeps the fractional
        // remainder, so a non-integer holdPeriod averages out correctly over time.
        holdCounter -= holdPeriod;
        const float unit = static_cast<float> (draw) / 4294967296.0f;
        // A draw near 2^32 can round to 1.0f when converted to float. The min keeps unit below 1,
        // so held stays in [-1, 1); a draw of 0 gives -1.
        held = 2.0f * std::min (unit, 0.99999988f) - 1.0f;
    }

    // With a coefficient of 1 the held value passes through unchanged, while a coefficient of 0
    // freezes filtered at its last value.
    filtered += (held - filtered) * lowpassCoefficient;
    return filtered;
}

// Renders numSamples into the work channels and then adds them into the first two channels of
// destination at startSample. Because it adds rather than overwrites, several voices can sum into
// one buffer.
void SoundVoice::generate (juce::AudioBuffer<float>& destination, int startSample, int numSamples, const SoundParams& snapshot)
{
    // A negative count does nothing at all, not even silence detection.
    if (numSamples < 0)
        return;

    if (numSamples == 0)
    {
        // Nothing to render, but an empty block still takes part in silence detection.
        updateSilenceDetection (0.0f, 0);
        return;
    }

    // The work buffer only grows and never shrinks. When it grows, old content is dropped and the
    // extra space is cleared.
    if (work.getNumSamples() < roundedUpToEight (numSamples))
        work.setSize (numWorkChannels, roundedUpToEight (numSamples), false, true);

    // The sources add into the signal channels; every other channel is
    // written before it is read.
    for (int c : { leftSignal, rightSignal })
        juce::FloatVectorOperations::clear (channel (c), numSamples);

    // These states are sampled before any rendering and decide every stage choice for the block,
    // even if an envelope reaches idle partway through it.
    const bool ampRunning = ampEnvelope.isRunning();
    const bool noiseRunning = noiseEnvelope.isRunning();
    bool cutoffIsConstant = true;

    if (ampRunning || noiseRunning)
    {
        // The pitch envelope only drives the oscillator, so it is stepped only when the amp
        // envelope runs.
        const bool pitchRunning = ampRunning && pitchEnvelope.isRunning();
        renderRecursions (numSamples, ampRunning, noiseRunning, pitchRunning);

        // This must run before renderOscillator, which reads the oscillatorHz channel.
        // renderNoiseEnvelope must also come first, because it writes the phase modulation into
        // leftNoise.
        if (ampRunning)
            renderPitch (numSamples, snapshot, pitchRunning);

        if (noiseRunning)
        {
            renderNoiseEnvelope (numSamples, snapshot);

            if (ampRunning)
                renderOscillator (numSamples, snapshot);

            // With a zero envelope amount, renderNoiseEnvelope writes the same clamped cutoff into
            // every sample. That lets renderFilter treat the cutoff as a single value.
            cutoffIsConstant = snapshot.filterEnvAmount == 0.0f;
        }
        else
        {
            // No noise, so no phase modulation.
            juce::FloatVectorOperations::clear (channel (leftNoise), roundedUpToEight (numSamples));
            fillIdleCutoff (numSamples);
            renderOscillator (numSamples, snapshot);
        }

        // The clapper runs after all sources, so its gain shapes the sum of noise and oscillator.
        renderClapper (numSamples);
    }
    else
    {
        // With no sources running, the signal channels stay cleared, but the filter and the later
        // stages still run so their tails can ring out.
        fillIdleCutoff (numSamples);
    }

    float peak;

    // When the metal stage is active, the filter only filters, and renderOutput later applies
    // clipping, EQ, gain and peak measurement. Otherwise the filter applies the output stage
    // inline and returns the peak.
    if (! (snapshot.metalDispBypass && snapshot.metalCombBypass))
    {
        renderFilter (numSamples, cutoffIsConstant, snapshot, false, ! (ampRunning || noiseRunning));
        renderMetal (numSamples, snapshot);
        peak = renderOutput (numSamples, snapshot);
    }
    else
    {
        peak = renderFilter (numSamples, cutoffIsConstant, snapshot, true, false);
    }

    // The peak is measured after output gain and pan, whichever path produced it.
    updateSilenceDetection (peak, numSamples);

    for (int c = 0; c < std::min (2, destination.getNumChannels()); ++c)
        juce::FloatVectorOperations::add (destination.getWritePointer (c, startSample), work.getReadPointer (c), numSamples);
}

void SoundVoice::fillIdleCutoff (int numSamples) noexcept
{
    // The value the noise-envelope stage gives at zero envelope, so the cutoff
    // does not jump when the noise envelope ends.
    const float cutoff = std::clamp (baseCutoff * fastPow2CoarseOfZero, minimumCutoff, maximumCutoff);
    // Only numSamples values are filled. On this path cutoffIsConstant stays true, so renderFilter
    // reads cutoff[0] alone.
    juce::FloatVectorOperations::fill (channel (cutoffHz), cutoff, numSamples);
}

// All three steppers snapshot their envelope here. Only the ones that are advanced are finished,
// so an envelope that is not running keeps its state, and its level channel is never written or
// read later in the block.
THWOMPER_DISPATCHED
void SoundVoice::renderRecursions (int numSamples, bool ampRunning, bool noiseRunning, bool pitchRunning) noexcept
{
    VoiceEnvelope::Stepper amp (ampEnvelope, channel (ampLevel));
    VoiceEnvelope::Stepper noise (noiseEnvelope, channel (noiseLevel));
    VoiceEnvelope::Stepper pitch (pitchEnvelope, channel (pitchLevel));
    const auto stepEnvelopes = [&] (int i)
    {
        if (ampRunning)
            amp.advance (i);

        if (pitchRunning)
            pitch.advance (i);
    };

    if (noiseRunning)
    {
        float* left = channel (leftNoise);
        float* right = channel (rightNoise);

        // Copies, so that the stores to the channels cannot alias the streams' state.
        NoiseStream l = noiseLeft, r = noiseRight;
        const float coefficient = noiseCoefficient;

        // The two noise streams and the envelopes are stepped in one loop so that their recursions
        // overlap.
        for (int i = 0; i < numSamples; ++i)
        {
            left[i] = l.next (coefficient);
            right[i] = r.next (coefficient);
            noise.advance (i);
            stepEnvelopes (i);
        }

        // The stream copies are written back after the loop so the next block continues the
        // sequence.
        noiseLeft = l;
        noiseRight = r;
        noise.finish (numSamples);
    }
    else
    {
        for (int i = 0; i < numSamples; ++i)
            stepEnvelopes (i);
    }

    // finish writes the level and stage back and applies the curve, which may write past
    // numSamples up to the next multiple of eight.
    if (ampRunning)
        amp.finish (numSamples);

    if (pitchRunning)
        pitch.finish (numSamples);
}

THWOMPER_DISPATCHED
void SoundVoice::renderPitch (int numSamples, const SoundParams& snapshot, bool pitchRunning) noexcept
{
    float* frequency = channel (oscillatorHz);
    // Converts a note number to Hz as 440 * 2^((note - 69) / 12); for example, a note of 69 gives
    // 440 Hz and a note of 81 gives 880 Hz. The envelope level adds pitchEnvDepth semitones per
    // unit. The lambda is generic, so the same formula serves both Float4 and Float8.
    const auto pitchAt = [this, &snapshot] (auto e)
    {
        using V = decltype (e);
        return V::broadcast (440.0f)
             * fastPow2 ((V::broadcast (pitchOffset) + V::broadcast (snapshot.oscPitch) + e * V::broadcast (pitchEnvDepth)
                          - V::broadcast (69.0f))
                         / V::broadcast (12.0f));
    };

    // An idle envelope stays idle and gives 0 throughout: one pitch for the block.
    if (! pitchRunning)
    {
        // The fill covers the count rounded up to eight because the oscillator reads its inputs in
        // whole groups of eight.
        juce::FloatVectorOperations::fill (frequency, pitchAt (Float4::zero()).lane0(), roundedUpToEight (numSamples));
        return;
    }

    const float* e = channel (pitchLevel);

    for (int i = 0; i < numSamples; i += 8)
        pitchAt (Lanes::load (e + i)).store (frequency + i);
}

THWOMPER_DISPATCHED
void SoundVoice::renderNoiseEnvelope (int numSamples, const SoundParams& snapshot) noexcept
{
    float* left = channel (leftSignal);
    float* right = channel (rightSignal);
    float* cutoff = channel (cutoffHz);
    float* noiseL = channel (leftNoise);
    const float* noiseR = channel (rightNoise);
    const float* e = channel (noiseLevel);

    const Lanes velocityGain = Lanes::broadcast (noiseVelocityGain);
    const Lanes mixGain = Lanes::broadcast (noiseMixGain);
    const Lanes modulation = Lanes::broadcast (snapshot.xModAmount);
    const Lanes stereo = Lanes::broadcast (snapshot.noiseStereo);
    const Lanes mono = Lanes::broadcast (1.0f - snapshot.noiseStereo);
    const Lanes envAmount = Lanes::broadcast (snapshot.filterEnvAmount);
    const Lanes half = Lanes::broadcast (0.5f);
    const Lanes two = Lanes::broadcast (2.0f);
    const Lanes four = Lanes::broadcast (4.0f);
    const Lanes base = Lanes::broadcast (baseCutoff);
    const Lanes low = Lanes::broadcast (minimumCutoff), high = Lanes::broadcast (maximumCutoff);

    for (int i = 0; i < numSamples; i += 8)
    {
        const Lanes level = Lanes::load (e + i);
        const Lanes nL = Lanes::load (noiseL + i);
        const Lanes nR = Lanes::load (noiseR + i);
        // Noise is mixed in at half gain. noiseStereo blends the right channel between the left
        // noise and the right noise: at 0 both channels carry identical noise, and at 1 they carry
        // independent streams.
        const Lanes g = velocityGain * mixGain * level;

        // From here on the left noise channel carries the phase modulation,
        // which is deliberately not enveloped.
        (velocityGain * nL * modulation * two).store (noiseL + i);
        (Lanes::load (left + i) + half * g * nL).store (left + i);
        (Lanes::load (right + i) + half * (g * nR * stereo + g * nL * mono)).store (right + i);
        // nL was loaded before the store above overwrote leftNoise, so the sums use the raw noise.
        // The cutoff is base times about 2^(4 * level * amount); for example, a level and amount
        // of 1 with a base of 1000 Hz gives about 16000 Hz.
        simd::clamp (fastPow2Coarse (level * envAmount * four) * base, low, high).store (cutoff + i);
    }
}

void SoundVoice::renderSample (int numSamples) noexcept
{
    const float* frequency = channel (oscillatorHz);
    const float* phaseModulation = channel (leftNoise);
    float* out = channel (scratch);
    const double rateRatio = sampleSourceRate / voiceRate;

    for (int i = 0; i < numSamples; ++i)
    {
        // Every sample is written, with 0 whenever nothing is playing.
        out[i] = 0.0f;

        if (! samplePlaying || sampleData == nullptr || sampleLength <= 0)
            continue;

        const double speed = static_cast<double> (std::max (4.0f * phaseModulation[i] + 1.0f, 0.0f) * frequency[i] / referenceFrequency)
                           * rateRatio;
        const double position = samplePosition;
        const int index = static_cast<int> (position);

        if (index < 0 || index >= sampleLength)
        {
            // A position outside the data ends playback only when the speed is positive. At zero
            // speed the voice stays stalled and outputs silence.
            if (speed > 0.0)
                samplePlaying = false;

            continue;
        }

        const float a = sampleData[index];
        // The last sample interpolates toward 0.
        const float b = index + 1 < sampleLength ? sampleData[index + 1] : 0.0f;
        samplePosition = position + speed;

        // Crossing an end stops playback for later samples, but the current sample still uses the
        // position before the step.
        if (samplePosition >= static_cast<double> (sampleLength) || samplePosition < 0.0)
            samplePlaying = false;

        // For example, a position of 10.25 gives data[10] + 0.25 * (data[11] - data[10]).
        out[i] = a + (b - a) * static_cast<float> (position - index);
    }
}

THWOMPER_DISPATCHED
void SoundVoice::renderOscillator (int numSamples, const SoundParams& snapshot) noexcept
{
    const float* frequency = channel (oscillatorHz);
    const float* phaseModulation = channel (leftNoise);
    float* wave = channel (scratch);

    // All three sources write their wave into scratch. The main oscillator also uses scratch + 1
    // for its phase increments, which renderFilter later overwrites.
    if (snapshot.oscWaveform == sampleWaveform)
        renderSample (numSamples);
    else if (snapshot.oscWaveform == clusterWaveform)
        cluster.render (frequency, phaseModulation, wave, numSamples);
    else
        mainOscillator.render (frequency, phaseModulation, wave, channel (scratch + 1), numSamples);

    const float* e = channel (ampLevel);

    float* left = channel (leftSignal);
    float* right = channel (rightSignal);
    const Lanes mixGain = Lanes::broadcast (oscMixGain);
    const Lanes velocityGain = Lanes::broadcast (oscVelocityGain);
    const Lanes half = Lanes::broadcast (0.5f);

    for (int i = 0; i < numSamples; i += 8)
    {
        // The oscillator is mono: both channels get the same amount, at half gain, shaped by the
        // amp envelope.
        const Lanes level = Lanes::load (e + i) * mixGain * velocityGain * Lanes::load (wave + i) * half;
        (Lanes::load (left + i) + level).store (left + i);
        (Lanes::load (right + i) + level).store (right + i);
    }
}

THWOMPER_DISPATCHED
void SoundVoice::renderClapper (int numSamples) noexcept
{
    float* left = channel (leftSignal);
    float* right = channel (rightSignal);
    const float sampleTime = 1.0f / clapperRate;
    const float firstStep = sampleTime / clapperFirstInterval;
    const float secondStep = sampleTime / clapperSecondInterval;
    const float amount = clapperAmount;
    int stage = clapperStage;
    float progress = clapperProgress;

    // The loop exits as soon as the stage reaches 0, leaving the remaining samples untouched,
    // which is unity gain. If the stage is 0 from the start, nothing is processed at all.
    for (int i = 0; i < numSamples && stage != 0; ++i)
    {
        float m;

        if (stage == 1)
        {
            progress += firstStep;
            // m is taken before the stage changes, so the last sample of the first ramp can fall
            // to m ≤ 0. The max below clamps it to 0.
            m = 1.0f - progress;

            if (progress >= 1.0f)
            {
                stage = 2;
                progress = 0.0f;
            }
        }
        else
        {
            progress += secondStep;

            if (progress >= 1.0f)
            {
                stage = 0;
                m = 0.0f;
            }
            else
            {
                m = 1.0f - progress;
            }
        }

        // m = 1 gives unity gain and m = 0 gives 1 - amount. For example, an amount of 0.5 at m =
        // 0.5 gives a gain of 0.75, so each ramp dips the level and the next ramp restarts near
        // full.
        const float gain = 1.0f - (1.0f - std::max (m, 0.0f)) * amount;
        left[i] *= gain;
        right[i] *= gain;
    }

    clapperStage = stage;
    clapperProgress = progress;
}

// Returns the output peak only when withOutput is set, and 0 otherwise. The per-sample
// coefficients written into scratch and scratch + 1 overwrite the oscillator's data, which has
// already been consumed.
THWOMPER_DISPATCHED
float SoundVoice::renderFilter (int numSamples, bool cutoffIsConstant, const SoundParams& snapshot, bool withOutput,
                                bool inputIsSilent) noexcept
{
    float* left = channel (leftSignal);
    float* right = channel (rightSignal);
    const float* cutoff = channel (cutoffHz);
    const float* frequencies = nullptr;
    const float* dampings = nullptr;

    if (cutoffIsConstant)
    {
        // Null frequency and damping pointers tell processInto to use this single coefficient set
        // for the whole block.
        filter.setCutoff (cutoff[0], snapshot.filterRes);
    }
    else
    {
        filter.computeCoefficients (cutoff, snapshot.filterRes, channel (scratch), channel (scratch + 1), numSamples);
        frequencies = channel (scratch);
        dampings = channel (scratch + 1);
    }

    // Once the sources have ended, a filter that has come to rest gives the
    // same output every sample.
    float restLeft, restRight;

    // This shortcut is taken only on the metal path, with silent sources, a constant cutoff and a
    // filter that reports its resting output.
    if (! withOutput && inputIsSilent && cutoffIsConstant && filter.restsWithSilenceIn (snapshot.filterType, restLeft, restRight))
    {
        juce::FloatVectorOperations::fill (left, restLeft, numSamples);
        juce::FloatVectorOperations::fill (right, restRight, numSamples);
        return 0.0f;
    }

    if (! withOutput)
    {
        // The metal stage rings on after its input ends; the filter feeding it must come to rest.
        filter.processInto<true> (left, right, numSamples, snapshot.filterType, frequencies, dampings, [=] (int i, Float4 out)
        {
            simd::storeLowLanes (out, left + i, right + i);
        });

        return 0.0f;
    }

    // Without the metal stage the output stage follows the filter sample by
    // sample, so that its work hides in the filter's recursion.
    const Float4 drive = Float4::broadcast (snapshot.distDrive + 1.0f);
    // Lanes 0 and 1 carry left and right. The zero gain on lanes 2 and 3 keeps those lanes out of
    // the peak.
    const Float4 gain = Float4::fromLanes (outputGain * panLeft, outputGain * panRight, 0.0f, 0.0f);
    // The equaliser state stepped in the callback reaches the equaliser only through finish below.
    auto eq = equaliser.start();
    Float4 peak = Float4::zero();

    filter.processInto (left, right, numSamples, snapshot.filterType, frequencies, dampings, [&] (int i, Float4 out)
    {
        const Float4 y = gain * eq.step (softClip (drive * out));
        simd::storeLowLanes (y, left + i, right + i);
        // The filter calls this callback only for the block's samples, so the peak needs no lane
        // mask, unlike in renderOutput.
        peak = simd::max (peak, simd::abs (y));
    });

    equaliser.finish (eq);
    return simd::highestLane (peak);
}

// Sums left and right at half level into scratch, then runs the resonator chunk by chunk. Each
// chunk is mixed right after it is processed, since mixMetal reads that chunk's bank outputs from
// their start.
void SoundVoice::renderMetal (int numSamples, const SoundParams& snapshot) noexcept
{
    const float* left = channel (leftSignal);
    const float* right = channel (rightSignal);
    float* wet = channel (scratch);
    const Lanes half = Lanes::broadcast (0.5f);

    for (int i = 0; i < numSamples; i += 8)
        ((Lanes::load (left + i) + Lanes::load (right + i)) * half).store (wet + i);

    for (int first = 0; first < numSamples; first += MetalResonator::maxBlockSize)
    {
        const int count = std::min (MetalResonator::maxBlockSize, numSamples - first);
        resonator.process (wet + first, count);
        mixMetal (first, count, snapshot);
    }
}

THWOMPER_DISPATCHED
void SoundVoice::mixMetal (int first, int numSamples, const SoundParams& snapshot) noexcept
{
    float* left = channel (leftSignal) + first;
    float* right = channel (rightSignal) + first;

    // Each crossfade is l + (w - l) * mix: a mix of 0 keeps the dry signal, 1 gives all wet, and
    // 0.5 gives the average. Both channels receive the same mono wet signal.
    if (snapshot.metalCombBypass)
    {
        // The resonator has already mixed the dispersion by this amount;
        // mixing again here is how the sound is defined.
        const float* wet = channel (scratch) + first;
        const Lanes mix = Lanes::broadcast (std::clamp (snapshot.metalDispMix, 0.0f, 1.0f));

        for (int i = 0; i < numSamples; i += 8)
        {
            const Lanes w = Lanes::load (wet + i), l = Lanes::load (left + i), r = Lanes::load (right + i);
            (l + (w - l) * mix).store (left + i);
            (r + (w - r) * mix).store (right + i);
        }

        return;
    }

    const Lanes mix = Lanes::broadcast (std::clamp (snapshot.metalCombMix, 0.0f, 1.0f));
    // bankPanLeft.size() sets the bank count and must not exceed the three pointers gathered here;
    // bankPanRight is indexed the same way.
    const float* banks[] = { resonator.getBankOutputBlock (0), resonator.getBankOutputBlock (1), resonator.getBankOutputBlock (2) };

    for (int i = 0; i < numSamples; i += 8)
    {
        Lanes bankLeft = Lanes::zero(), bankRight = Lanes::zero();

        for (size_t b = 0; b < bankPanLeft.size(); ++b)
        {
            const Lanes output = Lanes::load (banks[b] + i);
            bankLeft = bankLeft + output * Lanes::broadcast (bankPanLeft[b]);
            bankRight = bankRight + output * Lanes::broadcast (bankPanRight[b]);
        }

        const Lanes l = Lanes::load (left + i), r = Lanes::load (right + i);
        (l + (bankLeft - l) * mix).store (left + i);
        (r + (bankRight - r) * mix).store (right + i);
    }
}

THWOMPER_DISPATCHED
float SoundVoice::renderOutput (int numSamples, const SoundParams& snapshot) noexcept
{
    // Clips both channels, equalises the whole block, then applies gain and pan and measures the
    // peak of the gained signal.
    float* left = channel (leftSignal);
    float* right = channel (rightSignal);
    const Lanes drive = Lanes::broadcast (snapshot.distDrive + 1.0f);

    for (int i = 0; i < numSamples; i += 8)
    {
        softClip (drive * Lanes::load (left + i)).store (left + i);
        softClip (drive * Lanes::load (right + i)).store (right + i);
    }

    equaliser.process (left, right, numSamples);

    const Lanes gainLeft = Lanes::broadcast (outputGain * panLeft);
    const Lanes gainRight = Lanes::broadcast (outputGain * panRight);
    Lanes peak = Lanes::zero();

    for (int i = 0; i < numSamples; i += 8)
    {
        const Lanes l = gainLeft * Lanes::load (left + i);
        const Lanes r = gainRight * Lanes::load (right + i);
        l.store (left + i);
        r.store (right + i);

        // Lanes past the block hold no samples.
        const auto inBlock = simd::lanesBelow8 (i, numSamples);
        peak = simd::max (peak, simd::select (inBlock, simd::max (simd::abs (l), simd::abs (r)), Lanes::zero()));
    }

    return simd::highestLane (peak);
}

// While either envelope runs, the voice is sounding and both counters are reset. After that,
// tailSamples counts every sample and quietSamples counts samples since the last loud block. An
// empty block adds nothing to either.
void SoundVoice::updateSilenceDetection (float blockPeak, int numSamples) noexcept
{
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
        // Once sounding is false, quiet blocks return here with both counters at zero, until a
        // loud block or a new hit.
        if (! sounding)
            return;

        quietSamples += numSamples;
    }

    tailSamples += numSamples;

    // A ringing voice stops at once after 0.15 s of quiet, and after 8 s at most.
    if (quietSamples >= quietLimit || tailSamples >= tailLimit)
    {
        // Clearing the counters means a later loud block starts both limits afresh.
        sounding = false;
        quietSamples = 0;
        tailSamples = 0;
    }
}

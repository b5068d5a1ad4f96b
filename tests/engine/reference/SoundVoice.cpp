/*
 * Implements the voice's setup and note handling. prepare hands the rate to every envelope,
 * filter, oscillator and the resonator, sizes the work buffer and resets. setParams stores
 * per-sound gains and coefficients, and noteOn restarts the state and derives velocity-dependent
 * values through updateFromParams. Those velocity and note values are recomputed by setParams only
 * while the voice is active, so an idle voice picks them up at its next hit. reset and noteOn
 * share resetVoiceState, which clears the noise, oscillator phases, filters and resonator.
 */
#include "tests/engine/reference/SoundVoice.h"

#include <algorithm>
#include <cmath>

namespace referenceengine
{
namespace
{
constexpr float quarterPi = juce::MathConstants<float>::pi / 4.0f;

// Fixed seeds, so every hit of a sound starts the same noise.
constexpr juce::int64 leftNoiseSeed = 12345;
constexpr juce::int64 rightNoiseSeed = 67890;

constexpr float ampAttackSeconds = 0.001f;
constexpr float clapperOffStrength = 0.01f;
} // namespace

SoundVoice::SoundVoice()
{
    for (auto& oscillator : clusterOscillators)
        oscillator.waveform = VoiceOscillator::square;
}

void SoundVoice::prepare (double newSampleRate)
{
    sampleRate = newSampleRate;
    voiceRate = newSampleRate;
    noiseRate = newSampleRate;
    clapperRate = static_cast<float> (newSampleRate);

    for (auto* envelope : { &ampEnvelope, &noiseEnvelope, &pitchEnvelope })
        envelope->sampleRate = newSampleRate;

    filter.prepare (newSampleRate);
    equaliser.prepare (newSampleRate);

    mainOscillator.sampleRate = newSampleRate;

    for (auto& oscillator : clusterOscillators)
        oscillator.sampleRate = newSampleRate;

    resonator.prepare (newSampleRate);

    // The buffer is resized only when its shape differs, so preparing again at the same size keeps
    // the existing allocation.
    if (work.getNumChannels() != numWorkChannels || work.getNumSamples() != maxPreparedBlockSize)
        work.setSize (numWorkChannels, maxPreparedBlockSize);

    // Sample counts rounded to nearest: at 44100 Hz, 0.15 s is 6615 and 8 s is 352800.
    quietLimit = static_cast<int> (std::lround (0.15 * newSampleRate));
    tailLimit = static_cast<int> (std::lround (8.0 * newSampleRate));

    reset();
}

void SoundVoice::setParams (const SoundParams& snapshot, const MetalResonator::Parameters& metal)
{
    const float mix = snapshot.sourceMix;

    // Full level at the centre: mix 0.25 gives noise 0.5 with osc 1, 0.75 gives noise 1 with osc
    // 0.5, and 0.5 gives both 1.
    if (mix < 0.5f)
    {
        noiseMixGain = 2.0f * mix;
        oscMixGain = 1.0f;
    }
    else
    {
        noiseMixGain = 1.0f;
        oscMixGain = 2.0f * (1.0f - mix);
    }

    mainOscillator.waveform = snapshot.oscWaveform;

    // Period in samples is the rate over the cutoff, so 1000 Hz at 48000 Hz gives 48; the cutoff
    // is floored at 20 Hz and the period at 1.
    const float holdPeriod = std::max (static_cast<float> (sampleRate / std::max (snapshot.noiseFilterCutoff, 20.0f)), 1.0f);
    noiseLeft.holdPeriod = holdPeriod;
    noiseRight.holdPeriod = holdPeriod;
    setNoiseCoefficient (snapshot.noiseFilterCutoff);

    equaliser.setCoefficients (snapshot.eqFreq, snapshot.eqGain, snapshot.eqQ);
    filter.setCutoff (snapshot.filterCutoff, snapshot.filterRes);
    resonator.setParameters (metal);

    for (size_t bank = 0; bank < bankPanLeft.size(); ++bank)
    {
        // Constant-power pan: −1 gives left 1, right 0; 0 gives both about 0.707; 1 gives left 0,
        // right 1.
        const float angle = (std::clamp (snapshot.metalBankPan[bank], -1.0f, 1.0f) + 1.0f) * quarterPi;
        bankPanLeft[bank] = std::cos (angle);
        bankPanRight[bank] = std::sin (angle);
    }

    if (isActive())
        updateFromParams (snapshot);
}

void SoundVoice::updateFromParams (const SoundParams& s)
{
    const float v = velocity;

    // A positive velOsc softens quiet hits (velOsc 1 at velocity 0.25 gives 0.25); a negative one
    // softens loud hits instead. The gain never goes below 0.
    oscVelocityGain = std::max (0.0f, 1.0f - (s.velOsc >= 0.0f ? s.velOsc * (1.0f - v) : std::abs (s.velOsc) * v));
    noiseVelocityGain = std::max (0.0f, s.velNoise >= 0.0f ? 1.0f - (1.0f - v) * s.velNoise
                                                           : 1.0f - std::abs (s.velNoise) * v);

    // Velocity 0.5 leaves the cutoff unchanged. With velCut 1, velocity 1 doubles it and velocity
    // 0 would give 0, which is why the scale is floored at 0.1.
    const float cutoffScale = std::max (0.1f, (v - 0.5f) * s.velCut * 2.0f + 1.0f);
    baseCutoff = std::clamp (cutoffScale * s.filterCutoff, 20.0f, 20000.0f);

    // At velocity 1 the full pitchEnvAmount applies, whatever velPitch is.
    pitchEnvDepth = ((v - 1.0f) * s.velPitch + 1.0f) * s.pitchEnvAmount;
    outputGain = (1.0f - (1.0f - v) * s.velVol) * s.masterVol;

    const float angle = (s.pan + 1.0f) * quarterPi;
    panLeft = std::cos (angle);
    panRight = std::sin (angle);

    // Note 36 gives no offset; each note above or below it moves the offset by pitchFollow.
    pitchOffset = static_cast<float> (note - 36) * s.pitchFollow;

    filter.setCutoff (baseCutoff, s.filterRes);
    setNoiseCoefficient (s.noiseFilterCutoff);
    equaliser.setCoefficients (s.eqFreq, s.eqGain, s.eqQ);
    setEnvelopeRates (s);
}

void SoundVoice::setEnvelopeRates (const SoundParams& s) noexcept
{
    // Maps velocity 0..1 to −1..1, so velocity 0.5 leaves the attack and decay times unscaled.
    const float u = 2.0f * velocity - 1.0f;
    const float decayScale = std::max (0.1f, u * s.velDecay + 1.0f);
    const float attackScale = std::max (0.1f, u * s.velAttack + 1.0f);

    ampEnvelope.curve = curveFromShape (s.oscShape);
    ampEnvelope.setTimes (ampAttackSeconds, decayScale * s.oscDecay);

    noiseEnvelope.curve = curveFromShape (s.noiseShape);
    noiseEnvelope.setTimes (attackScale * s.noiseAttack, decayScale * s.noiseDecay);

    pitchEnvelope.curve = curveFromShape (s.pitchEnvShape);
    pitchEnvelope.setTimes (attackScale * s.pitchEnvAttack, decayScale * s.pitchEnvDecay);
}

void SoundVoice::setNoiseCoefficient (float cutoffHz) noexcept
{
    // One-pole coefficient 1 − exp(−2πf/rate): 1000 Hz at 48000 Hz gives about 0.123.
    noiseCoefficient = 1.0f - std::exp (-juce::MathConstants<float>::twoPi * cutoffHz / static_cast<float> (noiseRate));
}

void SoundVoice::noteOn (int noteNumber, float noteVelocity, const SoundParams& snapshot)
{
    // Hits at or below the minimum are ignored and leave any sounding note untouched.
    if (noteVelocity <= minimumVelocity)
        return;

    velocity = noteVelocity;
    note = noteNumber;
    // Reseeding on every hit makes each hit of a sound start the same noise.
    noiseLeft.generator.setSeed (leftNoiseSeed);
    noiseRight.generator.setSeed (rightNoiseSeed);

    resetVoiceState();
    samplePlaying = true;

    for (auto* envelope : { &ampEnvelope, &noiseEnvelope, &pitchEnvelope })
        envelope->start();

    // A weak stutter turns the clapper off entirely rather than running it at a near-zero amount.
    if (snapshot.stutterStrength <= clapperOffStrength)
    {
        clapperAmount = 0.0f;
        clapperStage = 0;
    }
    else
    {
        clapperProgress = 0.0f;
        clapperAmount = snapshot.stutterStrength;
        // stutterLength 0 gives 0.002 and 1 gives 0.02; the second interval is always twice the
        // first.
        clapperFirstInterval = snapshot.stutterLength * 0.018f + 0.002f;
        clapperSecondInterval = 2.0f * clapperFirstInterval;
        clapperStage = 1;
    }

    updateFromParams (snapshot);
}

void SoundVoice::reset()
{
    resetVoiceState();
    samplePlaying = false;

    for (auto* envelope : { &ampEnvelope, &noiseEnvelope, &pitchEnvelope })
        envelope->stop();

    clapperStage = 0;
    clapperProgress = 0.0f;
    clapperAmount = 0.0f;
}

void SoundVoice::resetVoiceState() noexcept
{
    noiseLeft.clear();
    noiseRight.clear();

    mainOscillator.phase = 0.0;

    for (auto& oscillator : clusterOscillators)
        oscillator.phase = 0.0;

    samplePosition = 0.0;
    resonator.reset();
    filter.clearState();
    filter.coefficientsValid = false;
    equaliser.clearState();
    sounding = false;
    quietSamples = 0;
    tailSamples = 0;
}

bool SoundVoice::isActive() const noexcept
{
    // Only the amp and noise envelopes, or a still-sounding output, keep the voice active; the
    // pitch envelope alone does not.
    return ampEnvelope.isRunning() || noiseEnvelope.isRunning() || sounding;
}

void SoundVoice::useSample (const float* data, int length, double sourceSampleRate) noexcept
{
    sampleData = data;
    // A null pointer forces the length to 0, so a non-zero length is never paired with no data.
    sampleLength = data != nullptr ? length : 0;
    sampleSourceRate = sourceSampleRate;
}

void SoundVoice::NoiseStream::clear() noexcept
{
    holdCounter = 0.0f;
    held = 0.0f;
    filtered = 0.0f;
}

} // namespace referenceengine

/*
 * Implements the metal stage. Parameters are copied from a sound snapshot, clamped, and compared
 * with the current set, so coefficient work is done only for fields that changed. prepare sizes
 * every delay line from the sample rate and then resets; reset recomputes every derived value
 * through updateCoefficients with force set, and setParameters recomputes only the changed ones.
 * Per sample, processSample runs the dispersion loop unless it is bypassed, then the twelve comb
 * lines grouped into three banks, the bank high-passes, the frequency shifter and the level
 * scaling, and it stores each bank's output for getBankOutputs.
 */
#include "tests/engine/reference/MetalResonator.h"

#include <juce_core/juce_core.h>

#include <algorithm>
#include <cmath>

namespace referenceengine
{
namespace
{
template <size_t N>
void clampEach (std::array<float, N>& values, float low, float high) noexcept
{
    for (auto& v : values)
        v = std::clamp (v, low, high);
}

constexpr float twoPi = juce::MathConstants<float>::twoPi;
} // namespace

//==============================================================================
MetalResonator::Parameters MetalResonator::Parameters::fromSnapshot (const SoundParams& s) noexcept
{
    // No range checking happens here; setParameters sanitises the set before anything uses it.
    Parameters p;
    p.cymbalStrike = s.cymbalStrike;
    p.cymbalDecay = s.cymbalDecay;
    p.cymbalSize = s.cymbalSize;
    p.cymbalBrightness = s.cymbalBrightness;
    p.cymbalWash = s.cymbalWash;
    p.metalDispDelay = s.metalDispDelay;
    p.metalDispFeedback = s.metalDispFeedback;
    p.metalAllpass = s.metalAllpass;
    p.metalDrive = s.metalDrive;
    p.metalDispBypass = s.metalDispBypass;
    p.metalDispMix = s.metalDispMix;
    p.metalVibratoDepth = s.metalVibratoDepth;
    p.metalVibratoSpeed = s.metalVibratoSpeed;
    p.metalVibratoSmoothing = s.metalVibratoSmoothing;
    p.metalAllpassDelay = s.metalAllpassDelay;
    p.metalAllpass1 = s.metalAllpass1;
    p.metalAllpass2 = s.metalAllpass2;
    p.metalPhaseDistortion = s.metalPhaseDistortion;
    p.metalFeedbackDb = s.metalFeedbackDb;
    p.metalCombBypass = s.metalCombBypass;
    p.metalCombMix = s.metalCombMix;
    p.metalCombLevel = s.metalCombLevel;
    p.metalCombFrequency = s.metalCombFrequency;
    p.metalCombFeedbackTrim = s.metalCombFeedbackTrim;
    p.metalBankShift = s.metalBankShift;
    p.metalBankHighpassCutoff = s.metalBankHighpassCutoff;
    p.metalBankLevel = s.metalBankLevel;
    p.metalBankPan = s.metalBankPan;
    return p;
}

MetalResonator::Parameters MetalResonator::Parameters::sanitised() const noexcept
{
    Parameters p = *this;

    // Each listed field is first limited to 0..1; metalDispDelay is narrowed again below, so its
    // final range is 0..0.02 seconds.
    for (float* unitField : { &p.cymbalStrike, &p.cymbalDecay, &p.cymbalSize, &p.cymbalBrightness, &p.cymbalWash,
                              &p.metalDispDelay, &p.metalDispFeedback, &p.metalAllpass, &p.metalDrive,
                              &p.metalVibratoDepth, &p.metalDispMix, &p.metalCombMix, &p.metalPhaseDistortion,
                              &p.metalAllpassDelay })
        *unitField = std::clamp (*unitField, 0.0f, 1.0f);

    p.metalDispDelay = std::clamp (p.metalDispDelay, 0.0f, 0.02f);
    p.metalVibratoSpeed = std::clamp (p.metalVibratoSpeed, 0.1f, 50.0f);
    // The ceiling of −0.1 dB keeps the loop gain below 1, at about 0.989 at most.
    p.metalFeedbackDb = std::clamp (p.metalFeedbackDb, -60.0f, -0.1f);
    // The allpass coefficients stay inside ±0.98, short of the magnitude 1 at which a Schroeder
    // allpass stops decaying.
    p.metalAllpass1 = std::clamp (p.metalAllpass1, -0.98f, 0.98f);
    p.metalAllpass2 = std::clamp (p.metalAllpass2, -0.98f, 0.98f);
    clampEach (p.metalCombLevel, 0.0f, 1.0f);
    clampEach (p.metalCombFrequency, 10.0f, 18000.0f);
    clampEach (p.metalCombFeedbackTrim, 0.0f, 0.995f);
    clampEach (p.metalBankShift, -1200.0f, 1200.0f);
    clampEach (p.metalBankHighpassCutoff, 20.0f, 18000.0f);
    clampEach (p.metalBankLevel, 0.0f, 1.0f);
    clampEach (p.metalBankPan, -1.0f, 1.0f);
    return p;
}

bool MetalResonator::Parameters::operator== (const Parameters& o) const noexcept
{
    return cymbalStrike == o.cymbalStrike && cymbalDecay == o.cymbalDecay && cymbalSize == o.cymbalSize
        && cymbalBrightness == o.cymbalBrightness && cymbalWash == o.cymbalWash
        && metalDispDelay == o.metalDispDelay && metalDispFeedback == o.metalDispFeedback
        && metalAllpass == o.metalAllpass && metalDrive == o.metalDrive
        && metalDispBypass == o.metalDispBypass && metalDispMix == o.metalDispMix
        && metalVibratoDepth == o.metalVibratoDepth && metalVibratoSpeed == o.metalVibratoSpeed
        && metalVibratoSmoothing == o.metalVibratoSmoothing && metalAllpassDelay == o.metalAllpassDelay
        && metalAllpass1 == o.metalAllpass1 && metalAllpass2 == o.metalAllpass2
        && metalPhaseDistortion == o.metalPhaseDistortion && metalFeedbackDb == o.metalFeedbackDb
        && metalCombBypass == o.metalCombBypass && metalCombMix == o.metalCombMix
        && metalCombLevel == o.metalCombLevel && metalCombFrequency == o.metalCombFrequency
        && metalCombFeedbackTrim == o.metalCombFeedbackTrim && metalBankShift == o.metalBankShift
        && metalBankHighpassCutoff == o.metalBankHighpassCutoff && metalBankLevel == o.metalBankLevel
        && metalBankPan == o.metalBankPan;
}

//==============================================================================
void MetalResonator::prepare (double newSampleRate)
{
    sampleRate = static_cast<float> (newSampleRate);
    inverseRate = 1.0f / sampleRate;
    // One-pole high-pass pole for 90 Hz: at 48000 Hz this is exp(−2π·90/48000) ≈ 0.9883.
    dispersionHighpassCoefficient = std::exp (-twoPi * 90.0f / sampleRate);

    // Rounds up, so a fractional sample count still gets a whole slot.
    const auto samplesFor = [newSampleRate] (double seconds) { return static_cast<int> (std::ceil (seconds * newSampleRate)); };

    // The pre-delay holds the longest modulated delay; the allpass and warp
    // lines need one slot beyond their longest delay for the interpolation.
    preDelay.allocate (samplesFor (0.15));
    // At 44100 Hz this asks for 1764 + 2 = 1766 slots, which DelayBuffer rounds up to 2048; the
    // longest allpass delay, 0.035 s, is 1543.5 samples.
    allpassA.allocate (samplesFor (0.04) + 2);
    allpassB.allocate (samplesFor (0.04) + 2);
    warpLine.allocate (samplesFor (0.002) + 2);

    for (auto& comb : combs)
        comb.allocate (sampleRate);

    bankHighpasses = {};
    shifter.prepare (sampleRate);
    // reset recomputes every coefficient for the new rate, because the stored delays and filter
    // poles are in samples.
    reset();
}

void MetalResonator::restartDispersion() noexcept
{
    // Clears the dispersion loop (the line contents, its high-pass and the fed-back sample) and
    // also the DC blocker on the comb output. It puts the wander back on a segment from 0 to 0 but
    // leaves wanderState alone, so later targets continue the random sequence.
    preDelay.restart();
    warpLine.restart();
    allpassA.restart();
    allpassB.restart();
    dispersionHighpass = {};
    outputDcBlocker = {};
    lastOutput = 0.0f;
    wanderPhase = 0.0f;
    previousTarget = 0.0f;
    nextTarget = 0.0f;
}

void MetalResonator::reset() noexcept
{
    restartDispersion();

    for (auto& comb : combs)
        comb.restart();

    bankHighpasses = {};
    shifter.reset();
    // Passing current as the old set, with force true, recomputes every derived value from the
    // present parameters.
    updateCoefficients (current, true);
    initialised = true;
}

void MetalResonator::setParameters (Parameters newParameters) noexcept
{
    // Sanitising before the comparison means a set that clamps to the current one causes no work
    // at all.
    newParameters = newParameters.sanitised();

    // Before the first reset or setParameters, initialised is false, so even a set equal to the
    // defaults is applied.
    if (initialised && newParameters == current)
        return;

    const Parameters old = current;
    current = newParameters;

    // While bypassed, the dispersion lines are not processed and keep old contents, so toggling
    // restarts them rather than replaying those samples.
    if (current.metalDispBypass != old.metalDispBypass)
        restartDispersion();

    // On the first set, force computes every coefficient; after that, only fields that differ from
    // old are recomputed.
    updateCoefficients (old, ! initialised);
    initialised = true;
}

void MetalResonator::updateCoefficients (const Parameters& old, bool force) noexcept
{
    const auto& p = current;

    if (force || p.metalVibratoSpeed != old.metalVibratoSpeed || p.metalVibratoDepth != old.metalVibratoDepth)
    {
        // Cycles per sample: 2 Hz at 48000 Hz gives about 4.17e-5, so a new wander target is drawn
        // every 24000 samples.
        wanderRate = p.metalVibratoSpeed * inverseRate;
        wanderEnabled = p.metalVibratoDepth > 0.0f;
    }

    if (force || p.metalDispDelay != old.metalDispDelay)
        baseDelaySamples = p.metalDispDelay * sampleRate;

    if (force || p.metalAllpassDelay != old.metalAllpassDelay)
    {
        const float v = p.metalAllpassDelay;
        // Cubic mapping: v = 0.7 at 48000 Hz gives 0.343·0.035·48000 ≈ 576.2 samples, and line B
        // uses 0.618034 of that, ≈ 356.1. Delays under half a sample make processAllpass pass its
        // input through.
        allpassDelayA = v * v * v * 0.035f * sampleRate;
        allpassDelayB = allpassDelayA * 0.618034f;
    }

    if (force || p.metalPhaseDistortion != old.metalPhaseDistortion)
    {
        warpEnabled = p.metalPhaseDistortion > 0.0f;
        // Full distortion lets loud samples read up to 2 ms back: 96 samples at 48000 Hz, within
        // the warp line's allocation.
        warpMaxSamples = p.metalPhaseDistortion * 0.002f * sampleRate;
    }

    if (force || p.metalFeedbackDb != old.metalFeedbackDb)
        feedbackGain = std::pow (10.0f, p.metalFeedbackDb / 20.0f);

    for (size_t k = 0; k < combs.size(); ++k)
        if (force || p.metalCombFrequency[k] != old.metalCombFrequency[k])
            combs[k].setFrequency (p.metalCombFrequency[k]);

    for (size_t b = 0; b < static_cast<size_t> (numBanks); ++b)
    {
        if (force || p.metalBankHighpassCutoff[b] != old.metalBankHighpassCutoff[b])
            bankHighpassCoefficients[b] = std::exp (-twoPi * p.metalBankHighpassCutoff[b] * inverseRate);

        if (force || p.metalBankShift[b] != old.metalBankShift[b])
            shifter.setShift (static_cast<int> (b), p.metalBankShift[b]);

        // Runs on every update, not only on change, so the shifter's activity always follows the
        // current bank levels.
        shifter.setLevelEnabled (static_cast<int> (b), p.metalBankLevel[b] > bankOffLevel);
    }
}

//==============================================================================
float MetalResonator::nextWander() noexcept
{
    // Value noise: each whole cycle draws a new random target, and the phase within the cycle
    // eases from the previous target to the next one.
    wanderPhase += wanderRate;

    // A loop rather than a single test keeps the phase in [0, 1) even if the rate reaches a whole
    // cycle per sample.
    while (wanderPhase >= 1.0f)
    {
        wanderPhase -= 1.0f;
        previousTarget = nextTarget;
        wanderState = wanderState * 1664525u + 1013904223u;
        // The top 24 bits, 0..16777215, divided by 8388607.5 give 0..2, which the subtraction
        // shifts to −1..1.
        nextTarget = static_cast<float> (wanderState >> 8) / 8388607.5f - 1.0f;
    }

    const float p = wanderPhase;
    // Smoothstep 3p² − 2p³: the output equals the previous target at p = 0, the next target at p =
    // 1, and has zero slope at both ends.
    return previousTarget + (nextTarget - previousTarget) * (3.0f - 2.0f * p) * (p * p);
}

float MetalResonator::processDispersion (float x) noexcept
{
    const float wander = wanderEnabled ? nextWander() : 0.0f;

    // At depth 1 a wander of ±1 swings the delay between 0 and twice the base; read treats any
    // delay under one sample as one sample.
    float v = preDelay.read ((1.0f + wander * current.metalVibratoDepth) * baseDelaySamples);
    v = allpassA.processAllpass (v, allpassDelayA, current.metalAllpass1);
    v = allpassB.processAllpass (v, allpassDelayB, current.metalAllpass2);

    float y = dispersionHighpass.process (v, dispersionHighpassCoefficient);

    if (warpEnabled)
    {
        // The write comes first so that readAfterWrite(0) is this very sample. Louder samples read
        // further back, reaching warpMaxSamples at |y| ≥ 1.
        warpLine.write (y);
        y = warpLine.readAfterWrite (std::abs (std::clamp (y, -1.0f, 1.0f)) * warpMaxSamples);
    }

    // The clipped output becomes the next sample's feedback. The pre-delay is read above, before
    // this write, so it always lags by at least one sample.
    const float r = std::clamp (y, -1.0f, 1.0f);
    // The loop input is clipped to ±1, so with a feedback gain below 1 the recirculating signal
    // stays bounded.
    preDelay.write (std::clamp (x + feedbackGain * lastOutput, -1.0f, 1.0f));
    lastOutput = r;
    // Linear crossfade: mix 0 returns the dry x, and mix 1 returns the clipped wet r.
    return x + (r - x) * current.metalDispMix;
}

float MetalResonator::processCombs (float x) noexcept
{
    // Zero-initialised so that off banks hand 0 to the shifter.
    std::array<float, numBanks> bankSignals {};

    for (size_t b = 0; b < static_cast<size_t> (numBanks); ++b)
    {
        // Off banks skip their four lines entirely, so those combs hold their state instead of
        // decaying.
        if (current.metalBankLevel[b] <= bankOffLevel)
            continue;

        float sum = 0.0f;

        for (size_t line = b * combsPerBank; line < (b + 1) * combsPerBank; ++line)
            sum += combs[line].process (x, current.metalCombFeedbackTrim[line]);

        bankSignals[b] = bankHighpasses[b].process (sum, bankHighpassCoefficients[b]);
    }

    // Shifts active banks in place; the others keep their high-passed sums.
    shifter.process (bankSignals);

    float mix = 0.0f;

    for (size_t b = 0; b < static_cast<size_t> (numBanks); ++b)
    {
        if (current.metalBankLevel[b] > bankOffLevel)
        {
            bankOutputs[b] = current.metalBankLevel[b] * bankSignals[b];
            mix += bankOutputs[b];
        }
        else
        {
            bankOutputs[b] = 0.0f;
        }
    }

    // DC blocker y = x − x₋₁ + 0.995·y₋₁, applied to the mono mix only, not to the stored bank
    // outputs.
    const float y = outputDcBlocker.process (mix);
    return x + (y - x) * current.metalCombMix;
}

float MetalResonator::processSample (float x) noexcept
{
    // Dispersion feeds the combs, so with both sections enabled the combs excite on the dispersed
    // signal.
    if (! current.metalDispBypass)
        x = processDispersion (x);

    if (current.metalCombBypass)
        return x;

    return processCombs (x);
}

} // namespace referenceengine

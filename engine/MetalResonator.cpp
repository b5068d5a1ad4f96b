/*
 * Runs the metal resonator: samples pass through a dispersion loop and then through three banks of
 * combs, and either stage can be bypassed. setParameters sanitises a set, returns early when
 * nothing changed and recomputes only the coefficients of fields that differ. The dispersion loop
 * reads a wandering pre-delay, two allpass lines, a 90 Hz high-pass and an optional warp line, and
 * it feeds its clamped output back into the pre-delay. It takes vector runs where no sample reads
 * what the run writes, and single samples elsewhere. The banks' sums are high-passed,
 * frequency-shifted, levelled and mixed through a DC blocker.
 */
#include "engine/MetalResonator.h"

#include <juce_core/juce_core.h>

#include <algorithm>
#include <cmath>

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

    // Unit-range fields are clamped to [0, 1] first; metalDispDelay is narrowed again below.
    for (float* unitField : { &p.cymbalStrike, &p.cymbalDecay, &p.cymbalSize, &p.cymbalBrightness, &p.cymbalWash,
                              &p.metalDispDelay, &p.metalDispFeedback, &p.metalAllpass, &p.metalDrive,
                              &p.metalVibratoDepth, &p.metalDispMix, &p.metalCombMix, &p.metalPhaseDistortion,
                              &p.metalAllpassDelay })
        *unitField = std::clamp (*unitField, 0.0f, 1.0f);

    p.metalDispDelay = std::clamp (p.metalDispDelay, 0.0f, 0.02f);
    p.metalVibratoSpeed = std::clamp (p.metalVibratoSpeed, 0.1f, 50.0f);
    // Keeps the loop gain below one: -0.1 dB is a gain of about 0.989.
    p.metalFeedbackDb = std::clamp (p.metalFeedbackDb, -60.0f, -0.1f);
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

// Floats are compared exactly, so any change counts, however small, and the arrays compare element
// by element.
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
    // One-pole coefficient for 90 Hz, e.g. exp(-2π·90/48000) ≈ 0.988 at 48 kHz.
    dispersionHighpassCoefficient = std::exp (-twoPi * 90.0f / sampleRate);

    // Rounds up, e.g. 0.15 s at 48 kHz is 7200 samples, which allocate makes 8192.
    const auto samplesFor = [newSampleRate] (double seconds) { return static_cast<int> (std::ceil (seconds * newSampleRate)); };

    // The pre-delay holds the longest modulated delay; the allpass and warp
    // lines need one slot beyond their longest delay for the interpolation.
    preDelay.allocate (samplesFor (0.15));
    allpassA.allocate (samplesFor (0.04) + 2);
    allpassB.allocate (samplesFor (0.04) + 2);
    warpLine.allocate (samplesFor (0.002) + 2);

    for (auto& comb : combs)
        comb.allocate (sampleRate);

    // Room for vector maps that run on to a multiple of eight.
    for (auto& block : bankBlocks)
        block.assign (maxBlockSize + 7, 0.0f);

    // Holds one pre-delay length for each sample of a block, so a call to process must fit the
    // size given by maxBlockSize.
    preDelayBlock.assign (maxBlockSize + 7, 0.0f);
    shifter.prepare (sampleRate);
    reset();
}

void MetalResonator::restartDispersion() noexcept
{
    // Restarting marks the lines empty without clearing them, since positions not yet written read
    // as 0.
    preDelay.restart();
    warpLine.restart();
    allpassA.restart();
    allpassB.restart();
    dispersionHighpass = {};
    outputDcBlocker = {};
    lastOutput = 0.0f;
    // Wander's restart leaves its generator state alone, so the random sequence carries on rather
    // than repeating.
    wander.restart();
}

void MetalResonator::reset() noexcept
{
    restartDispersion();

    for (auto& comb : combs)
        comb.restart();

    bankHighpassInputs = {};
    bankHighpassOutputs = {};
    shifter.reset();
    updateCoefficients (current, true);
    initialised = true;
}

void MetalResonator::setParameters (Parameters newParameters) noexcept
{
    newParameters = newParameters.sanitised();

    // Until the first reset or set, an equal set still goes on to a forced update.
    if (initialised && newParameters == current)
        return;

    const Parameters old = current;
    current = newParameters;

    // Switching the dispersion in or out restarts its lines and filters, so it does not resume
    // from the state left when it last ran.
    if (current.metalDispBypass != old.metalDispBypass)
        restartDispersion();

    // Forced only on the first update, so the old values cannot hold back any coefficient.
    updateCoefficients (old, ! initialised);
    initialised = true;
}

void MetalResonator::updateCoefficients (const Parameters& old, bool force) noexcept
{
    const auto& p = current;

    if (force || p.metalVibratoSpeed != old.metalVibratoSpeed || p.metalVibratoDepth != old.metalVibratoDepth)
    {
        // Cycles per sample, e.g. 5 Hz at 48 kHz is about 0.000104, which draws a new wander
        // target every 9600 samples.
        wander.rate = p.metalVibratoSpeed * inverseRate;
        wander.enabled = p.metalVibratoDepth > 0.0f;
    }

    if (force || p.metalDispDelay != old.metalDispDelay)
        baseDelaySamples = p.metalDispDelay * sampleRate;

    if (force || p.metalAllpassDelay != old.metalAllpassDelay)
    {
        const float v = p.metalAllpassDelay;
        // Cubic in the control, e.g. 0.5 gives 0.125·0.035·48000 = 210 samples, and line B takes
        // 210·0.618034 ≈ 129.8.
        allpassDelayA = v * v * v * 0.035f * sampleRate;
        allpassDelayB = allpassDelayA * 0.618034f;
    }

    if (force || p.metalPhaseDistortion != old.metalPhaseDistortion)
    {
        warpEnabled = p.metalPhaseDistortion > 0.0f;
        // At full distortion and 48 kHz this is up to 96 samples, which bounds longestWarpRun.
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

        // This runs on every update, changed or not; a bank whose level is at or below
        // bankOffLevel switches its shifter off.
        shifter.setLevelEnabled (static_cast<int> (b), p.metalBankLevel[b] > bankOffLevel);
    }
}

//==============================================================================
float MetalResonator::Wander::next() noexcept
{
    // phase counts wander cycles; each crossing of 1 moves the old target back and draws a new
    // one.
    phase += rate;

    while (phase >= 1.0f)
    {
        phase -= 1.0f;
        previousTarget = nextTarget;
        // Linear congruential step; the shifted value is divided by 8388607.5 and has 1 taken off,
        // e.g. 0 gives -1 and 16777215 gives 1.
        state = state * 1664525u + 1013904223u;
        nextTarget = static_cast<float> (state >> 8) / 8388607.5f - 1.0f;
    }

    const float p = phase;
    // Smoothstep 3p²-2p³ between the targets, e.g. p = 0.5 lands halfway, and the slope is zero at
    // each target.
    return previousTarget + (nextTarget - previousTarget) * (3.0f - 2.0f * p) * (p * p);
}

void MetalResonator::Wander::restart() noexcept
{
    phase = 0.0f;
    previousTarget = 0.0f;
    nextTarget = 0.0f;
}

THWOMPER_DISPATCHED
void MetalResonator::processDispersion (float* samples, int n) noexcept
{
    // Each sample's pre-delay first: the wander depends on nothing else.
    float* delays = preDelayBlock.data();
    const float depth = current.metalVibratoDepth, base = baseDelaySamples;

    if (wander.enabled)
    {
        // Copied into a local for the loop and stored back, so its fields stay in registers.
        Wander w = wander;

        for (int i = 0; i < n; ++i)
            delays[i] = (1.0f + w.next() * depth) * base;

        wander = w;
    }
    else
    {
        std::fill (delays, delays + n, (1.0f + 0.0f * depth) * base);
    }

    // Locals: the lines' stores could alias any float member as far as the
    // compiler knows, which would put a reload on every recursion.
    DispersionState state { dispersionHighpass, lastOutput };
    // Caps each run so that neither allpass reads what the run writes, e.g. a delay of 210 allows
    // 64 samples but one of 5.3 only 3.
    const int longestRun = std::min (DelayBuffer::longestAllpassRun (allpassDelayA), DelayBuffer::longestAllpassRun (allpassDelayB));

    for (int i = 0; i < n;)
    {
        // A run takes samples while none of them reads what the run writes
        // into the pre-delay: sample k of it must read at least k + 3 back.
        int run = 0;

        // E.g. delays of 5 samples pass k = 0, 1 and 2 and stop at k = 3, since 5 < 6.
        for (const int limit = std::min (longestRun, n - i); run < limit; ++run)
            if (std::max (delays[i + run], 1.0f) < static_cast<float> (run + 3))
                break;

        // Runs under four samples, including none at all, advance by one sample through the scalar
        // path, and the run is measured again from the next sample.
        if (run < 4)
        {
            samples[i] = processDispersionSample (samples[i], delays[i], state);
            ++i;
            continue;
        }

        processDispersionRun (samples + i, run, delays + i, state);
        i += run;
    }

    dispersionHighpass = state.highpass;
    lastOutput = state.lastOutput;
}

// E.g. a 128-slot warp line with warpMaxSamples 96 gives 128 - 96 - 3 = 29; the result stays
// within 1 to maxRun.
int MetalResonator::longestWarpRun() const noexcept
{
    // A run writes its warp samples before it reads: none may land where an
    // earlier sample of the run still reads.
    return std::clamp (warpLine.size() - static_cast<int> (std::ceil (warpMaxSamples)) - 3, 1, DelayBuffer::maxRun);
}

float MetalResonator::processDispersionSample (float x, float delay, DispersionState& state) noexcept
{
    // Read before this sample's write, so a delay of 1 returns the previous sample's pre-delay
    // input.
    float v = preDelay.read (delay);
    v = allpassA.processAllpass (v, allpassDelayA, current.metalAllpass1);
    v = allpassB.processAllpass (v, allpassDelayB, current.metalAllpass2);

    float y = state.highpass.process (v, dispersionHighpassCoefficient);

    if (warpEnabled)
    {
        warpLine.write (y);
        y = warpLine.readAfterWrite (warpDelayOf (y));
    }

    // The clamped output is both this sample's wet signal and the next sample's feedback.
    const float r = std::clamp (y, -1.0f, 1.0f);
    // Feeds back the previous sample's output, not this one's, and clamps the sum to ±1 to bound
    // the loop.
    preDelay.write (std::clamp (x + feedbackGain * state.lastOutput, -1.0f, 1.0f));
    state.lastOutput = r;
    return x + (r - x) * current.metalDispMix;
}

// processDispersionSample for a run of samples, stage by stage.
THWOMPER_DISPATCHED
void MetalResonator::processDispersionRun (float* samples, int run, const float* delays, DispersionState& state) noexcept
{
    float v[DelayBuffer::maxRun], a[DelayBuffer::maxRun], y[DelayBuffer::maxRun];
    // All of the run's pre-delay reads happen now, against the line as it stands; its writes
    // follow at the end.
    preDelay.readRun (preDelay.getWriteIndex(), preDelay.getFilledCount(), delays, v, run);
    // v and a swap roles, so the second allpass leaves its output back in v.
    allpassA.processAllpassRun (v, a, run, allpassDelayA, current.metalAllpass1);
    allpassB.processAllpassRun (a, v, run, allpassDelayB, current.metalAllpass2);

    for (int k = 0; k < run; ++k)
        y[k] = state.highpass.process (v[k], dispersionHighpassCoefficient);

    // The warp writes each part first, then reads each sample as just after its own write.
    for (int first = 0, part = longestWarpRun(); warpEnabled && first < run; first += part)
    {
        const int count = std::min (part, run - first);
        float warpDelays[DelayBuffer::maxRun] {};
        // One past the line's current state, so sample k is read as just after its own write,
        // matching readAfterWrite's extra sample.
        const int firstWriteIndex = warpLine.getWriteIndex() + 1, firstFilled = warpLine.getFilledCount() + 1;
        warpLine.writeRun (y + first, count);

        // warpDelays starts zero-filled, so the lanes read past count use defined delays.
        for (int k = 0; k < count; ++k)
            warpDelays[k] = warpDelayOf (y[first + k]) + 1.0f;

        // Read four at a time, past the part's end: kept apart from the parts still to come.
        float warped[DelayBuffer::maxRun];
        warpLine.readRun (firstWriteIndex, firstFilled, warpDelays, warped, count);
        std::copy (warped, warped + count, y + first);
    }

    // The pre-delay takes each input with the previous sample's output fed back.
    const float feedback = feedbackGain, mix = current.metalDispMix;
    float fed[DelayBuffer::maxRun];
    float last = state.lastOutput;

    // Same order as the scalar path: fed[k] uses the output of sample k - 1, carried in last.
    for (int k = 0; k < run; ++k)
    {
        const float x = samples[k];
        const float r = std::clamp (y[k], -1.0f, 1.0f);
        fed[k] = std::clamp (x + feedback * last, -1.0f, 1.0f);
        last = r;
        samples[k] = x + (r - x) * mix;
    }

    // Written only after every read of the run.
    preDelay.writeRun (fed, run);
    state.lastOutput = last;
}

THWOMPER_DISPATCHED
void MetalResonator::processCombs (float* samples, int n) noexcept
{
    for (size_t b = 0; b < static_cast<size_t> (numBanks); ++b)
    {
        auto* sum = bankBlocks[b].data();
        // A bank that is off keeps a zeroed block, and its combs stand still.
        std::fill (sum, sum + n, 0.0f);

        if (! bankIsOn (b))
            continue;

        for (size_t line = b * combsPerBank; line < (b + 1) * combsPerBank; ++line)
            combs[line].process (samples, sum, n, current.metalCombFeedbackTrim[line]);
    }

    processBanks (samples, n);
}

// The banks' filters, shifters and the output's DC blocker each recur
// sample by sample: in one loop their recursions overlap.
THWOMPER_DISPATCHED
void MetalResonator::processBanks (float* samples, int n) noexcept
{
    // Choosing the template here keeps the shifter out of the loop when no bank shifts, and lets
    // that loop take the whole block as one run.
    if (shifter.isShifting())
        runBanks<true> (samples, n);
    else
        runBanks<false> (samples, n);
}

// Each bank's sum through its one-pole high-pass, the banks side by side in
// the lanes of a frame (a bank that is off gives 0 and its filter stands
// still), then shifted, scaled by each bank's level and kept as the bank
// outputs, and mixed through the final DC blocker into the samples by the
// comb mix.
template <bool shifting>
THWOMPER_INLINE void MetalResonator::runBanks (float* samples, int n) noexcept
{
    using simd::Float4;
    const auto on = simd::lanesWhere (bankIsOn (0), bankIsOn (1), bankIsOn (2), false);
    const Float4 coefficient = Float4::load (bankHighpassCoefficients.data());
    Float4 previousInput = Float4::load (bankHighpassInputs.data());
    Float4 previousOutput = Float4::load (bankHighpassOutputs.data());

    // Off banks get level 0, so their lane adds nothing to the sum.
    const auto levelOf = [this] (size_t b) { return bankIsOn (b) ? current.metalBankLevel[b] : 0.0f; };
    const Float4 levels = Float4::fromLanes (levelOf (0), levelOf (1), levelOf (2), 0.0f);
    DcBlocker dcBlocker = outputDcBlocker;
    const float mix = current.metalCombMix;

    // Each bank's block holds its sum until its output replaces it.
    float* blocks[] = { bankBlocks[0].data(), bankBlocks[1].data(), bankBlocks[2].data() };
    auto shift = shifter.start();

    for (int i = 0; i < n;)
    {
        // When shifting, each run ends where an oscillator is due for renormalisation.
        const int run = shifting ? std::min (n - i, shifter.samplesToNextRenormalisation()) : n - i;

        for (const int end = i + run; i < end; ++i)
        {
            const Float4 x = Float4::fromLanes (blocks[0][i], blocks[1][i], blocks[2][i], 0.0f);
            // The one-pole high-pass runs in every lane; the mask below then zeros the lanes of
            // banks that are off.
            const Float4 y = coefficient * (x - previousInput + previousOutput);
            previousInput = x;
            previousOutput = y;
            Float4 frame = simd::select (on, y, Float4::zero());

            if constexpr (shifting)
                frame = shifter.step (shift, frame);

            float outputs[4];
            (levels * frame).store (outputs);
            float sum = 0.0f;

            for (size_t b = 0; b < static_cast<size_t> (numBanks); ++b)
            {
                // Overwrites the bank's sum with its output, which stays in the block after the
                // call.
                blocks[b][i] = outputs[b];
                sum += outputs[b];
            }

            const float out = dcBlocker.process (sum);
            samples[i] = samples[i] + (out - samples[i]) * mix;
        }

        if constexpr (shifting)
            shifter.endRun (shift, run);
    }

    if constexpr (shifting)
        shifter.finish (shift);

    // Only the lanes of banks that are on store their filter state, so a bank that is off keeps
    // its filter where it stopped.
    simd::storeWhere (on, previousInput, bankHighpassInputs.data());
    simd::storeWhere (on, previousOutput, bankHighpassOutputs.data());
    outputDcBlocker = dcBlocker;
}

void MetalResonator::process (float* samples, int n) noexcept
{
    // Dispersion runs first, so the combs take its output, or the raw samples when it is bypassed.
    if (! current.metalDispBypass)
        processDispersion (samples, n);

    if (! current.metalCombBypass)
        processCombs (samples, n);
}

/*
 * Computes the preview with a freshly prepared engine resonator, combs bypassed and dispersion on.
 * It runs one sine cycle and silence through it and scales the result to a peak of 1. A call with
 * the same inputs and rate as the last one computed returns at once.
 */
#include "editor/soundcontrols/ResonatorPreview.h"
#include "engine/MetalResonator.h"

#include <algorithm>
#include <cmath>

#include <juce_core/juce_core.h>

bool ResonatorPreview::update (const Inputs& inputs, double sampleRate)
{
    // Rates of 1000 or less, zero included, fall back to 44100, so a host that has reported no
    // rate yet still gets half a second, 22050 samples.
    const double rate = sampleRate > 1000.0 ? sampleRate : 44100.0;

    if (valid && inputs == previewedInputs && rate == previewedRate)
        return false;

    previewedInputs = inputs;
    previewedRate = rate;
    valid = true;

    MetalResonator::Parameters p;
    p.metalDispBypass = false;
    p.metalCombBypass = true;
    p.metalDispDelay = inputs[delayTime];
    p.metalFeedbackDb = inputs[feedbackDecibels];
    p.metalAllpassDelay = inputs[diffusionTime];
    p.metalAllpass1 = inputs[diffuseA];
    p.metalAllpass2 = inputs[diffuseB];
    p.metalVibratoDepth = inputs[motionDepth];
    p.metalVibratoSpeed = inputs[motionRate];
    p.metalVibratoSmoothing = inputs[motionSmoothing];
    p.metalPhaseDistortion = inputs[phaseWarp];

    MetalResonator resonator;
    resonator.prepare (rate);
    resonator.setParameters (p);

    constexpr int sineLength = 64;
    samples.resize ((size_t) std::lround (0.5 * rate));
    // Starting the peak just above zero keeps the scaling below from dividing by zero when the
    // output is silent.
    float peak = 0.000001f;

    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = i < sineLength ? std::sin (juce::MathConstants<float>::twoPi * (float) i / sineLength) : 0.0f;

    for (size_t first = 0; first < samples.size(); first += MetalResonator::maxBlockSize)
        resonator.process (samples.data() + first, (int) std::min (samples.size() - first, (size_t) MetalResonator::maxBlockSize));

    for (const auto s : samples)
        peak = std::max (peak, std::abs (s));

    for (auto& s : samples)
        s /= peak;

    ++generation;
    return true;
}

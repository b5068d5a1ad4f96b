#pragma once

#include <array>
#include <vector>

// The dispersion section's response to one cycle of a 64-sample sine, over
// half a second and scaled to peak at 1, for the panel's dispersion display.
// Computing it is half a second of the engine's resonator, so it is redone
// only when one of its inputs or the rate changed (the output would be
// identical otherwise).
class ResonatorPreview
{
public:
    // The dispersion settings the preview is computed from; each is the
    // index of its value in Inputs.
    enum Input
    {
        delayTime,
        feedbackDecibels,
        diffusionTime,
        diffuseA,
        diffuseB,
        motionDepth,
        motionRate,
        motionSmoothing,
        phaseWarp,
        numInputs
    };

    using Inputs = std::array<float, numInputs>;

    // Returns whether the preview was computed again. A rate of 1000 or less
    // computes at 44100.
    bool update (const Inputs& inputs, double sampleRate);

    const std::vector<float>& getSamples() const noexcept { return samples; }
    // Counts the previews computed: a new number means new samples.
    int getGeneration() const noexcept { return generation; }

private:
    std::vector<float> samples;
    Inputs previewedInputs {};
    double previewedRate = 0.0;
    bool valid = false;
    int generation = 0;
};

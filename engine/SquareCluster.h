#pragma once

#include <array>

// The six squares of the metallic cluster, tuned in fixed ratios to a base
// pitch, run side by side in the lanes of one vector.
struct SquareCluster
{
    // The cluster plays relative to this pitch.
    static constexpr float referenceFrequency = 261.626f;

    double sampleRate = 44100.0;
    std::array<double, 8> phases {};    // the last two lanes are spare

    void restart() noexcept { phases = {}; }

    // For each of n samples: every square advances by its ratio of
    // frequencyHz[i] / referenceFrequency and the six are averaged. out has
    // room for n rounded up to eight values, and so do the inputs.
    void render (const float* frequencyHz, const float* phaseModulation, float* out, int n) noexcept;
};

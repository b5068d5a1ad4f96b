#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace referenceengine
{
// One tuned feedback comb line of the metal stage. Reads interpolate between
// the two samples around the fractional delay, toward the newer one.
class CombLine
{
public:
    // Room for 0.11 s, so tunings down to 10 Hz fit.
    void allocate (float sampleRate);

    void restart() noexcept
    {
        writeIndex = 0;
        filledCount = 0;
    }

    void setFrequency (float frequencyHz) noexcept
    {
        float d = sampleRate / std::clamp (frequencyHz, 10.0f, 19000.0f);
        d = d < 2.0f ? 2.0f : std::min (d, static_cast<float> (mask - 2));
        integerDelay = static_cast<int> (std::ceil (d));
        fraction = static_cast<float> (integerDelay) - d;
    }

    // Reads the delayed value (0 until the line has been written integerDelay
    // times since the restart), writes input + feedback * that value, clipped
    // to +-1, and returns the delayed value.
    float process (float input, float feedback) noexcept
    {
        float delayed = 0.0f;

        if (filledCount >= static_cast<std::uint64_t> (integerDelay))
        {
            const float older = data[static_cast<size_t> ((writeIndex - integerDelay) & mask)];
            const float newer = data[static_cast<size_t> ((writeIndex - integerDelay + 1) & mask)];
            delayed = older + (newer - older) * fraction;
        }

        data[static_cast<size_t> (writeIndex)] = std::clamp (feedback * delayed + input, -1.0f, 1.0f);
        writeIndex = (writeIndex + 1) & mask;

        if (filledCount < data.size())
            ++filledCount;

        return delayed;
    }

private:
    float sampleRate = 44100.0f;
    float fraction = 0.0f;
    std::vector<float> data;
    int mask = 0;
    int writeIndex = 0;
    int integerDelay = 8;
    std::uint64_t filledCount = 0;
};

} // namespace referenceengine

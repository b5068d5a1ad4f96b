#pragma once

#include "engine/Simd.h"

#include <algorithm>
#include <cmath>
#include <vector>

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

    // For each of n samples: reads the delayed value (0 until the line has
    // been written integerDelay times since the restart), writes input +
    // feedback * that value, clipped to +-1, and adds the delayed value to sum.
    void process (const float* input, float* sum, int n, float feedback) noexcept
    {
        int i = 0;

        while (i < n && filledCount < integerDelay)
        {
            write (feedback * 0.0f + input[i]);
            ++i;
        }

        // Samples less than integerDelay apart never read what the other
        // writes, so runs of them go four at a time between the line's ends.
        if (integerDelay <= 4)
        {
            for (; i < n; ++i)
                sum[i] += processOne (input[i], feedback);

            return;
        }

        while (i < n)
        {
            const int readIndex = (writeIndex - integerDelay) & mask;
            const int run = std::min ({ n - i, integerDelay - 1, mask + 1 - writeIndex, mask - readIndex });

            if (run == 0)
            {
                sum[i] += processOne (input[i], feedback);
                ++i;
                continue;
            }

            processRun (input + i, sum + i, run, readIndex, feedback);
            i += run;
        }
    }

private:
    void write (float value) noexcept
    {
        data[static_cast<size_t> (writeIndex)] = std::clamp (value, -1.0f, 1.0f);
        writeIndex = (writeIndex + 1) & mask;
        filledCount = std::min (filledCount + 1, mask + 1);
    }

    float processOne (float input, float feedback) noexcept
    {
        const float older = data[static_cast<size_t> ((writeIndex - integerDelay) & mask)];
        const float newer = data[static_cast<size_t> ((writeIndex - integerDelay + 1) & mask)];
        const float delayed = older + (newer - older) * fraction;
        write (feedback * delayed + input);
        return delayed;
    }

    // A run that wraps round neither end of the line.
    void processRun (const float* input, float* sum, int run, int readIndex, float feedback) noexcept
    {
        using simd::Float4;
        const float* older = data.data() + readIndex;
        float* written = data.data() + writeIndex;
        const Float4 f = Float4::broadcast (fraction), g = Float4::broadcast (feedback);
        const Float4 low = Float4::broadcast (-1.0f), high = Float4::broadcast (1.0f);
        int k = 0;

        for (; k + 4 <= run; k += 4)
        {
            const Float4 a = Float4::load (older + k);
            const Float4 delayed = a + (Float4::load (older + k + 1) - a) * f;
            simd::clamp (g * delayed + Float4::load (input + k), low, high).store (written + k);
            (Float4::load (sum + k) + delayed).store (sum + k);
        }

        writeIndex = (writeIndex + k) & mask;
        filledCount = std::min (filledCount + k, mask + 1);

        for (; k < run; ++k)
            sum[k] += processOne (input[k], feedback);
    }

    float sampleRate = 44100.0f;
    float fraction = 0.0f;
    std::vector<float> data;
    int mask = 0;
    int writeIndex = 0;
    int integerDelay = 8;
    int filledCount = 0;    // samples written since the restart, up to the size
};

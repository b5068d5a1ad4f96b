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
    THWOMPER_INLINE void process (const float* input, float* sum, int n, float feedback) noexcept
    {
        // Locals: the stores to the line and to sum could alias the members
        // as far as the compiler knows.
        Cursor c { data.data(), mask, integerDelay, fraction, feedback, writeIndex };
        int i = 0;

        for (int filled = filledCount; i < n && filled < integerDelay; ++i, ++filled)
            c.write (feedback * 0.0f + input[i]);

        // Samples less than integerDelay apart never read what the other
        // writes, so runs of them go four at a time between the line's ends.
        if (integerDelay <= 4)
        {
            for (; i < n; ++i)
                sum[i] += c.processOne (input[i]);
        }

        while (i < n)
        {
            const int readIndex = (c.writeIndex - integerDelay) & mask;
            const int run = std::min ({ n - i, integerDelay - 1, mask + 1 - c.writeIndex, mask - readIndex });

            // Whole groups of four; what is left over starts the next run.
            if (run < 4)
            {
                sum[i] += c.processOne (input[i]);
                ++i;
                continue;
            }

            c.processRun (input + i, sum + i, run & ~3, readIndex);
            i += run & ~3;
        }

        writeIndex = c.writeIndex;
        filledCount = std::min (filledCount + n, mask + 1);
    }

private:
    struct Cursor
    {
        float* line;
        int mask, delay;
        float fraction, feedback;
        int writeIndex;

        THWOMPER_INLINE void write (float value) noexcept
        {
            line[writeIndex] = std::min (std::max (value, -1.0f), 1.0f);   // std::clamp, without a branch
            writeIndex = (writeIndex + 1) & mask;
        }

        THWOMPER_INLINE float processOne (float input) noexcept
        {
            const float older = line[(writeIndex - delay) & mask];
            const float newer = line[(writeIndex - delay + 1) & mask];
            const float delayed = older + (newer - older) * fraction;
            write (feedback * delayed + input);
            return delayed;
        }

        // A run of whole groups of four that wraps round neither end of the line.
        THWOMPER_INLINE void processRun (const float* input, float* sum, int run, int readIndex) noexcept
        {
            using simd::Float4;
            const float* older = line + readIndex;
            float* written = line + writeIndex;
            const Float4 f = Float4::broadcast (fraction), g = Float4::broadcast (feedback);
            const Float4 low = Float4::broadcast (-1.0f), high = Float4::broadcast (1.0f);

            for (int k = 0; k < run; k += 4)
            {
                const Float4 a = Float4::load (older + k);
                const Float4 delayed = a + (Float4::load (older + k + 1) - a) * f;
                simd::clamp (g * delayed + Float4::load (input + k), low, high).store (written + k);
                (Float4::load (sum + k) + delayed).store (sum + k);
            }

            writeIndex = (writeIndex + run) & mask;
        }
    };

    float sampleRate = 44100.0f;
    float fraction = 0.0f;
    std::vector<float> data;
    int mask = 0;
    int writeIndex = 0;
    int integerDelay = 8;
    int filledCount = 0;    // samples written since the restart, up to the size
};

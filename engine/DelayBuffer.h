#pragma once

#include "engine/Simd.h"

#include <algorithm>
#include <vector>

// A power-of-two delay line with linear-interpolated reads. Positions not
// written since the last restart read as 0, so a restart needs no clearing.
class DelayBuffer
{
public:
    // Allocates the smallest power of two >= minimumSize, zero-filled, and restarts.
    void allocate (int minimumSize);

    void restart() noexcept
    {
        writeIndex = 0;
        filledCount = 0;
    }

    // The value `delay` samples before the next write. Delays under one sample
    // read the newest written sample instead of wrapping round to the oldest.
    THWOMPER_INLINE float read (float delay) const noexcept
    {
        const float position = static_cast<float> (writeIndex + size()) - std::max (delay, 1.0f);
        const int whole = static_cast<int> (position);
        const int index = whole & mask;
        const float older = valueAt (index);
        const float newer = valueAt ((index + 1) & mask);
        return older + (position - static_cast<float> (whole)) * (newer - older);
    }

    // For a line that is written before it is read: delay 0 is the sample just written.
    THWOMPER_INLINE float readAfterWrite (float delay) const noexcept { return read (delay + 1.0f); }

    THWOMPER_INLINE void write (float value) noexcept
    {
        data[static_cast<size_t> (writeIndex)] = value;
        writeIndex = (writeIndex + 1) & mask;
        filledCount = std::min (filledCount + 1, mask + 1);
    }

    // Schroeder allpass around the line; delays under half a sample pass x
    // through and leave the line untouched.
    THWOMPER_INLINE float processAllpass (float x, float delay, float coefficient) noexcept
    {
        if (delay < 0.5f)
            return x;

        const float y = read (delay) - coefficient * x;
        write (x + coefficient * y);
        return y;
    }

    // The longest run the run functions take.
    static constexpr int maxRun = 64;

    // Reads for a run of n samples as read would, sample k at delays[k]
    // before the write index firstWriteIndex + k with firstFilled + k samples
    // written: the run's own writes are left to the caller, so only for runs
    // in which no sample reads what an earlier one of the run writes. Four
    // samples at a time: delays and out have room for n rounded up to four.
    void readRun (int firstWriteIndex, int firstFilled, const float* delays, float* out, int n) const noexcept;

    // write for each of n values in turn.
    void writeRun (const float* values, int n) noexcept;

    // An allpass for a run of n (at most maxRun) samples at one delay (see readRun).
    void processAllpassRun (const float* in, float* out, int n, float delay, float coefficient) noexcept;

    // The longest run of allpass samples at this delay that never read what
    // the run writes.
    static int longestAllpassRun (float delay) noexcept
    {
        return delay < 0.5f ? maxRun : std::min (maxRun, static_cast<int> (std::max (delay, 1.0f)) - 2);
    }

    int getWriteIndex() const noexcept { return writeIndex; }
    int getFilledCount() const noexcept { return filledCount; }
    int size() const noexcept { return mask + 1; }

private:
    template <typename DelaysAt>
    void readRunWith (int firstWriteIndex, int firstFilled, float* out, int n, DelaysAt delaysAt) const noexcept;

    // Every position is written once the line is full, so the count alone decides.
    THWOMPER_INLINE float valueAt (int index) const noexcept
    {
        const float value = data[static_cast<size_t> (index)];
        return index < filledCount ? value : 0.0f;
    }

    std::vector<float> data;
    int mask = 0;
    int writeIndex = 0;
    int filledCount = 0;    // samples written since the restart, up to the size
};

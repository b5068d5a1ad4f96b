#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

namespace referenceengine
{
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
    float read (float delay) const noexcept
    {
        const float position = static_cast<float> (writeIndex + size()) - std::max (delay, 1.0f);
        const int whole = static_cast<int> (position);
        const int index = whole & mask;
        const float older = valueAt (index);
        const float newer = valueAt ((index + 1) & mask);
        return older + (position - static_cast<float> (whole)) * (newer - older);
    }

    // For a line that is written before it is read: delay 0 is the sample just written.
    float readAfterWrite (float delay) const noexcept { return read (delay + 1.0f); }

    void write (float value) noexcept
    {
        data[static_cast<size_t> (writeIndex)] = value;
        writeIndex = (writeIndex + 1) & mask;

        if (filledCount < data.size())
            ++filledCount;
    }

    // Schroeder allpass around the line; delays under half a sample pass x
    // through and leave the line untouched.
    float processAllpass (float x, float delay, float coefficient) noexcept
    {
        if (delay < 0.5f)
            return x;

        const float y = read (delay) - coefficient * x;
        write (x + coefficient * y);
        return y;
    }

    int size() const noexcept { return static_cast<int> (data.size()); }

private:
    float valueAt (int index) const noexcept
    {
        if (filledCount < data.size() && static_cast<std::uint64_t> (index) >= filledCount)
            return 0.0f;

        return data[static_cast<size_t> (index)];
    }

    std::vector<float> data;
    int mask = 0;
    int writeIndex = 0;
    std::uint64_t filledCount = 0;
};

} // namespace referenceengine

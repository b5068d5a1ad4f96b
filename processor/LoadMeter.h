#pragma once

#include <chrono>

// The load figure shown beside the sound panel: the time the audio callback
// spends on the sounds as a percentage of the block's duration, smoothed
// exponentially over about a hundred blocks.
namespace loadmeter
{
inline double blockLoadPercent (std::chrono::steady_clock::duration elapsed, int numSamples, double sampleRate) noexcept
{
    const auto wholeMicroseconds = std::chrono::duration_cast<std::chrono::microseconds> (elapsed).count();
    const double elapsedMs = (double) wholeMicroseconds / 1000.0;
    const double blockMs = sampleRate > 0.0 ? numSamples * 1000.0 / sampleRate : 0.0;
    return blockMs > 0.0 ? elapsedMs / blockMs * 100.0 : 0.0;
}

inline float smoothedLoad (float previous, double blockLoadPercent) noexcept
{
    return previous * 0.99f + (float) blockLoadPercent * 0.01f;
}
} // namespace loadmeter

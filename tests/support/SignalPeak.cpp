/*
 * Clips from up to 0 and to down to the signal's length before scanning, so only existing samples
 * are read. A range with from not below to, such as 5 to 3, returns 0.
 */
#include "tests/support/SignalPeak.h"

#include <algorithm>
#include <cmath>

namespace testsupport
{
float peakIn (const std::vector<float>& signal, long from, long to)
{
    float peak = 0.0f;

    for (long i = std::max (0L, from); i < std::min (static_cast<long> (signal.size()), to); ++i)
        peak = std::max (peak, std::abs (signal[static_cast<size_t> (i)]));

    return peak;
}
} // namespace testsupport

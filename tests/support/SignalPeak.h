#pragma once

#include <vector>

namespace testsupport
{
// The largest magnitude among signal[from, to), the range clipped to the
// signal; 0 for an empty range.
float peakIn (const std::vector<float>& signal, long from, long to);
} // namespace testsupport

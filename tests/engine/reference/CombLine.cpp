/*
 * Sizes the comb line's buffer to the next power of two holding 0.11 s, at 48 kHz 5280 becoming
 * 8192, then resets its delay and position.
 */
#include "tests/engine/reference/CombLine.h"

#include <juce_core/juce_core.h>

namespace referenceengine
{
void CombLine::allocate (float newSampleRate)
{
    sampleRate = newSampleRate;
    data.assign (static_cast<size_t> (juce::nextPowerOfTwo (static_cast<int> (std::ceil (0.11 * newSampleRate)))), 0.0f);
    mask = static_cast<int> (data.size()) - 1;
    integerDelay = 8;
    fraction = 0.0f;
    restart();
}

} // namespace referenceengine

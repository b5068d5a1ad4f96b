/*
 * Sizes the line to a zero-filled power of two so the mask wraps indices, then restarts it.
 */
#include "tests/engine/reference/DelayBuffer.h"

#include <juce_core/juce_core.h>

namespace referenceengine
{
void DelayBuffer::allocate (int minimumSize)
{
    data.assign (static_cast<size_t> (juce::nextPowerOfTwo (std::max (1, minimumSize))), 0.0f);
    mask = size() - 1;
    restart();
}

} // namespace referenceengine

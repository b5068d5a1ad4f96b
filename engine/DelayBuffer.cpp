#include "engine/DelayBuffer.h"

#include <juce_core/juce_core.h>

void DelayBuffer::allocate (int minimumSize)
{
    data.assign (static_cast<size_t> (juce::nextPowerOfTwo (std::max (1, minimumSize))), 0.0f);
    mask = static_cast<int> (data.size()) - 1;
    restart();
}

#include "engine/DelayBuffer.h"

int nextPowerOfTwoAtLeast (int minimum) noexcept
{
    int size = 1;

    while (size < minimum)
        size <<= 1;

    return size;
}

void DelayBuffer::allocate (int minimumSize)
{
    data.assign (static_cast<size_t> (nextPowerOfTwoAtLeast (minimumSize)), 0.0f);
    mask = size() - 1;
    restart();
}

/*
 * push appends under a mutex and publishes with a release store; a full queue sets the overflow
 * flag instead.
 */
#include "targets/clap/ClapParameterChangeQueue.h"

bool ClapParameterChangeQueue::push (const Change& change)
{
    const std::lock_guard<std::mutex> lock (pushers);
    const auto write = writePosition.load (std::memory_order_relaxed);

    // Unsigned difference survives wrapping, and 8192 divides 2^32, so slot indices stay
    // consistent.
    if (write - readPosition.load (std::memory_order_acquire) == capacity)
    {
        overflowed = true;
        return false;
    }

    changes[write % capacity] = change;
    // Published after the slot is written, so drain never reads a half-written change.
    writePosition.store (write + 1, std::memory_order_release);
    return true;
}

bool ClapParameterChangeQueue::takeOverflow() noexcept
{
    return overflowed.exchange (false);
}

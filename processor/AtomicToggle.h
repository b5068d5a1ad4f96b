#pragma once

#include <atomic>

// Flips a flag in one atomic step, so that two writers toggling at once (the
// editor and the audio thread's remote control) both count. Wait-free enough
// for the audio thread: it retries only when another writer got in between.
inline void toggleAtomically (std::atomic<bool>& flag) noexcept
{
    auto expected = flag.load();

    while (! flag.compare_exchange_weak (expected, ! expected))
    {
    }
}

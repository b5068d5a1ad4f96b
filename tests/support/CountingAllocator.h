#pragma once

// Counts every allocation and release of the process: the global operator new
// and delete and, outside sanitizer builds (which own malloc), the C allocator,
// through which the framework's buffers allocate. Link CountingAllocator.cpp
// into a test program of its own: it replaces those functions for the whole program.

namespace countingallocator
{
struct Counts
{
    long allocations = 0;
    long releases = 0;
};

Counts now() noexcept;

template <typename Work>
Counts during (Work&& work)
{
    const auto before = now();
    work();
    const auto after = now();
    return { after.allocations - before.allocations, after.releases - before.releases };
}

// False in sanitizer builds, where only operator new and delete are counted.
bool countsTheCAllocator() noexcept;
} // namespace countingallocator

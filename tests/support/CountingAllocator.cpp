/*
 * Replaces every form of the global operator new and delete, and in glibc builds without
 * sanitizers also malloc, calloc, realloc and free. Allocations and non-null releases raise two
 * process-wide atomic counters. countingallocator::now reads the two counters, and
 * countsTheCAllocator reports whether the C functions were replaced in this build.
 */
#include "CountingAllocator.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace
{
std::atomic<long> allocations { 0 };
std::atomic<long> releases { 0 };

void* allocate (std::size_t size)
{
    ++allocations;

    // A zero-size request asks malloc for 1 byte, so operator new (0) still returns a pointer
    // instead of failing.
    if (void* p = std::malloc (size == 0 ? 1 : size))
        return p;

    throw std::bad_alloc();
}

void* allocateAligned (std::size_t size, std::align_val_t alignment)
{
    ++allocations;
    const auto a = static_cast<std::size_t> (alignment);

    // aligned_alloc wants a size that is a multiple of the alignment, so the size is rounded up.
    // For example, 100 bytes at alignment 64 asks for 128.
    if (void* p = std::aligned_alloc (a, (size + a - 1) / a * a))
        return p;

    throw std::bad_alloc();
}

void release (void* p) noexcept
{
    // Only non-null pointers count, so delete on nullptr leaves the release count unchanged.
    if (p != nullptr)
        ++releases;

    std::free (p);
}
} // namespace

#if ! defined (__SANITIZE_ADDRESS__) && ! defined (__SANITIZE_THREAD__) && defined (__GLIBC__)
// Sanitizer builds install their own malloc, so the C allocator is counted only outside them and
// only where glibc provides the __libc_ entry points below.
#define THWOMPER_COUNTS_C_ALLOCATOR 1

extern "C"
{
// glibc's own implementations, called directly because calling malloc from inside this replacement
// would call the replacement itself.
void* __libc_malloc (std::size_t);
void* __libc_calloc (std::size_t, std::size_t);
void* __libc_realloc (void*, std::size_t);
void __libc_free (void*);

void* malloc (std::size_t size)
{
    ++allocations;
    return __libc_malloc (size);
}

void* calloc (std::size_t count, std::size_t size)
{
    ++allocations;
    return __libc_calloc (count, size);
}

void* realloc (void* p, std::size_t size)
{
    // Each realloc call counts as one allocation, whatever it does with p.
    ++allocations;
    return __libc_realloc (p, size);
}

void free (void* p)
{
    if (p != nullptr)
        ++releases;

    __libc_free (p);
}
}
#endif

void* operator new (std::size_t size) { return allocate (size); }
void* operator new[] (std::size_t size) { return allocate (size); }
// The nothrow forms turn the bad_alloc from allocate into a null return.
void* operator new (std::size_t size, const std::nothrow_t&) noexcept { try { return allocate (size); } catch (...) { return nullptr; } }
void* operator new[] (std::size_t size, const std::nothrow_t&) noexcept { try { return allocate (size); } catch (...) { return nullptr; } }
void* operator new (std::size_t size, std::align_val_t a) { return allocateAligned (size, a); }
void* operator new[] (std::size_t size, std::align_val_t a) { return allocateAligned (size, a); }
// Every delete form goes to release, since all memory here came from malloc or aligned_alloc, and
// free releases both.
void operator delete (void* p) noexcept { release (p); }
void operator delete[] (void* p) noexcept { release (p); }
void operator delete (void* p, std::size_t) noexcept { release (p); }
void operator delete[] (void* p, std::size_t) noexcept { release (p); }
void operator delete (void* p, std::align_val_t) noexcept { release (p); }
void operator delete[] (void* p, std::align_val_t) noexcept { release (p); }
void operator delete (void* p, std::size_t, std::align_val_t) noexcept { release (p); }
void operator delete[] (void* p, std::size_t, std::align_val_t) noexcept { release (p); }

namespace countingallocator
{
// The two loads are separate, so work on another thread between them can leave the pair slightly
// out of step.
Counts now() noexcept
{
    return { allocations.load(), releases.load() };
}

bool countsTheCAllocator() noexcept
{
#ifdef THWOMPER_COUNTS_C_ALLOCATOR
    return true;
#else
    return false;
#endif
}
} // namespace countingallocator

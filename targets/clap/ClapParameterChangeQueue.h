#pragma once

#include "targets/clap/ClapAbi.h"

#include <array>
#include <atomic>
#include <mutex>

// Parameter changes made on the plug-in's side (the editor, preset loads),
// waiting to be sent to the host as output events of the next process or
// flush call. Any non-audio thread may push (pushers queue up on a mutex);
// only the thread that processes or flushes drains, without locking or
// allocating.
class ClapParameterChangeQueue
{
public:
    struct Change
    {
        clapabi::EventType type;   // gesture begin, value or gesture end
        clapabi::Id id;
        double value;              // in the parameter's own units
    };

    // False when the queue is full; the change is then lost and the host
    // must re-read the values (see takeOverflow).
    bool push (const Change&);

    template <typename Send>
    void drain (Send&& send)
    {
        auto read = readPosition.load (std::memory_order_relaxed);
        const auto written = writePosition.load (std::memory_order_acquire);

        for (; read != written; ++read)
            send (changes[read % capacity]);

        readPosition.store (read, std::memory_order_release);
    }

    // True once after changes were lost.
    bool takeOverflow() noexcept;

private:
    // Room for a whole kit load (every parameter) several times over.
    static constexpr std::uint32_t capacity = 8192;

    std::array<Change, capacity> changes {};
    std::atomic<std::uint32_t> writePosition { 0 };   // both count up for ever, wrapping together
    std::atomic<std::uint32_t> readPosition { 0 };
    std::mutex pushers;
    std::atomic<bool> overflowed { false };
};

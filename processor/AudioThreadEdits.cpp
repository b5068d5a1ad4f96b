#include "processor/AudioThreadEdits.h"

namespace
{
// Soon enough for a host's "needs saving" mark, rare enough to cost nothing.
constexpr int pollIntervalMs = 50;
} // namespace

AudioThreadEdits::AudioThreadEdits (std::function<void (bool)> pollOnMessageThread)
    : poll (std::move (pollOnMessageThread))
{
    startTimer (pollIntervalMs);
}

AudioThreadEdits::~AudioThreadEdits()
{
    stopTimer();
}

void AudioThreadEdits::timerCallback()
{
    poll (pending.exchange (false, std::memory_order_acquire));
}

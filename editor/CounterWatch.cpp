/*
 * Polls the counter every 250 ms and calls onRaised once for each change it sees, however many
 * raises fell between polls.
 */
#include "editor/CounterWatch.h"

CounterWatch::CounterWatch (const std::atomic<int>& watched, std::function<void()> onCounterRaised)
    : counter (watched), seen (watched.load()), onRaised (std::move (onCounterRaised))
{
    startTimer (250);
}

CounterWatch::~CounterWatch()
{
    stopTimer();
}

void CounterWatch::timerCallback()
{
    if (const auto now = counter.load(); now != seen)
    {
        seen = now;
        onRaised();
    }
}

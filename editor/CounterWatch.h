#pragma once

#include <juce_events/juce_events.h>

#include <atomic>
#include <functional>

// Calls a function on the message thread, within a quarter of a second,
// whenever a counter that any thread may raise has gone up since the last
// look. The counter outlives the watch.
class CounterWatch : private juce::Timer
{
public:
    CounterWatch (const std::atomic<int>& counter, std::function<void()> onRaised);
    ~CounterWatch() override;

private:
    void timerCallback() override;

    const std::atomic<int>& counter;
    int seen;
    std::function<void()> onRaised;
};

#pragma once

#include <juce_events/juce_events.h>

#include <algorithm>

// Records the longest time between two callbacks of a 1 ms timer: the
// longest time the message thread was busy with something else.
class GapTimer : private juce::Timer
{
public:
    GapTimer() { startTimer (1); }
    double longestMilliseconds() const { return longest; }
    bool isRunning() const { return last > 0.0; }

private:
    void timerCallback() override
    {
        const auto now = juce::Time::getMillisecondCounterHiRes();

        if (last > 0.0)
            longest = std::max (longest, now - last);

        last = now;
    }

    double last = 0.0, longest = 0.0;
};

#pragma once

#include <juce_events/juce_events.h>
#include <atomic>
#include <functional>

// Carries edits made on the audio thread to the host. The audio thread may
// not call the host (it locks and posts messages), so it only raises a flag;
// a timer on the message thread takes the flag down and announces. The same
// poll serves whatever else the processor announces from the message thread.
class AudioThreadEdits : private juce::Timer
{
public:
    // poll runs on every tick, told whether the audio thread made an edit since the last.
    explicit AudioThreadEdits (std::function<void (bool audioThreadEdited)> poll);
    ~AudioThreadEdits() override;

    // Audio thread: wait-free.
    void add() noexcept { pending.store (true, std::memory_order_release); }

private:
    void timerCallback() override;

    std::function<void (bool)> poll;
    std::atomic<bool> pending { false };

    JUCE_DECLARE_NON_COPYABLE (AudioThreadEdits)
};

#pragma once

#include <juce_events/juce_events.h>
#include <atomic>
#include <functional>

// Carries edits made on the audio thread to the host. The audio thread may
// not call the host (it locks and posts messages), so it only raises a flag;
// a timer on the message thread takes the flag down and announces.
class AudioThreadEdits : private juce::Timer
{
public:
    explicit AudioThreadEdits (std::function<void()> announceOnMessageThread);
    ~AudioThreadEdits() override;

    // Audio thread: wait-free.
    void add() noexcept { pending.store (true, std::memory_order_release); }

private:
    void timerCallback() override;

    std::function<void()> announce;
    std::atomic<bool> pending { false };

    JUCE_DECLARE_NON_COPYABLE (AudioThreadEdits)
};

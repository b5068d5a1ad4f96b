// The framework's message manager lock, taken over and over from a thread of
// its own while the message loop runs, as a host takes it for every
// parameter text it asks for, and a plug-in when its editor opens and when
// it is destroyed. The message thread must never touch a lock that its taker
// has already left (the build mends the framework's lock for this: see
// cmake/ThwomperFrameworkMends.cmake). Under ThreadSanitizer, which sees the
// framework's message code in the thread build, the unmended lock was
// reported within seconds; elsewhere it aborted a process once in a long while.

#include "tests/editor/GuiHarness.h"

#include <atomic>
#include <thread>

namespace
{
constexpr int secondsTaking = 12;

TEST (MessageManagerLock, TheMessageThreadNeverTouchesALockItsTakerHasLeft)
{
    gui::Initialiser gui;
    std::atomic<bool> stop { false }, ended { false };
    std::atomic<int> taken { 0 };

    std::thread taker ([&]
    {
        while (! stop.load())
        {
            const juce::MessageManagerLock lock;

            if (lock.lockWasGained())
                ++taken;
        }

        ended = true;
    });

    // Sleeping until the next message, as a host's loop does: the message
    // thread answers each lock at once.
    gui::runMessageLoop (secondsTaking * 1000);
    stop = true;
    gui::pumpUntil ([&] { return ended.load(); });
    taker.join();

    EXPECT_GT (taken.load(), 1000);
}
} // namespace

/*
 * Holds threads until each one's shared finished flag turns true, and joins the ended ones under
 * one mutex. The single instance joins every thread still held when it is destroyed.
 */
#include "editor/FinishingThreads.h"

FinishingThreads& FinishingThreads::instance()
{
    static FinishingThreads threads;
    return threads;
}

void FinishingThreads::add (std::thread thread, std::shared_ptr<const std::atomic<bool>> finished)
{
    // This runs before the lock is taken because joinEnded takes the same non-recursive mutex, and
    // holding it here would deadlock.
    joinEnded();
    const std::scoped_lock hold (lock);
    threads.emplace_back (std::move (thread), std::move (finished));
}

size_t FinishingThreads::joinEnded()
{
    const std::scoped_lock hold (lock);

    for (auto it = threads.begin(); it != threads.end();)
    {
        if (*it->second)
        {
            it->first.join();
            it = threads.erase (it);
        }
        else
        {
            ++it;
        }
    }

    return threads.size();
}

FinishingThreads::~FinishingThreads()
{
    for (auto& [thread, finished] : threads)
        thread.join();
}

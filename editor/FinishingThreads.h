#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

// Threads that nobody waits for, or whose owners went before they ended:
// each is joined by the next add after it ended, and all of them when the
// program or module unloads.
class FinishingThreads
{
public:
    static FinishingThreads& instance();

    // Keeps the thread until it has ended, as finished tells.
    void add (std::thread thread, std::shared_ptr<const std::atomic<bool>> finished);
    // Joins the threads that have ended; returns how many still run.
    size_t joinEnded();

    ~FinishingThreads();

private:
    FinishingThreads() = default;

    std::mutex lock;
    std::vector<std::pair<std::thread, std::shared_ptr<const std::atomic<bool>>>> threads;
};

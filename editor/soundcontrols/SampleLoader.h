#pragma once

#include "processor/ThwomperV2AudioProcessor.h"

#include <juce_events/juce_events.h>

#include <array>
#include <atomic>
#include <functional>
#include <mutex>
#include <utility>
#include <vector>

// Imports sample files for the sound panel without holding up the message
// thread: files are decoded on a thread of its own, one import at a time, and
// each result is given to the processor back on the message thread, where the
// owner hears how it ended. A new import for a sound replaces one still going
// for it; the loader's end stops the running import, waits for it and drops
// what was not given yet.
class SampleLoader : private juce::AsyncUpdater
{
public:
    // How an import ended: the file the sound took (none when it took none)
    // and every file refused, with why, in the order tried.
    struct Result
    {
        int soundIndex = -1;
        juce::File taken;
        std::vector<std::pair<juce::File, SampleImport>> refused;
    };

    SampleLoader (ThwomperV2AudioProcessor& processor, std::function<void (const Result&)> onFinished);
    ~SampleLoader() override;

    // Tries the files in order until the sound takes one. Message thread.
    void load (int soundIndex, const juce::Array<juce::File>& files);
    // Whether an import for the sound has not ended yet. Message thread.
    bool isLoading (int soundIndex) const;

private:
    class Job;

    // A job's end, waiting for the message thread.
    struct Decoded
    {
        int soundIndex = -1;
        int generation = 0;
        juce::File file;
        ThwomperV2AudioProcessor::PreparedSample prepared;
        std::vector<std::pair<juce::File, SampleImport>> refused;
    };

    void finish (Decoded decoded);
    void handleAsyncUpdate() override;

    ThwomperV2AudioProcessor& processor;
    std::function<void (const Result&)> onFinished;
    // Each sound's latest import; a job whose number is no longer the latest stops.
    std::array<std::atomic<int>, numSounds> latest {};
    std::array<bool, numSounds> loading {};
    std::mutex decodedLock;
    std::vector<Decoded> decoded;
    juce::ThreadPool pool { 1 };
};

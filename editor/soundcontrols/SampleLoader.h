#pragma once

#include "processor/ThwomperV2AudioProcessor.h"

#include <juce_events/juce_events.h>

#include <array>
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

// Imports sample files for the sound panel without holding up the message
// thread: each import decodes on a thread of its own, and its result is given
// to the processor back on the message thread, where the owner hears how it
// ended. A new import for a sound replaces one still going for it, and starts
// at once. The loader never waits for an import (the threads are joined once
// they have ended, see FinishingThreads): at its end it tells every import to
// stop (each stops at its decoder's next read) and lets them end on their
// own; what they then hold is theirs, and they tell no one.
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
    // A decoding's end, waiting for the message thread.
    struct Decoded
    {
        int soundIndex = -1;
        int generation = 0;
        juce::File file;
        ThwomperV2AudioProcessor::PreparedSample prepared;
        std::vector<std::pair<juce::File, SampleImport>> refused;
    };

    // What the imports share with the loader, and keep while they run.
    struct Mailbox
    {
        std::mutex lock;
        SampleLoader* owner = nullptr;   // none once the loader has gone
        std::vector<Decoded> decoded;
        // Each sound's latest import; an import whose number is no longer the latest stops.
        std::array<std::atomic<int>, numSounds> latest {};
        std::atomic<bool> closed { false };
    };

    static void run (const std::shared_ptr<Mailbox>& mailbox, int soundIndex, int generation, const juce::Array<juce::File>& files);
    void handleAsyncUpdate() override;

    ThwomperV2AudioProcessor& processor;
    std::function<void (const Result&)> onFinished;
    std::shared_ptr<Mailbox> mailbox = std::make_shared<Mailbox>();
    std::array<bool, numSounds> loading {};
};

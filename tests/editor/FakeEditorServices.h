#pragma once

#include "editor/EditorServices.h"

#include <juce_events/juce_events.h>

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

// Stand-ins for what the editor asks of the world outside: a scripted server
// for the update check, and a file browser and a web browser that only note
// what they were asked to open. Nothing reaches the network or starts a program.
namespace fake
{
// What the scripted server answers and what it was asked. Shared between a
// test and the fetchers it hands out, which run on the update check's thread.
class FetchScript
{
public:
    struct Reply
    {
        int status = 200;
        juce::String location;
        std::string body;
    };

    // How a request goes before its answer.
    enum class Stall
    {
        none,
        untilCancelled,          // a slow server: no answer until cancelled (or 30 seconds)
        oneSecondDespiteCancel   // a host-name lookup, which cancel cannot cut short
    };

    // The answers, in the order of the requests; past the end there is no answer.
    explicit FetchScript (std::vector<Reply> replies = {}, Stall stall = Stall::none);

    // Answers the next request (the body whole, whatever the limit) after its stall.
    std::optional<HttpFetcher::Answer> fetch (const juce::URL& address, int maxBodyBytes);

    std::vector<juce::String> addresses() const;
    std::vector<int> bodyLimits() const;

    juce::WaitableEvent fetchStarted { true };
    juce::WaitableEvent cancelled { true };
    std::atomic<long> fetchingThread { 0 };   // the kernel's id of the last thread that fetched
    std::atomic<bool> returnedFromFetch { false };

private:
    const std::vector<Reply> replies;
    const Stall stall;
    mutable std::mutex lock;
    std::vector<juce::String> askedAddresses;
    std::vector<int> askedLimits;
};

// A fetcher that asks the script.
std::unique_ptr<HttpFetcher> makeFetcher (std::shared_ptr<FetchScript> script);

// Which folders and pages the services were asked to open.
struct Openings
{
    std::vector<juce::File> folders;
    std::vector<juce::URL> pages;
};

// Services with the scripted server (none: no update check) and recorders for the rest.
EditorServices services (std::shared_ptr<FetchScript> script, std::shared_ptr<Openings> openings = std::make_shared<Openings>());

// Whether a thread of this process with the kernel's id exists.
bool threadExists (long id);
} // namespace fake

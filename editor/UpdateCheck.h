#pragma once

#include "editor/HttpFetcher.h"

#include <juce_core/juce_core.h>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <thread>
#include <vector>

// The editor's question to the maker's server: which version is the latest?
// The answer is outside input, so it is taken only over https, from a 200
// answer of at most a few bytes that reads as a version number; anything else
// counts as "no newer version".

// The parts of a version text between its dots, each read as the C function
// atoi reads (leading white space, a sign, then digits up to anything else; no
// digits read 0), except that a number past the range of int stays at its end.
std::vector<int> parseVersion (const juce::String& text);

// Whether a server's text counts as a version: digits and dots beginning with
// a digit, then optionally "-" or "+" and letters, digits and dots; 32
// characters at most.
bool isVersionText (std::string_view text);

// Whether theirs names a later version than mine, comparing parts as numbers
// (a missing part reads 0); never when theirs is not a version text.
bool isNewerVersion (const juce::String& theirs, const juce::String& mine);

// The latest version as the server at address names it (trimmed of white
// space), or nothing: only https addresses, at most 5 redirects each to an
// https address, status 200, at most 64 bytes read, a version text.
std::optional<juce::String> fetchLatestVersion (HttpFetcher& fetcher, const juce::URL& address);

// What the update check reports to, on the message thread: whether a newer
// version is available, and its text.
using UpdateCallback = std::function<void (bool available, const juce::String& version)>;

// Asks the server at address; returns its version when it is newer than ownVersion.
std::optional<juce::String> runUpdateCheck (HttpFetcher& fetcher, const juce::URL& address, const juce::String& ownVersion);

// Posts callback (true, version) to the message thread.
void deliverUpdateVersion (UpdateCallback callback, juce::String version);

//==============================================================================
// One update check on a thread of its own, which its owner's destruction
// cancels and joins. A newer version is delivered to the callback through the
// message thread, never after the owner went. The destruction waits a moment
// at most: a request that cancel cannot stop at once (a host-name lookup)
// leaves a thread that is joined after it has ended, and at the latest when the
// program or the plug-in's module unloads, so that it never outlives the code
// it runs.
class UpdateCheckThread
{
public:
    UpdateCheckThread (std::unique_ptr<HttpFetcher> fetcher, juce::URL address, juce::String ownVersion, UpdateCallback onNewerVersion);
    ~UpdateCheckThread();

    bool isRunning() const { return ! check->finished; }

private:
    // What the thread uses, shared with it, so that it may outlive its owner.
    struct Check
    {
        std::unique_ptr<HttpFetcher> fetcher;
        juce::URL address;
        juce::String ownVersion;
        UpdateCallback onNewerVersion;
        std::atomic<bool> ownerGone { false };
        std::atomic<bool> finished { false };
        juce::WaitableEvent ended {};
    };

    static void run (Check& check);

    std::shared_ptr<Check> check;
    std::thread thread;

    JUCE_DECLARE_NON_COPYABLE (UpdateCheckThread)
};

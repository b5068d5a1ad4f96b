#pragma once

#include <juce_core/juce_core.h>

#include <memory>
#include <optional>

// One HTTP GET without following redirects: the web, or a test's stand-in.
class HttpFetcher
{
public:
    struct Answer
    {
        int status = 0;            // the HTTP status code
        juce::String location;     // the "Location" header (where a redirect points)
        juce::MemoryBlock body;    // the first bytes of the body, at most the number asked for
    };

    virtual ~HttpFetcher() = default;

    // Blocks until an answer came, the request failed or cancel was called;
    // returns the answer, or nothing.
    virtual std::optional<Answer> fetch (const juce::URL& address, int maxBodyBytes) = 0;

    // Any thread: a running fetch returns at once with nothing, and so does every later one.
    virtual void cancel() = 0;
};

// The web through libcurl: a 3-second connection timeout, 10 seconds for the
// whole request, and only the protocols named ("https", or "http,https" for a
// test's server on this machine).
std::unique_ptr<HttpFetcher> makeWebFetcher (const char* allowedProtocols = "https");

/*
 * Fetches one HTTP answer at a time through libcurl. makeWebFetcher builds a CurlFetcher, whose
 * fetch sets up an easy handle and runs it on the fetcher's single multi handle until it ends or
 * cancel wakes it. It hands back the status, the redirect target and at most maxBodyBytes of body.
 * cancel may be called from another thread: it sets an atomic flag and wakes the poll, and since
 * the flag is never cleared, every fetch after it returns nothing. A failed setup or transfer also
 * returns nothing, except a transfer cut off at the body limit.
 */
#include "editor/HttpFetcher.h"

#include <curl/curl.h>

#include <algorithm>
#include <atomic>

namespace
{
// Connecting may take 3 seconds and the whole transfer 10; setOptions also ends a transfer that
// stays under 100 bytes a second for 3 seconds.
constexpr int connectionTimeoutMs = 3000;
constexpr int transferTimeoutMs = 10000;

// One request at a time through libcurl's multi interface, so that cancel can
// wake a waiting request at once from another thread. Redirects are not
// followed: the caller decides where to go next.
class CurlFetcher final : public HttpFetcher
{
public:
    explicit CurlFetcher (const char* allowedProtocols) : protocols (allowedProtocols)
    {
        // A function-local static, so libcurl's global setup runs once per process, before the
        // first multi handle is made, however many fetchers exist.
        static const auto initialised = curl_global_init (CURL_GLOBAL_DEFAULT);
        juce::ignoreUnused (initialised);
        // May be null; fetch then returns nothing every time.
        multi = curl_multi_init();
    }

    ~CurlFetcher() override
    {
        if (multi != nullptr)
            curl_multi_cleanup (multi);
    }

    std::optional<Answer> fetch (const juce::URL& address, int maxBodyBytes) override
    {
        // Created before the checks so that every return path frees it; it leaves the multi handle
        // before it is cleaned up at the end of this scope.
        const std::unique_ptr<CURL, decltype (&curl_easy_cleanup)> easy (curl_easy_init(), curl_easy_cleanup);

        if (multi == nullptr || easy == nullptr || cancelled)
            return {};

        // A negative limit reads as 0, and a limit of 0 keeps no bytes: keepBody marks the body
        // full on its first call, and the transfer ends with a write error that counts as success.
        Body body { {}, (size_t) std::max (maxBodyBytes, 0), false };
        const auto url = address.toString (true);

        if (! setOptions (easy.get(), url, body) || curl_multi_add_handle (multi, easy.get()) != CURLM_OK)
            return {};

        const auto result = perform (easy.get());
        curl_multi_remove_handle (multi, easy.get());

        // A body cut short at its limit is what was asked for.
        if (cancelled || (result != CURLE_OK && ! (result == CURLE_WRITE_ERROR && body.full)))
            return {};

        Answer answer;
        long status = 0;
        char* redirect = nullptr;
        // Status stays 0 when no response arrived; location is empty unless the answer names a
        // redirect, which is only reported, not followed.
        curl_easy_getinfo (easy.get(), CURLINFO_RESPONSE_CODE, &status);
        curl_easy_getinfo (easy.get(), CURLINFO_REDIRECT_URL, &redirect);
        answer.status = (int) status;
        answer.location = redirect != nullptr ? juce::String::fromUTF8 (redirect) : juce::String();
        answer.body = std::move (body.bytes);
        return answer;
    }

    void cancel() override
    {
        cancelled = true;

        if (multi != nullptr)
            curl_multi_wakeup (multi);
    }

private:
    struct Body
    {
        juce::MemoryBlock bytes;
        size_t limit;
        bool full;
    };

    static size_t keepBody (char* data, size_t size, size_t count, void* userData)
    {
        auto& body = *static_cast<Body*> (userData);
        const auto bytes = size * count;
        // With limit 64 and a first chunk of 100 bytes, 64 are kept, the body is marked full and 0
        // is returned, which libcurl reports as CURLE_WRITE_ERROR.
        const auto kept = std::min (bytes, body.limit - body.bytes.getSize());
        body.bytes.append (data, kept);
        body.full = body.bytes.getSize() == body.limit;
        // Fewer bytes than given ends the transfer.
        return body.full ? 0 : bytes;
    }

    bool setOptions (CURL* easy, const juce::String& url, Body& body) const
    {
        return curl_easy_setopt (easy, CURLOPT_URL, url.toRawUTF8()) == CURLE_OK
               && curl_easy_setopt (easy, CURLOPT_PROTOCOLS_STR, protocols) == CURLE_OK
               && curl_easy_setopt (easy, CURLOPT_FOLLOWLOCATION, 0L) == CURLE_OK
               && curl_easy_setopt (easy, CURLOPT_HTTPGET, 1L) == CURLE_OK
               && curl_easy_setopt (easy, CURLOPT_NOSIGNAL, 1L) == CURLE_OK
               && curl_easy_setopt (easy, CURLOPT_CONNECTTIMEOUT_MS, (long) connectionTimeoutMs) == CURLE_OK
               && curl_easy_setopt (easy, CURLOPT_LOW_SPEED_LIMIT, 100L) == CURLE_OK
               && curl_easy_setopt (easy, CURLOPT_LOW_SPEED_TIME, 3L) == CURLE_OK
               && curl_easy_setopt (easy, CURLOPT_TIMEOUT_MS, (long) transferTimeoutMs) == CURLE_OK
               && curl_easy_setopt (easy, CURLOPT_WRITEFUNCTION, keepBody) == CURLE_OK
               && curl_easy_setopt (easy, CURLOPT_WRITEDATA, &body) == CURLE_OK;
    }

    // Runs the transfer until it ends or cancel wakes it; returns its result.
    CURLcode perform (CURL* easy)
    {
        int running = 1;

        while (running > 0 && ! cancelled)
        {
            if (curl_multi_perform (multi, &running) != CURLM_OK)
                return CURLE_FAILED_INIT;

            if (running > 0 && curl_multi_poll (multi, nullptr, 0, 1000, nullptr) != CURLM_OK)
                return CURLE_FAILED_INIT;
        }

        int left = 0;

        // A transfer stopped by cancel leaves no done message for this handle, so the aborted code
        // below is returned.
        while (const auto* message = curl_multi_info_read (multi, &left))
            if (message->msg == CURLMSG_DONE && message->easy_handle == easy)
                return message->data.result;

        return CURLE_ABORTED_BY_CALLBACK;
    }

    // Held as a pointer, not copied: the caller's text must stay alive as long as the fetcher.
    const char* const protocols;
    CURLM* multi = nullptr;
    std::atomic<bool> cancelled { false };
};
} // namespace

std::unique_ptr<HttpFetcher> makeWebFetcher (const char* allowedProtocols)
{
    return std::make_unique<CurlFetcher> (allowedProtocols);
}


/*
 * Checks on a background thread whether a newer version is published. fetchLatestVersion asks an
 * https address through an HttpFetcher, follows a limited number of redirects, and reads a short
 * version text from the body. isNewerVersion then compares that text part by part with the running
 * version. UpdateCheckThread shares a Check with its thread: run posts a newer version to the
 * message thread only while the owner lives, and the destructor cancels the fetch and either joins
 * the thread or hands it to FinishingThreads.
 */
#include "editor/UpdateCheck.h"
#include "editor/FinishingThreads.h"

#include <juce_events/juce_events.h>

#include <algorithm>
#include <atomic>
#include <limits>

namespace
{
// Redirects followed; one more redirect answer after these ends the check with nothing.
constexpr int maxRedirects = 5;
// Both the most the fetcher is asked for and the most of a body that is read.
constexpr int maxAnswerBytes = 64;
constexpr size_t maxVersionLength = 32;
// How long closing waits for a cancelled request to end before leaving it to end by itself.
constexpr int cancelGraceMs = 100;

// The framework's char overloads test ASCII only: no locale, no UTF-8.
using Chars = juce::CharacterFunctions;

// atoi's reading of one part, staying at the end of int's range instead of overflowing.
int readPart (const juce::String& part)
{
    auto p = part.getCharPointer();

    while (Chars::isWhitespace (*p))
        ++p;

    const bool negative = *p == '-';

    if (*p == '-' || *p == '+')
        ++p;

    const juce::int64 limit = negative ? -(juce::int64) std::numeric_limits<int>::min() : std::numeric_limits<int>::max();
    juce::int64 value = 0;

    // Capping at the limit stops the growth, so "99999999999" reads as 2147483647, and with a
    // minus sign as the lowest int.
    for (; *p >= '0' && *p <= '9'; ++p)
        value = std::min (value * 10 + (*p - '0'), limit);

    return (int) (negative ? -value : value);
}

bool isHttps (const juce::URL& address)
{
    return address.getScheme().equalsIgnoreCase ("https");
}

bool isRedirect (int status)
{
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

// The version text of an answer's body, trimmed of white space, or nothing.
std::optional<juce::String> versionInAnswer (const juce::MemoryBlock& body)
{
    std::string_view text (static_cast<const char*> (body.getData()), std::min (body.getSize(), (size_t) maxAnswerBytes));

    while (! text.empty() && Chars::isWhitespace (text.front()))
        text.remove_prefix (1);

    while (! text.empty() && Chars::isWhitespace (text.back()))
        text.remove_suffix (1);

    // Whitespace is trimmed first, so "1.4.2" followed by a newline is accepted.
    if (! isVersionText (text))
        return {};

    return juce::String (text.data(), text.size());
}
} // namespace

//==============================================================================
std::vector<int> parseVersion (const juce::String& text)
{
    std::vector<int> parts;

    // Each dot-separated part is read like atoi, so "2-beta" counts as 2.
    for (const auto& part : juce::StringArray::fromTokens (text, ".", ""))
        parts.push_back (readPart (part));

    return parts;
}

bool isVersionText (std::string_view text)
{
    if (text.empty() || text.size() > maxVersionLength || ! Chars::isDigit (text.front()))
        return false;

    size_t i = 0;

    while (i < text.size() && (Chars::isDigit (text[i]) || text[i] == '.'))
        ++i;

    if (i == text.size())
        return true;

    // A suffix starts with - or + and must not be empty: "1.2-rc1" passes and "1.2-" fails, while
    // "v1.2" already failed on its first character.
    if ((text[i] != '-' && text[i] != '+') || i + 1 == text.size())
        return false;

    return std::all_of (text.begin() + (std::ptrdiff_t) i + 1, text.end(), [] (char c) { return Chars::isLetterOrDigit (c) || c == '.'; });
}

bool isNewerVersion (const juce::String& theirs, const juce::String& mine)
{
    if (! isVersionText (theirs.toStdString()))
        return false;

    const auto theirParts = parseVersion (theirs);
    const auto myParts = parseVersion (mine);
    const auto partAt = [] (const std::vector<int>& parts, size_t i) { return i < parts.size() ? parts[i] : 0; };

    // Missing parts count as 0, so 1.2 and 1.2.0 are equal and neither is newer; 1.10 beats 1.9
    // because parts compare as numbers.
    for (size_t i = 0; i < std::max (theirParts.size(), myParts.size()); ++i)
        if (partAt (myParts, i) != partAt (theirParts, i))
            return partAt (myParts, i) < partAt (theirParts, i);

    return false;
}

std::optional<juce::String> fetchLatestVersion (HttpFetcher& fetcher, const juce::URL& address)
{
    auto next = address;

    // A location without the https scheme ends the loop before fetching, so only https requests
    // are made.
    for (int redirects = 0; isHttps (next); ++redirects)
    {
        const auto answer = fetcher.fetch (next, maxAnswerBytes);

        if (! answer.has_value())
            return {};

        if (answer->status == 200)
            return versionInAnswer (answer->body);

        if (! isRedirect (answer->status) || redirects == maxRedirects)
            return {};

        next = juce::URL (answer->location.trim());
    }

    return {};
}

std::optional<juce::String> runUpdateCheck (HttpFetcher& fetcher, const juce::URL& address, const juce::String& ownVersion)
{
    const auto latest = fetchLatestVersion (fetcher, address);
    return latest.has_value() && isNewerVersion (*latest, ownVersion) ? latest : std::nullopt;
}

void deliverUpdateVersion (UpdateCallback callback, juce::String version)
{
    // The callback runs later on the message thread, always with true and the version.
    juce::MessageManager::callAsync ([callback = std::move (callback), version = std::move (version)] { callback (true, version); });
}

//==============================================================================
UpdateCheckThread::UpdateCheckThread (std::unique_ptr<HttpFetcher> fetcher, juce::URL address, juce::String ownVersion, UpdateCallback callback)
    : check (new Check { std::move (fetcher), std::move (address), std::move (ownVersion), std::move (callback) }),
      thread ([shared = check] { run (*shared); })
{
}

UpdateCheckThread::~UpdateCheckThread()
{
    check->ownerGone = true;
    check->fetcher->cancel();

    // Joined only when run signalled within the grace time. Otherwise the thread goes to
    // FinishingThreads with a pointer to its finished flag that shares ownership of the Check, so
    // the destructor does not block.
    if (check->ended.wait (cancelGraceMs))
        thread.join();
    else
        FinishingThreads::instance().add (std::move (thread), std::shared_ptr<const std::atomic<bool>> (check, &check->finished));
}

void UpdateCheckThread::run (Check& check)
{
    const auto newer = runUpdateCheck (*check.fetcher, check.address, check.ownVersion);

    // ownerGone is checked here so a check that outlives its owner posts nothing.
    if (newer.has_value() && ! check.ownerGone)
        deliverUpdateVersion (check.onNewerVersion, *newer);

    check.finished = true;
    check.ended.signal();
}

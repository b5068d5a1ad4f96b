// The update check's reading of a server: which versions count as newer, which
// answers count at all (status, redirects, size, text), and the web client
// against a server on this machine: no redirect followed, a few bytes read, a
// slow request cancelled at once. Outside input and a second thread: run under
// the sanitizers.

#include "editor/EditorServices.h"
#include "tests/editor/FakeEditorServices.h"
#include "tests/editor/LoopbackHttpServer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <thread>

namespace
{
TEST (UpdateCheckVersions, PartsCompareAsNumbersAndOnlyVersionTextCounts)
{
    // A suffix after '-' is allowed but ignored in the comparison, so "1.6.0-beta" counts as 1.6.0
    // and "1.5.0+build7" is not newer. The last two answers differ only in one more trailing 0,
    // and their parts are equal, so the longer one is refused by a limit on the text's length.
    const struct { const char* answer; bool newer; } cases[] = {
        { "1.5.1", true }, { "1.6", true }, { "2", true }, { "1.10.0", true }, { "1.6.0-beta", true },
        { "1.5", false }, { "1.5.0", false }, { "1.4.9", false }, { "0.9.9", false }, { "V2.0", false },
        { "1.5.0.0", false }, { "1.5.0.1", true }, { "1..6", false }, { "1.6.", true }, { "1.5.0+build7", false },
        // A number past int's range saturates instead of overflowing.
        { "99999999999999999999", true }, { "1.99999999999999999999", true },
        // Not a version's text: never newer.
        { "", false }, { " 2.0", false }, { "2.0 ", false }, { "-2.0", false }, { "+2", false }, { "2.0-", false },
        { "2.0-be ta", false }, { "2.0\x01", false }, { "2\x1b[31m", false }, { "2.0\n3.0", false }, { "<html>2.0", false },
        { "2.0-\xc3\xa9t\xc3\xa9", false }, { "2.0.0.0.0.0.0.0.0.0.0.0.0.0.0.00", true }, { "2.0.0.0.0.0.0.0.0.0.0.0.0.0.0.000", false },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.answer);
        // SCOPED_TRACE makes each failure name its answer. fromUTF8 passes the accented case
        // through as real text rather than as bytes.
        EXPECT_EQ (isNewerVersion (juce::String::fromUTF8 (c.answer), "1.5.0"), c.newer);
    }
}

// parseVersion splits on '.' and reads each part as atoi would: leading blanks and a sign are
// taken, and reading stops at the first non-digit. An empty or non-numeric part gives 0, so "V2"
// gives 0. The empty text gives no parts, and "1." gives a trailing 0. A number outside int's
// range clamps to INT_MAX or INT_MIN; 2147483648 is one past INT_MAX and becomes INT_MAX.
TEST (UpdateCheckVersions, PartsReadAsAtoiReadsButSaturate)
{
    const struct { const char* text; std::vector<int> parts; } cases[] = {
        { "", {} }, { "1.5.0", { 1, 5, 0 } }, { "1..2", { 1, 0, 2 } }, { "1.", { 1, 0 } }, { " 7.x", { 7, 0 } },
        { "1.6.0-beta", { 1, 6, 0 } }, { "+3.-4", { 3, -4 } }, { "V2.0", { 0, 0 } },
        { "99999999999999999999", { INT_MAX } }, { "-99999999999999999999", { INT_MIN } }, { "2147483648.-2147483648", { INT_MAX, INT_MIN } },
    };

    for (const auto& c : cases)
        EXPECT_EQ (parseVersion (c.text), c.parts) << c.text;
}

//==============================================================================
using Reply = fake::FetchScript::Reply;

// Built with a query string, so the scripted fetcher is expected to see this exact https address
// as the first request.
const juce::URL updateAddress ("https://updates.example.test/latest_version.txt?r=12");

// A scripted reply with the given status, a location and an empty body.
Reply redirectTo (const char* location, int status = 302)
{
    return { status, location, {} };
}

// The fake fetcher replays the replies in order and records every address and body limit it was
// asked for. Redirects are followed only to absolute https places. Five are followed, giving six
// requests and a version. A sixth redirect ends the check with no seventh request. A plain http
// start address is refused before any request.
TEST (UpdateCheckAnswers, OnlyAnOkAnswerOverHttpsGivesAVersion)
{
    // 1 << 20 = 1048576 digits, far past the 64-byte limit every fetch is expected to pass.
    const std::string megabyteOfDigits (1 << 20, '7');
    const auto sixRedirects = std::vector<Reply> (6, redirectTo ("https://updates.example.test/next"));
    auto fiveRedirectsThenOk = std::vector<Reply> (5, redirectTo ("https://updates.example.test/next"));
    fiveRedirectsThenOk.push_back ({ 200, {}, "1.6" });

    const struct
    {
        const char* what;
        juce::URL address;
        std::vector<Reply> replies;
        std::optional<juce::String> version;
        // How many addresses the fetcher was asked for. A redirect that is refused still counts as
        // one request, which is the redirect's own.
        size_t requests;
    } cases[] = {
        { "a version", updateAddress, { { 200, {}, "1.6.0" } }, "1.6.0", 1 },
        { "trimmed of white space", updateAddress, { { 200, {}, " \t1.6.0\r\n" } }, "1.6.0", 1 },
        { "with a suffix", updateAddress, { { 200, {}, "1.6.0-beta" } }, "1.6.0-beta", 1 },
        { "a huge number", updateAddress, { { 200, {}, "99999999999999999999" } }, "99999999999999999999", 1 },
        { "status 404", updateAddress, { { 404, {}, "9.9" } }, std::nullopt, 1 },
        { "status 500", updateAddress, { { 500, {}, "9.9" } }, std::nullopt, 1 },
        { "status 204", updateAddress, { { 204, {}, "9.9" } }, std::nullopt, 1 },
        { "a megabyte of digits", updateAddress, { { 200, {}, megabyteOfDigits } }, std::nullopt, 1 },
        { "control characters", updateAddress, { { 200, {}, "9.9\x07\x08\x08\x08" } }, std::nullopt, 1 },
        { "a NUL inside", updateAddress, { { 200, {}, std::string ("9.9\0 2", 6) } }, std::nullopt, 1 },
        { "a web page", updateAddress, { { 200, {}, "<html><body>9.9</body></html>" } }, std::nullopt, 1 },
        { "empty", updateAddress, { { 200, {}, "" } }, std::nullopt, 1 },
        { "no answer", updateAddress, {}, std::nullopt, 1 },
        { "a redirect to https", updateAddress, { redirectTo ("https://mirror.example.test/v.txt"), { 200, {}, "1.6" } }, "1.6", 2 },
        { "a permanent redirect to https", updateAddress, { redirectTo ("https://mirror.example.test/v.txt", 308), { 200, {}, "1.6" } }, "1.6", 2 },
        { "a redirect to http", updateAddress, { redirectTo ("http://mirror.example.test/v.txt"), { 200, {}, "9.9" } }, std::nullopt, 1 },
        { "a redirect to another scheme", updateAddress, { redirectTo ("file:///etc/passwd"), { 200, {}, "9.9" } }, std::nullopt, 1 },
        { "a redirect without a place", updateAddress, { redirectTo (""), { 200, {}, "9.9" } }, std::nullopt, 1 },
        { "a relative redirect", updateAddress, { redirectTo ("/v.txt"), { 200, {}, "9.9" } }, std::nullopt, 1 },
        { "five redirects", updateAddress, fiveRedirectsThenOk, "1.6", 6 },
        { "six redirects", updateAddress, sixRedirects, std::nullopt, 6 },
        { "an http address", juce::URL ("http://updates.example.test/latest_version.txt"), { { 200, {}, "9.9" } }, std::nullopt, 0 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        const auto script = std::make_shared<fake::FetchScript> (c.replies);
        const auto fetcher = fake::makeFetcher (script);
        // The address is checked before the version, so a failure names the case.
        EXPECT_EQ (fetchLatestVersion (*fetcher, c.address), c.version);
        EXPECT_EQ (script->addresses().size(), c.requests);

        // Every fetch, redirects included, asks for at most 64 bytes.
        for (const auto limit : script->bodyLimits())
            EXPECT_EQ (limit, 64) << "reads at most 64 bytes";

        // No http or other scheme ever reaches the fetcher, even from a redirect.
        for (const auto& address : script->addresses())
            EXPECT_TRUE (address.startsWith ("https://")) << address;
    }
}

// runUpdateCheck gives back the answer only when it is newer than the running version "1.5.0".
// Equal, older and non-version answers give nothing.
TEST (UpdateCheckAnswers, TheRunReportsOnlyANewerVersion)
{
    const struct { const char* answer; bool reported; } cases[] = { { "1.5.1", true }, { "1.5.0", false }, { "1.4", false }, { "x", false } };

    for (const auto& c : cases)
    {
        const auto fetcher = fake::makeFetcher (std::make_shared<fake::FetchScript> (std::vector<Reply> { { 200, {}, c.answer } }));
        EXPECT_EQ (runUpdateCheck (*fetcher, updateAddress, "1.5.0"), c.reported ? std::optional<juce::String> (c.answer) : std::nullopt) << c.answer;
    }
}

// The version pinned here is the same "1.5.0" that the other cases compare against.
TEST (UpdateCheckAnswers, TheBuiltInAddressesAreHttps)
{
    EXPECT_EQ (maker::updateAddress().getScheme(), "https");
    EXPECT_EQ (maker::homePage().getScheme(), "https");
    EXPECT_EQ (maker::programVersion(), "1.5.0");
}

//==============================================================================
// The web client against a server on 127.0.0.1.
class WebFetcher : public testing::Test
{
protected:
    static void SetUpTestSuite() { setenv ("no_proxy", "127.0.0.1", 1); }

    // Each request the server reads is routed to answer with its path.
    LoopbackHttpServer server { [this] (const std::string& path, LoopbackHttpServer::Connection& connection) { answer (path, connection); } };

    // An absolute http address on the loopback server for the given path.
    juce::URL at (const std::string& path) const { return juce::URL (juce::String (server.address (path))); }

private:
    // A fixed raw HTTP reply for each path, and 500 for anything else. "/moved" points at
    // "/elsewhere" on the same server, so a followed redirect would show up as a fourth path.
    void answer (const std::string& path, LoopbackHttpServer::Connection& connection)
    {
        if (path == "/version")
            connection.send ("HTTP/1.1 200 OK\r\nContent-Length: 6\r\nConnection: close\r\n\r\n1.6.0\n");
        else if (path == "/moved")
            connection.send ("HTTP/1.1 302 Found\r\nLocation: " + server.address ("/elsewhere") + "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
        else if (path == "/missing")
            connection.send ("HTTP/1.1 404 Not Found\r\nContent-Length: 3\r\nConnection: close\r\n\r\n9.9");
        else if (path == "/megabyte")
            connection.send ("HTTP/1.1 200 OK\r\nContent-Length: 1048576\r\nConnection: close\r\n\r\n" + std::string (1 << 20, '7'));
        else if (path == "/slow")
            sendHeadersForEver (connection);
        else
            connection.send ("HTTP/1.1 500 Server Error\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
    }

    // A server that never finishes its headers, yet sends fast enough for the
    // client never to give up by itself.
    static void sendHeadersForEver (LoopbackHttpServer::Connection& connection)
    {
        // A failed first send means the client is gone, so nothing more is sent.
        if (! connection.send ("HTTP/1.1 200 OK\r\n"))
            return;

        // At most 400 lines, 100 ms apart, which is about 40 seconds in total. The loop ends early
        // when the server is stopping or a send fails, which happens once the client has closed
        // the connection.
        for (int i = 0; i < 400 && ! *connection.stopping && connection.send ("X-Padding: " + std::string (200, 'x') + "\r\n"); ++i)
            std::this_thread::sleep_for (std::chrono::milliseconds (100));
    }
};

TEST_F (WebFetcher, ReportsStatusAndRedirectWithoutFollowingAndReadsAtMostTheLimit)
{
    ASSERT_TRUE (server.isListening());
    // This fetcher is allowed both http and https, so it can reach the plain-http loopback server.
    const auto fetcher = makeWebFetcher ("http,https");

    // The body is six bytes ("1.6.0\n"), within the 64-byte limit, so it arrives whole.
    const auto version = fetcher->fetch (at ("/version"), 64);
    ASSERT_TRUE (version.has_value());
    EXPECT_EQ (version->status, 200);
    EXPECT_EQ (version->body.toString(), "1.6.0\n");

    // The 302 comes back as the answer itself, with its Location, instead of being followed.
    const auto moved = fetcher->fetch (at ("/moved"), 64);
    ASSERT_TRUE (moved.has_value());
    EXPECT_EQ (moved->status, 302);
    EXPECT_EQ (moved->location, juce::String (server.address ("/elsewhere")));

    const auto missing = fetcher->fetch (at ("/missing"), 64);
    ASSERT_TRUE (missing.has_value());
    EXPECT_EQ (missing->status, 404);

    // The server sends 1048576 bytes, but only the first 64 are kept.
    const auto megabyte = fetcher->fetch (at ("/megabyte"), 64);
    ASSERT_TRUE (megabyte.has_value());
    EXPECT_EQ (megabyte->body.getSize(), 64u);

    // "/elsewhere" never appears, which proves the redirect was not followed.
    EXPECT_EQ (server.requestedPaths(), (std::vector<std::string> { "/version", "/moved", "/missing", "/megabyte" })) << "the redirect was not followed";

    // makeWebFetcher with no schemes refuses the http address.
    EXPECT_FALSE (makeWebFetcher()->fetch (at ("/version"), 64).has_value()) << "the editor's fetcher speaks https only";
    // The count is still four, so the refused fetch never reached the server.
    EXPECT_EQ (server.requestedPaths().size(), 4u);
}

TEST_F (WebFetcher, CancellingEndsASlowRequestAtOnceAndEveryLaterOne)
{
    ASSERT_TRUE (server.isListening());
    const auto fetcher = makeWebFetcher ("http,https");
    // answer starts with a value, so finding it empty later proves the fetch itself returned
    // nothing.
    std::optional<HttpFetcher::Answer> answer { HttpFetcher::Answer {} };
    std::atomic<bool> returned { false };
    // The fetch blocks on its own thread so that this thread can cancel it.
    std::thread request ([&] { answer = fetcher->fetch (at ("/slow"), 64); returned = true; });

    // Waits until the server has the request, so the cancel hits a fetch already in flight.
    while (server.requestedPaths().empty())
        std::this_thread::sleep_for (std::chrono::milliseconds (5));

    // After 300 ms the server has sent only about three of its 400 header lines, so the fetch must
    // still be waiting.
    std::this_thread::sleep_for (std::chrono::milliseconds (300));
    ASSERT_FALSE (returned) << "the server is still sending headers";

    const auto start = std::chrono::steady_clock::now();
    // The cancel is timed from here to the end of the join.
    fetcher->cancel();
    request.join();
    const auto waited = std::chrono::steady_clock::now() - start;

    EXPECT_FALSE (answer.has_value());
    // Without the cancel the request would last the server's 40 seconds.
    EXPECT_LT (waited, std::chrono::seconds (5));

    // Once cancelled, the fetcher stays cancelled: a later fetch returns nothing at once.
    EXPECT_FALSE (fetcher->fetch (at ("/version"), 64).has_value());
    // Only "/slow" was ever requested, so the later fetch sent nothing.
    EXPECT_EQ (server.requestedPaths().size(), 1u) << "a cancelled fetcher sends nothing";
}
} // namespace

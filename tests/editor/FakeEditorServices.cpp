/*
 * Backs the fakes for the editor's outside services. Each ScriptedFetcher passes its fetch and
 * cancel calls on to a FetchScript it shares with the test. The script records every address and
 * body limit under its mutex, signals fetchStarted, and stalls as configured. It then answers with
 * the reply whose index is the request's position in the order of requests. services builds
 * EditorServices from a fetcher factory, present only when a script is given, and two recorders
 * that append to a shared Openings.
 */
#include "tests/editor/FakeEditorServices.h"

#include <sys/syscall.h>
#include <unistd.h>

namespace fake
{
namespace
{
class ScriptedFetcher final : public HttpFetcher
{
public:
    explicit ScriptedFetcher (std::shared_ptr<FetchScript> s) : script (std::move (s)) {}

    std::optional<Answer> fetch (const juce::URL& address, int maxBodyBytes) override
    {
        auto answer = script->fetch (address, maxBodyBytes);
        // This is set on every return, including a cancel or no answer, so a test can tell that
        // the fetching thread has left fetch.
        script->returnedFromFetch = true;
        return answer;
    }

    // Only signals the shared event. A stalled fetch on another thread wakes from its wait on that
    // event.
    void cancel() override { script->cancelled.signal(); }

private:
    std::shared_ptr<FetchScript> script;
};
} // namespace

FetchScript::FetchScript (std::vector<Reply> r, Stall s) : replies (std::move (r)), stall (s) {}

std::optional<HttpFetcher::Answer> FetchScript::fetch (const juce::URL& address, int maxBodyBytes)
{
    size_t request = 0;

    {
        const std::scoped_lock hold (lock);
        // The count of earlier requests, read under the lock, is this request's index. The first
        // request gets replies[0], and fetchers running at the same time each get a different
        // index.
        request = askedAddresses.size();
        askedAddresses.push_back (address.toString (true));
        askedLimits.push_back (maxBodyBytes);
    }

    // The kernel thread id is stored, which threadExists can look up later.
    fetchingThread = (long) syscall (SYS_gettid);
    fetchStarted.signal();

    if (stall == Stall::untilCancelled)
    {
        // Waits at most 30 seconds. There is no answer whether the wait ended by cancel or by
        // timeout.
        cancelled.wait (30000);
        return {};
    }

    // The one-second stall ignores cancel and still answers. With no stall, a cancel that came
    // before this point means no answer.
    if (stall == Stall::oneSecondDespiteCancel)
        juce::Thread::sleep (1000);
    else if (cancelled.wait (0))
        return {};

    if (request >= replies.size())
        return {};

    const auto& reply = replies[request];
    HttpFetcher::Answer answer;
    answer.status = reply.status;
    answer.location = reply.location;
    // The whole body is copied, whatever maxBodyBytes says.
    answer.body.append (reply.body.data(), reply.body.size());
    return answer;
}

std::vector<juce::String> FetchScript::addresses() const
{
    const std::scoped_lock hold (lock);
    return askedAddresses;
}

std::vector<int> FetchScript::bodyLimits() const
{
    const std::scoped_lock hold (lock);
    return askedLimits;
}

std::unique_ptr<HttpFetcher> makeFetcher (std::shared_ptr<FetchScript> script)
{
    return std::make_unique<ScriptedFetcher> (std::move (script));
}

EditorServices services (std::shared_ptr<FetchScript> script, std::shared_ptr<Openings> openings)
{
    EditorServices s;

    if (script != nullptr)
        s.makeUpdateFetcher = [script] { return makeFetcher (script); };

    s.openFolder = [openings] (const juce::File& folder) { openings->folders.push_back (folder); };
    s.openInBrowser = [openings] (const juce::URL& page) { openings->pages.push_back (page); };
    return s;
}

bool threadExists (long id)
{
    // An id of 0 means no fetch has run yet. /proc/self/task holds one entry for each live thread
    // of this process.
    return id != 0 && juce::File ("/proc/self/task/" + juce::String (id)).exists();
}
} // namespace fake

/*
 * Runs each import on a thread of its own that talks only to a shared mailbox. The thread polls
 * the mailbox's latest numbers and closed flag to stop early, and posts its result there under the
 * lock. On the message thread, handleAsyncUpdate drains the mailbox, skips replaced imports and
 * hands decoded files to the processor.
 */
#include "editor/soundcontrols/SampleLoader.h"
#include "editor/FinishingThreads.h"

SampleLoader::SampleLoader (ThwomperV2AudioProcessor& p, std::function<void (const Result&)> finished)
    : processor (p), onFinished (std::move (finished))
{
    mailbox->owner = this;
}

SampleLoader::~SampleLoader()
{
    {
        const std::scoped_lock hold (mailbox->lock);
        mailbox->owner = nullptr;
        mailbox->closed = true;
    }

    // Results already posted would otherwise reach handleAsyncUpdate on a destroyed loader.
    cancelPendingUpdate();
}

void SampleLoader::load (int soundIndex, const juce::Array<juce::File>& files)
{
    if (soundIndex < 0 || soundIndex >= numSounds || files.isEmpty())
        return;

    // Numbers rise per sound: a second load for sound 2 makes its latest 2, so the first import's
    // checks see it replaced and it stops.
    const int generation = ++mailbox->latest[(size_t) soundIndex];
    loading[(size_t) soundIndex] = true;

    // An import stuck in a read that does not return (a file on a hung
    // network drive) ends on its own whenever it does.
    auto finished = std::make_shared<std::atomic<bool>> (false);
    // The thread holds its own copy of the mailbox pointer, which keeps the mailbox alive after
    // the loader has gone.
    FinishingThreads::instance().add (std::thread ([shared = mailbox, soundIndex, generation, files, finished]
    {
        run (shared, soundIndex, generation, files);
        *finished = true;
    }), finished);
}

bool SampleLoader::isLoading (int soundIndex) const
{
    return soundIndex >= 0 && soundIndex < numSounds && loading[(size_t) soundIndex];
}

// Touches nothing but the mailbox and the files: the processor's part is
// static, and the loader may have gone.
void SampleLoader::run (const std::shared_ptr<Mailbox>& mailbox, int soundIndex, int generation, const juce::Array<juce::File>& files)
{
    const auto stopRequested = [&] { return mailbox->closed || mailbox->latest[(size_t) soundIndex] != generation; };
    Decoded result { soundIndex, generation, {}, {}, {} };

    for (const auto& file : files)
    {
        auto prepared = ThwomperV2AudioProcessor::prepareSampleFile (file, stopRequested);

        // A stopped or replaced import posts nothing; loading stays set until the import that
        // replaced it ends.
        if (prepared.outcome == SampleImport::stopped || stopRequested())
            return;

        if (prepared.decoded)
        {
            result.file = file;
            result.prepared = std::move (prepared);
            break;
        }

        result.refused.emplace_back (file, prepared.outcome);
    }

    // The owner is read and triggered under the lock the destructor takes, so it cannot be
    // destroyed in between.
    const std::scoped_lock hold (mailbox->lock);

    if (mailbox->owner == nullptr)
        return;

    mailbox->decoded.push_back (std::move (result));
    mailbox->owner->triggerAsyncUpdate();
}

void SampleLoader::handleAsyncUpdate()
{
    std::vector<Decoded> ended;

    {
        const std::scoped_lock hold (mailbox->lock);
        // Swapping holds the lock only for the swap, not while the processor takes samples.
        ended.swap (mailbox->decoded);
    }

    for (auto& job : ended)
    {
        const auto sound = (size_t) job.soundIndex;

        // A later import for the sound replaced this one.
        if (job.generation != mailbox->latest[sound])
            continue;

        loading[sound] = false;
        Result result { job.soundIndex, {}, std::move (job.refused) };

        if (job.prepared.decoded)
        {
            if (const auto outcome = processor.takePreparedSample (job.soundIndex, job.prepared); outcome == SampleImport::loaded)
                result.taken = job.file;
            else
                result.refused.emplace_back (job.file, outcome);
        }

        onFinished (result);
    }
}

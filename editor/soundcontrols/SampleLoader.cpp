#include "editor/soundcontrols/SampleLoader.h"

class SampleLoader::Job : public juce::ThreadPoolJob
{
public:
    Job (SampleLoader& owner, int soundIndex, int generation, juce::Array<juce::File> files)
        : juce::ThreadPoolJob ("sample import"), loader (owner), sound (soundIndex), number (generation), candidates (std::move (files))
    {
    }

    JobStatus runJob() override
    {
        const auto stopRequested = [this] { return shouldExit() || loader.latest[(size_t) sound] != number; };
        Decoded result { sound, number, {}, {}, {} };

        for (const auto& file : candidates)
        {
            auto prepared = ThwomperV2AudioProcessor::prepareSampleFile (file, stopRequested);

            if (prepared.outcome == SampleImport::stopped || stopRequested())
                return jobHasFinished;

            if (prepared.decoded)
            {
                result.file = file;
                result.prepared = std::move (prepared);
                break;
            }

            result.refused.emplace_back (file, prepared.outcome);
        }

        loader.finish (std::move (result));
        return jobHasFinished;
    }

private:
    SampleLoader& loader;
    const int sound, number;
    const juce::Array<juce::File> candidates;
};

SampleLoader::SampleLoader (ThwomperV2AudioProcessor& p, std::function<void (const Result&)> finished)
    : processor (p), onFinished (std::move (finished))
{
}

SampleLoader::~SampleLoader()
{
    // Jobs stop between blocks of decoding; they use this object until then.
    pool.removeAllJobs (true, -1);
    cancelPendingUpdate();
}

void SampleLoader::load (int soundIndex, const juce::Array<juce::File>& files)
{
    if (soundIndex < 0 || soundIndex >= numSounds || files.isEmpty())
        return;

    const int generation = ++latest[(size_t) soundIndex];
    loading[(size_t) soundIndex] = true;
    pool.addJob (new Job (*this, soundIndex, generation, files), true);
}

bool SampleLoader::isLoading (int soundIndex) const
{
    return soundIndex >= 0 && soundIndex < numSounds && loading[(size_t) soundIndex];
}

void SampleLoader::finish (Decoded result)
{
    {
        const std::scoped_lock hold (decodedLock);
        decoded.push_back (std::move (result));
    }

    triggerAsyncUpdate();
}

void SampleLoader::handleAsyncUpdate()
{
    std::vector<Decoded> ended;

    {
        const std::scoped_lock hold (decodedLock);
        ended.swap (decoded);
    }

    for (auto& job : ended)
    {
        const auto sound = (size_t) job.soundIndex;

        // A later import for the sound replaced this one.
        if (job.generation != latest[sound])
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

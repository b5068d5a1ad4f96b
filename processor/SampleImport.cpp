/*
 * Loads a sample file into a sound in two stages. prepareSampleFile decodes the file and encodes
 * it to 16-bit WAV without touching any state. takePreparedSample then checks that the bytes fit
 * the tree and, under stateMutex, swaps the sound's sample and stores the bytes. loadSampleFile
 * runs both stages in one call. Samples refused elsewhere are logged and kept, one per sound,
 * until takeDroppedSamples hands them over and empties the list.
 */
#include "state/DebugLog.h"
#include "state/SamplesElement.h"
#include "processor/ThwomperV2AudioProcessor.h"

#include <algorithm>
#include <utility>

ThwomperV2AudioProcessor::PreparedSample ThwomperV2AudioProcessor::prepareSampleFile (const juce::File& file,
                                                                                   const std::function<bool()>& stopRequested)
{
    // Decoded and encoded before anything changes: when the WAV bytes cannot
    // be made, the sound keeps what the state stores.
    auto decoded = decodeAudioFile (file, stopRequested);

    // The decoder's own outcome is passed on, so the caller learns why the file was refused.
    if (! decoded.sample)
        return { {}, {}, decoded.outcome };

    auto wav = encodeWav16 (*decoded.sample);

    // A sample that decodes but cannot be encoded is reported as overLimits, and nothing is kept.
    if (! wav)
        return { {}, {}, SampleImport::overLimits };

    return { std::move (decoded.sample), std::move (*wav), SampleImport::loaded };
}

SampleImport ThwomperV2AudioProcessor::takePreparedSample (int soundIndex, const PreparedSample& prepared)
{
    if (soundIndex < 0 || soundIndex >= numSounds)
        return SampleImport::noSuchSound;

    // A failed preparation returns its stored outcome without taking the lock.
    if (! prepared.decoded)
        return prepared.outcome;

    const std::scoped_lock lock (stateMutex);

    // The fit check and the store share one hold of stateMutex, so no other write to the tree can
    // fall between them.
    if (! sampleFitsInTree (parameters.state, soundIndex, prepared.wav))
        return SampleImport::overLimits;

    sounds[(size_t) soundIndex].setSample (prepared.decoded->audio, prepared.decoded->sampleRate);
    storeSampleInTree (parameters.state, soundIndex, prepared.wav);
    return SampleImport::loaded;
}

SampleImport ThwomperV2AudioProcessor::loadSampleFile (int soundIndex, const juce::File& file)
{
    if (soundIndex < 0 || soundIndex >= numSounds)
        return SampleImport::noSuchSound;

    return takePreparedSample (soundIndex, prepareSampleFile (file));
}

void ThwomperV2AudioProcessor::noteDroppedSamples (const std::vector<DroppedSample>& dropped, const juce::String& from)
{
    if (dropped.empty())
        return;

    // Only this list is guarded here; stateMutex is not needed.
    const std::scoped_lock hold (droppedSamplesLock);

    for (const auto& sample : dropped)
    {
        DebugLog ("Sample of sound " + juce::String (sample.soundIndex + 1) + " left out of " + from + ": "
                  + whySampleWasRefused (sample.why));

        // One message a sound: its latest.
        droppedSamples.erase (std::remove_if (droppedSamples.begin(), droppedSamples.end(),
                                              [&] (const DroppedSample& earlier) { return earlier.soundIndex == sample.soundIndex; }),
                              droppedSamples.end());
        // Example: entries for sounds 2 and 5, followed by a new drop for sound 2, leave sound 5
        // and then the new entry for sound 2.
        droppedSamples.push_back (sample);
    }
}

std::vector<DroppedSample> ThwomperV2AudioProcessor::takeDroppedSamples()
{
    const std::scoped_lock hold (droppedSamplesLock);
    // Swapping in an empty vector hands each drop to a single caller.
    return std::exchange (droppedSamples, {});
}

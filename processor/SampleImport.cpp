#include "processor/state/SamplesElement.h"
#include "processor/ThwomperV2AudioProcessor.h"

bool ThwomperV2AudioProcessor::loadSampleFile (int soundIndex, const juce::File& file)
{
    if (soundIndex < 0 || soundIndex >= numSounds)
        return false;

    // Decoded and encoded before anything changes: when the WAV bytes cannot
    // be made, the sound keeps what the state stores.
    const auto decoded = decodeAudioFile (file);

    if (! decoded)
        return false;

    const auto wav = encodeWav16 (*decoded);

    if (! wav)
        return false;

    const std::scoped_lock lock (stateMutex);

    if (! sampleFitsInTree (parameters.state, soundIndex, *wav))
        return false;

    sounds[(size_t) soundIndex].setSample (decoded->audio, decoded->sampleRate);
    storeSampleInTree (parameters.state, soundIndex, *wav);
    return true;
}

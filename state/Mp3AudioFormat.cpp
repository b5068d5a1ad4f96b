/*
 * Reads MP3 through mpg123 as a framework audio format; no writer is ever created. createReaderFor
 * builds a decoder handle restricted to 32-bit float output and routes its I/O to the framework
 * InputStream through the two callbacks. It then scans the whole stream to learn its length and
 * seeks back to the start before handing the handle to Mp3Reader. Mp3Reader decodes blocks of up
 * to 4096 frames into an interleaved buffer and copies them out in order, seeking the decoder only
 * when a read does not continue from where the last one stopped.
 */
#include "state/Mp3AudioFormat.h"

#include <mpg123.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace
{
// The decoder's stream callbacks over a framework stream.
mpg123_ssize_t readFromStream (void* handle, void* buffer, size_t bytes)
{
    // Each request is capped at 2^30 bytes, and the count that read returns is passed back to the
    // decoder as it is.
    const auto wanted = static_cast<size_t> (std::min<size_t> (bytes, 1 << 30));
    return static_cast<mpg123_ssize_t> (static_cast<juce::InputStream*> (handle)->read (buffer, wanted));
}

off_t seekInStream (void* handle, off_t offset, int whence)
{
    auto& stream = *static_cast<juce::InputStream*> (handle);
    // whence selects the base: the current position for SEEK_CUR, the total length for SEEK_END,
    // otherwise 0. For example, SEEK_END with offset -128 targets 128 bytes before the end. A
    // negative target or a failed seek reports -1.
    const auto base = whence == SEEK_CUR ? stream.getPosition() : whence == SEEK_END ? stream.getTotalLength() : 0;
    const auto position = base + static_cast<juce::int64> (offset);

    if (position < 0 || ! stream.setPosition (position))
        return -1;

    return static_cast<off_t> (stream.getPosition());
}

struct HandleDeleter
{
    void operator() (mpg123_handle* handle) const
    {
        mpg123_close (handle);
        mpg123_delete (handle);
    }
};

using Handle = std::unique_ptr<mpg123_handle, HandleDeleter>;

// A handle that decodes to 32-bit float at any standard rate, mono or stereo,
// quietly (its printouts would go to the host's standard error).
Handle newHandle()
{
    // The function-local static runs mpg123_init once, on first use, before any handle is created.
    [[maybe_unused]] static const int initialised = mpg123_init();
    Handle handle (mpg123_new (nullptr, nullptr));

    // mpg123_format_none clears every accepted output format, so the loop below can enable float
    // output alone.
    if (handle == nullptr || mpg123_param (handle.get(), MPG123_ADD_FLAGS, MPG123_QUIET, 0.0) != MPG123_OK
        || mpg123_format_none (handle.get()) != MPG123_OK)
        return {};

    const long* rates = nullptr;
    size_t numRates = 0;
    mpg123_rates (&rates, &numRates);

    // If any rate cannot be enabled, the whole handle is refused.
    for (size_t i = 0; i < numRates; ++i)
        if (mpg123_format (handle.get(), rates[i], MPG123_MONO | MPG123_STEREO, MPG123_ENC_FLOAT_32) != MPG123_OK)
            return {};

    return handle;
}

class Mp3Reader : public juce::AudioFormatReader
{
public:
    Mp3Reader (juce::InputStream* source, Handle decoder, long rate, int channels, juce::int64 frames)
        : juce::AudioFormatReader (source, "MP3 file"), handle (std::move (decoder))
    {
        sampleRate = (double) rate;
        numChannels = (unsigned int) channels;
        lengthInSamples = frames;
        bitsPerSample = 32;
        usesFloatingPointData = true;
    }

    bool readSamples (int* const* destChannels, int numDestChannels, int startOffsetInDestBuffer,
                      juce::int64 startSampleInFile, int numSamples) override
    {
        // A read that does not continue from the last one drops the buffered audio and seeks the
        // decoder. A failed seek marks the stream as ended, so that read yields only silence.
        if (startSampleInFile != nextFrame)
        {
            pending.clear();
            pendingStart = 0;
            ended = mpg123_seek (handle.get(), static_cast<off_t> (startSampleInFile), SEEK_SET) < 0;
            nextFrame = startSampleInFile;
        }

        const auto channels = (int) numChannels;

        while (numSamples > 0)
        {
            if (pendingStart >= pending.size() && ! decodeMore())
                break;

            // available counts whole frames: the buffered samples divided by the channel count,
            // capped at the number still wanted.
            const auto available = (int) std::min<size_t> ((pending.size() - pendingStart) / (size_t) channels, (size_t) numSamples);

            // Destination channels beyond the source's get zeros, and null destination pointers
            // are skipped. The int pointers carry float data because usesFloatingPointData is set.
            for (int c = 0; c < numDestChannels; ++c)
                if (auto* dest = reinterpret_cast<float*> (destChannels[c]))
                    for (int i = 0; i < available; ++i)
                        dest[startOffsetInDestBuffer + i] = c < channels ? pending[pendingStart + (size_t) (i * channels + c)] : 0.0f;

            pendingStart += (size_t) (available * channels);
            startOffsetInDestBuffer += available;
            numSamples -= available;
            nextFrame += available;
        }

        // What the stream lacks is silence.
        for (int c = 0; c < numDestChannels; ++c)
            if (auto* dest = reinterpret_cast<float*> (destChannels[c]))
                std::fill (dest + startOffsetInDestBuffer, dest + startOffsetInDestBuffer + numSamples, 0.0f);

        // Counting the silent frames as well keeps nextFrame at the position the next sequential
        // read will ask for.
        nextFrame += numSamples;
        return true;
    }

private:
    // The next decoded samples, interleaved; false at the end of the audio.
    bool decodeMore()
    {
        pendingStart = 0;

        while (! ended)
        {
            // The buffer is sized for a full block and then trimmed to the whole frames actually
            // decoded. For example, 4100 bytes of stereo float are 1025 samples, trimmed to 1024
            // (512 frames).
            pending.resize (decodeBlockFrames * numChannels);
            size_t bytes = 0;
            const auto result = mpg123_read (handle.get(), pending.data(), pending.size() * sizeof (float), &bytes);
            pending.resize (bytes / sizeof (float) / numChannels * numChannels);

            // A format change is tolerated only when the rate and channel count stay the same. Any
            // other result except OK ends decoding after this call's samples, and an empty block
            // with no end simply loops for more.
            if (result != MPG123_OK && ! (result == MPG123_NEW_FORMAT && formatIsUnchanged()))
                ended = true;

            if (! pending.empty())
                return true;
        }

        return false;
    }

    bool formatIsUnchanged()
    {
        long rate = 0;
        int channels = 0, encoding = 0;
        return mpg123_getformat (handle.get(), &rate, &channels, &encoding) == MPG123_OK && (double) rate == sampleRate
            && channels == (int) numChannels;
    }

    static constexpr size_t decodeBlockFrames = 4096;
    Handle handle;
    std::vector<float> pending;
    size_t pendingStart = 0;
    juce::int64 nextFrame = 0;
    bool ended = false;
};
} // namespace

Mp3AudioFormat::Mp3AudioFormat() : juce::AudioFormat ("MP3 file", ".mp3") {}

// These are the MPEG audio rates from 8 kHz to 48 kHz.
juce::Array<int> Mp3AudioFormat::getPossibleSampleRates() { return { 8000, 11025, 12000, 16000, 22050, 24000, 32000, 44100, 48000 }; }
juce::Array<int> Mp3AudioFormat::getPossibleBitDepths() { return {}; }
bool Mp3AudioFormat::canDoStereo() { return true; }
bool Mp3AudioFormat::canDoMono() { return true; }
bool Mp3AudioFormat::isCompressed() { return true; }

juce::AudioFormatReader* Mp3AudioFormat::createReaderFor (juce::InputStream* sourceStream, bool deleteStreamIfOpeningFails)
{
    auto handle = newHandle();
    long rate = 0;
    int channels = 0, encoding = 0;

    if (handle != nullptr
        && mpg123_replace_reader_handle (handle.get(), readFromStream, seekInStream, nullptr) == MPG123_OK
        && mpg123_open_handle (handle.get(), sourceStream) == MPG123_OK
        && mpg123_getformat (handle.get(), &rate, &channels, &encoding) == MPG123_OK
        && mpg123_scan (handle.get()) == MPG123_OK)
    {
        // The scan counted every frame.
        const auto frames = static_cast<juce::int64> (mpg123_length (handle.get()));

        // Only mono or stereo streams with a positive scanned length are accepted, and the decoder
        // must seek back to frame 0 after the scan.
        if (frames > 0 && (channels == 1 || channels == 2) && mpg123_seek (handle.get(), 0, SEEK_SET) == 0)
            return new Mp3Reader (sourceStream, std::move (handle), rate, channels, frames);
    }

    // The handle goes before the stream it reads.
    handle.reset();

    // On success the reader's base class takes the stream; on failure the caller's flag decides
    // whether it is deleted here.
    if (deleteStreamIfOpeningFails)
        delete sourceStream;

    return nullptr;
}

// Encoding is not supported, so every request for a writer returns nullptr.
juce::AudioFormatWriter* Mp3AudioFormat::createWriterFor (juce::OutputStream*, double, unsigned int, int, const juce::StringPairArray&, int)
{
    return nullptr;
}

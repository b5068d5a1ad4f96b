#include "processor/state/SampleCodec.h"
#include "processor/state/StateLimits.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>

namespace
{
// The framework's WAV and AIFF readers allocate whatever length a chunk header
// claims, so every chunk must lie inside the data before a reader sees it.
// Its WAV reader also names each channel of an extensible format chunk before
// anyone can check their number, counting past the last channel name there is:
// a WAV format chunk may claim no more channels than we take. Other formats
// pass unchecked.
bool headerIsSafeToRead (juce::InputStream& input)
{
    const auto total = input.getTotalLength();
    char form[4] {};

    if (total < 12 || input.read (form, 4) != 4)
        return true;

    const bool riff = std::memcmp (form, "RIFF", 4) == 0;
    const bool rf64 = std::memcmp (form, "RF64", 4) == 0;
    const bool iff = std::memcmp (form, "FORM", 4) == 0;

    if (! (riff || rf64 || iff))
        return true;

    for (juce::int64 position = 12; position + 8 <= total;)
    {
        char id[4] {};
        input.setPosition (position);
        input.read (id, 4);
        const auto length = static_cast<juce::uint32> (iff ? input.readIntBigEndian() : input.readInt());

        if (! iff && std::memcmp (id, "fmt ", 4) == 0 && length >= 4 && position + 12 <= total)
        {
            input.skipNextBytes (2);   // the format tag

            if (static_cast<juce::uint16> (input.readShort()) > maxSampleChannels)
                return false;
        }

        // Its AIFF reader reads as many markers as the count after the chunk's
        // length claims, past the chunk's end (even of a chunk too short to
        // hold the count), four text entries each: a marker takes at least 8 bytes.
        if (iff && std::memcmp (id, "MARK", 4) == 0 && position + 10 <= total)
            if (static_cast<juce::uint16> (input.readShortBigEndian()) * 8 > static_cast<juce::int64> (length) - 2)
                return false;

        // An RF64 data chunk keeps its real size in the "ds64" chunk; the
        // frame count derived from it is checked against the data's size.
        if (rf64 && length == 0xffffffffu)
            return true;

        const auto end = position + 8 + static_cast<juce::int64> (length);

        if (end > total)
            return false;

        position = end + (length & 1);
    }

    return true;
}

bool isUncompressedPcm (const juce::AudioFormatReader& reader)
{
    return reader.getFormatName() == juce::WavAudioFormat().getFormatName()
        || reader.getFormatName() == juce::AiffAudioFormat().getFormatName();
}

// Whether the reader describes audio within the bounds, and whether the source
// can hold all the frames it claims (for compressed audio, at a compression no
// real sample reaches); nothing is read or allocated.
bool isWithinBounds (const juce::AudioFormatReader& reader, juce::int64 sourceBytes)
{
    const auto channels = static_cast<juce::int64> (reader.numChannels);
    const auto frames = reader.lengthInSamples;
    const auto rate = reader.sampleRate;

    if (channels < 1 || channels > maxSampleChannels || frames < 0 || frames > maxSampleFrames
        || ! (rate >= minSampleRate && rate <= maxSampleRate))
        return false;

    if (! isUncompressedPcm (reader))
        return frames * channels <= sourceBytes * maxSamplesPerCompressedByte;

    const auto bytesPerFrame = std::max<juce::int64> (1, (channels * reader.bitsPerSample + 7) / 8);
    return frames * bytesPerFrame <= sourceBytes;
}

std::optional<DecodedSample> readWhole (juce::AudioFormatReader* reader, juce::int64 sourceBytes)
{
    if (reader == nullptr || ! isWithinBounds (*reader, sourceBytes))
        return {};

    DecodedSample sample;
    sample.audio.setSize (static_cast<int> (reader->numChannels), static_cast<int> (reader->lengthInSamples));
    sample.sampleRate = reader->sampleRate;

    if (! reader->read (&sample.audio, 0, static_cast<int> (reader->lengthInSamples), 0, true, true))
        return {};

    return sample;
}

// A reader of the WAV bytes, or nullptr when they are no WAV or a chunk
// reaches past their end.
std::unique_ptr<juce::AudioFormatReader> wavReaderFor (const juce::MemoryBlock& wav)
{
    auto stream = std::make_unique<juce::MemoryInputStream> (wav, false);

    if (! headerIsSafeToRead (*stream))
        return {};

    stream->setPosition (0);
    return std::unique_ptr<juce::AudioFormatReader> (juce::WavAudioFormat().createReaderFor (stream.release(), true));
}
} // namespace

std::optional<DecodedSample> decodeAudioFile (const juce::File& file)
{
    try
    {
        // One handle for the chunk check and the read, so that what is read
        // is what was checked.
        auto stream = file.createInputStream();

        if (stream == nullptr || ! headerIsSafeToRead (*stream))
            return {};

        const auto sourceBytes = stream->getTotalLength();
        juce::AudioFormatManager formats;
        formats.registerBasicFormats();

        for (auto* format : formats)
        {
            if (! format->canHandleFile (file))
                continue;

            stream->setPosition (0);

            // On success the reader owns the stream; on failure it stays ours.
            if (std::unique_ptr<juce::AudioFormatReader> reader (format->createReaderFor (stream.get(), false)); reader != nullptr)
            {
                stream.release();
                return readWhole (reader.get(), sourceBytes);
            }
        }

        return {};
    }
    catch (const std::bad_alloc&)
    {
        return {};
    }
}

std::optional<DecodedSample> decodeWavBytes (const juce::MemoryBlock& wav)
{
    try
    {
        return readWhole (wavReaderFor (wav).get(), static_cast<juce::int64> (wav.getSize()));
    }
    catch (const std::bad_alloc&)
    {
        return {};
    }
}

bool isReadableWav (const juce::MemoryBlock& wav)
{
    try
    {
        const auto reader = wavReaderFor (wav);
        return reader != nullptr && isWithinBounds (*reader, static_cast<juce::int64> (wav.getSize()));
    }
    catch (const std::bad_alloc&)
    {
        return false;
    }
}

// More than the framework's WAV writer puts before the audio.
constexpr size_t wavHeaderRoom = 256;

std::optional<juce::MemoryBlock> encodeWav16 (const DecodedSample& sample)
{
    try
    {
        juce::MemoryBlock wav;

        {
            // The stream grows by at most 1 MB at a time, and an allocator
            // that cannot move pages copies what it holds each time: room for
            // the whole file keeps the encoding linear.
            auto stream = std::make_unique<juce::MemoryOutputStream> (wav, false);
            stream->preallocate (wavHeaderRoom + static_cast<size_t> (sample.audio.getNumChannels()) * 2
                                                     * static_cast<size_t> (sample.audio.getNumSamples()));
            const std::unique_ptr<juce::AudioFormatWriter> writer (juce::WavAudioFormat().createWriterFor (
                stream.get(), sample.sampleRate, static_cast<unsigned int> (sample.audio.getNumChannels()), 16, {}, 0));

            if (writer == nullptr)
                return {};

            stream.release();   // the writer owns it now

            if (! writer->writeFromAudioSampleBuffer (sample.audio, 0, sample.audio.getNumSamples()))
                return {};
        }   // the header is complete only once the writer is gone

        return wav;
    }
    catch (const std::bad_alloc&)
    {
        return {};
    }
}

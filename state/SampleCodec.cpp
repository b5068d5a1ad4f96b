#include "state/SampleCodec.h"
#include "state/Mp3AudioFormat.h"
#include "state/StateLimits.h"

#include <juce_audio_formats/juce_audio_formats.h>

#include <algorithm>
#include <cstring>
#include <limits>
#include <memory>
#include <new>

namespace
{
// The framework's WAV and AIFF readers allocate whatever length a chunk header
// claims, so every chunk must lie inside the data before a reader sees it.
// Its WAV reader also names each channel of an extensible format chunk before
// anyone can check their number, counting past the last channel name there is:
// a WAV format chunk may claim no more channels than we take. Other formats
// pass unchecked. The input should be buffered: each chunk costs a seek and
// two reads. Nothing when the header is safe to read, else why not.
std::optional<SampleImport> headerProblem (juce::InputStream& input)
{
    const auto total = input.getTotalLength();
    char form[4] {};

    if (total < 12 || input.read (form, 4) != 4)
        return {};

    const bool riff = std::memcmp (form, "RIFF", 4) == 0;
    const bool rf64 = std::memcmp (form, "RF64", 4) == 0;
    const bool iff = std::memcmp (form, "FORM", 4) == 0;

    if (! (riff || rf64 || iff))
        return {};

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
                return SampleImport::tooManyChannels;
        }

        // Its AIFF reader reads as many markers as the count after the chunk's
        // length claims, past the chunk's end (even of a chunk too short to
        // hold the count), four text entries each: a marker takes at least 8 bytes.
        if (iff && std::memcmp (id, "MARK", 4) == 0 && position + 10 <= total)
            if (static_cast<juce::uint16> (input.readShortBigEndian()) * 8 > static_cast<juce::int64> (length) - 2)
                return SampleImport::damaged;

        // An RF64 data chunk keeps its real size in the "ds64" chunk; the
        // frame count derived from it is checked against the data's size.
        if (rf64 && length == 0xffffffffu)
            return {};

        const auto end = position + 8 + static_cast<juce::int64> (length);

        if (end > total)
            return SampleImport::damaged;

        position = end + (length & 1);
    }

    return {};
}

bool isUncompressedPcm (const juce::AudioFormatReader& reader)
{
    return reader.getFormatName() == juce::WavAudioFormat().getFormatName()
        || reader.getFormatName() == juce::AiffAudioFormat().getFormatName();
}

// Whether the reader describes audio within the bounds, whose 16-bit WAV
// copy takes at most maxWavBytes, and whether the source can hold all the
// frames it claims (for compressed audio, at a compression no real sample
// reaches): nothing when it does, else why not. Nothing is read or allocated.
std::optional<SampleImport> boundsProblem (const juce::AudioFormatReader& reader, juce::int64 sourceBytes, juce::int64 maxWavBytes)
{
    const auto channels = static_cast<juce::int64> (reader.numChannels);
    const auto frames = reader.lengthInSamples;
    const auto rate = reader.sampleRate;

    if (channels < 1 || frames < 0)
        return SampleImport::damaged;

    if (channels > maxSampleChannels)
        return SampleImport::tooManyChannels;

    if (! (rate >= minSampleRate && rate <= maxSampleRate))
        return SampleImport::unsupportedRate;

    if (frames > maxSampleFrames)
        return SampleImport::tooLong;

    if (wav16Bytes (channels, frames) > maxWavBytes)
        return SampleImport::overLimits;

    if (! isUncompressedPcm (reader))
        return frames * channels <= sourceBytes * maxSamplesPerCompressedByte ? std::nullopt : std::optional (SampleImport::damaged);

    const auto bytesPerFrame = std::max<juce::int64> (1, (channels * reader.bitsPerSample + 7) / 8);
    return frames * bytesPerFrame <= sourceBytes ? std::nullopt : std::optional (SampleImport::damaged);
}

// Frames decoded at a time, between which decoding may be stopped.
constexpr int decodeBlockFrames = 1 << 16;

// Bytes held in memory are already in the state, or small enough for it.
constexpr auto storedWav = std::numeric_limits<juce::int64>::max();

DecodedFile readWhole (juce::AudioFormatReader* reader, juce::int64 sourceBytes, juce::int64 maxWavBytes,
                       const std::function<bool()>& stopRequested)
{
    if (reader == nullptr)
        return { {}, SampleImport::notAudio };

    if (const auto problem = boundsProblem (*reader, sourceBytes, maxWavBytes))
        return { {}, *problem };

    DecodedSample sample;
    const auto frames = static_cast<int> (reader->lengthInSamples);
    sample.audio.setSize (static_cast<int> (reader->numChannels), frames);
    sample.sampleRate = reader->sampleRate;

    for (int start = 0; start < frames; start += decodeBlockFrames)
    {
        if (stopRequested != nullptr && stopRequested())
            return { {}, SampleImport::stopped };

        if (! reader->read (&sample.audio, start, std::min (decodeBlockFrames, frames - start), start, true, true))
            return { {}, SampleImport::damaged };
    }

    return { std::move (sample), SampleImport::loaded };
}

// A reader of the WAV bytes, or nullptr when they are no WAV or a chunk
// reaches past their end.
std::unique_ptr<juce::AudioFormatReader> wavReaderFor (const juce::MemoryBlock& wav)
{
    auto stream = std::make_unique<juce::MemoryInputStream> (wav, false);

    if (headerProblem (*stream))
        return {};

    stream->setPosition (0);
    return std::unique_ptr<juce::AudioFormatReader> (juce::WavAudioFormat().createReaderFor (stream.release(), true));
}

// Enough for a header's chunks to cost one system call per 64 KB.
constexpr int fileBufferBytes = 1 << 16;

DecodedFile decodeOpenedFile (const juce::File& file, const std::function<bool()>& stopRequested)
{
    // One handle for the chunk check and the read, so that what is read is
    // what was checked.
    auto opened = file.createInputStream();

    if (opened == nullptr)
        return { {}, SampleImport::cannotOpen };

    auto stream = std::make_unique<juce::BufferedInputStream> (opened.release(), fileBufferBytes, true);

    if (const auto problem = headerProblem (*stream))
        return { {}, *problem };

    const auto sourceBytes = stream->getTotalLength();
    juce::AudioFormatManager formats;
    formats.registerBasicFormats();
    formats.registerFormat (new Mp3AudioFormat(), false);

    for (auto* format : formats)
    {
        if (! format->canHandleFile (file))
            continue;

        stream->setPosition (0);

        // On success the reader owns the stream; on failure it stays ours.
        if (std::unique_ptr<juce::AudioFormatReader> reader (format->createReaderFor (stream.get(), false)); reader != nullptr)
        {
            stream.release();
            return readWhole (reader.get(), sourceBytes, maxSampleBytesInState, stopRequested);
        }
    }

    return { {}, SampleImport::notAudio };
}
} // namespace

DecodedFile decodeAudioFile (const juce::File& file, const std::function<bool()>& stopRequested)
{
    if (! file.existsAsFile())
        return { {}, SampleImport::cannotOpen };

    if (file.getSize() > maxSampleFileBytes)
        return { {}, SampleImport::tooBig };

    try
    {
        return decodeOpenedFile (file, stopRequested);
    }
    catch (const std::bad_alloc&)
    {
        return { {}, SampleImport::overLimits };
    }
}

std::optional<DecodedSample> decodeWavBytes (const juce::MemoryBlock& wav)
{
    try
    {
        return readWhole (wavReaderFor (wav).get(), static_cast<juce::int64> (wav.getSize()), storedWav, nullptr).sample;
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
        return reader != nullptr && ! boundsProblem (*reader, static_cast<juce::int64> (wav.getSize()), storedWav);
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
            stream->preallocate (static_cast<size_t> (wav16Bytes (sample.audio.getNumChannels(), sample.audio.getNumSamples())));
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

juce::int64 wav16Bytes (juce::int64 channels, juce::int64 frames)
{
    return static_cast<juce::int64> (wavHeaderRoom) + channels * frames * 2;
}

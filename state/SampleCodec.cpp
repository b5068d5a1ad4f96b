#include "state/SampleCodec.h"
#include "state/StateLimits.h"

#include <juce_audio_formats/juce_audio_formats.h>

#include <sndfile.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <new>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
// Asks whether to stop until the answer is yes, then stops asking.
class StopCheck
{
public:
    explicit StopCheck (const std::function<bool()>& asked) : ask (asked) {}

    bool operator()()
    {
        if (! stopped && ask != nullptr)
            stopped = ask();

        return stopped;
    }

private:
    const std::function<bool()>& ask;
    bool stopped = false;
};

// The bytes the decoder reads, through its virtual I/O: a regular file read
// at positions (small reads come from a window of the file held here), or
// bytes in memory. Every read asks whether to stop, and the reads together
// may take at most a few times the bytes there are: past that, or once asked
// to stop, every read finds the end.
class ByteSource
{
public:
    ByteSource (const void* bytes, juce::int64 size, StopCheck& stop) : data (static_cast<const char*> (bytes)), length (size), stopCheck (stop) {}
    ByteSource (int descriptor, juce::int64 size, StopCheck& stop) : fd (descriptor), length (size), stopCheck (stop), window (windowBytes) {}

    // Opens the decoder on the bytes from their start; nullptr when it reads no audio in them.
    SNDFILE* open (SF_INFO& info)
    {
        position = 0;
        info = {};
        return sf_open_virtual (&callbacks, SFM_READ, &info, this);
    }

    juce::int64 size() const noexcept { return length; }
    bool endedEarly() const noexcept { return exhausted; }

    // The first bytes, however many there are (up to 32).
    std::vector<unsigned char> head()
    {
        std::vector<unsigned char> bytes (32);
        position = 0;
        bytes.resize ((size_t) read (bytes.data(), (sf_count_t) bytes.size()));
        position = 0;
        return bytes;
    }

private:
    sf_count_t read (void* destination, sf_count_t wanted) noexcept
    {
        if (exhausted || stopCheck() || position >= length || wanted <= 0)
            return 0;

        wanted = std::min<sf_count_t> (wanted, length - position);
        const auto got = fd < 0 ? copyFromMemory (destination, wanted) : readFromFile (destination, wanted);
        position += got;
        bytesRead += got;

        if (bytesRead > readBudget())
            exhausted = true;

        return got;
    }

    sf_count_t copyFromMemory (void* destination, sf_count_t wanted) const noexcept
    {
        std::memcpy (destination, data + position, (size_t) wanted);
        return wanted;
    }

    sf_count_t readFromFile (void* destination, sf_count_t wanted) noexcept
    {
        if (wanted >= (sf_count_t) windowBytes)
            return readAt (destination, wanted, position);

        if (position < windowStart || position + wanted > windowStart + windowFill)
        {
            windowStart = position;
            windowFill = readAt (window.data(), (sf_count_t) windowBytes, position);
        }

        const auto available = std::clamp<sf_count_t> (windowStart + windowFill - position, 0, wanted);
        std::memcpy (destination, window.data() + (position - windowStart), (size_t) available);
        return available;
    }

    // Fewer bytes than wanted only at the file's end (it may have shrunk) or on an error.
    sf_count_t readAt (void* destination, sf_count_t wanted, sf_count_t at) const noexcept
    {
        sf_count_t got = 0;

        while (got < wanted)
        {
            const auto n = pread (fd, static_cast<char*> (destination) + got, (size_t) (wanted - got), (off_t) (at + got));

            if (n < 0 && errno == EINTR)
                continue;

            if (n <= 0)
                break;

            got += n;
        }

        return got;
    }

    // Two decodings of the whole (a survey and the reading), and headers
    // read again: a decoder reading more than this is going round in circles.
    juce::int64 readBudget() const noexcept { return 4 * length + (1 << 20); }

    static ByteSource& of (void* user) { return *static_cast<ByteSource*> (user); }

    static sf_count_t lengthOf (void* user) { return of (user).length; }
    static sf_count_t readInto (void* destination, sf_count_t count, void* user) { return of (user).read (destination, count); }
    static sf_count_t tell (void* user) { return of (user).position; }
    static sf_count_t write (const void*, sf_count_t, void*) { return 0; }

    static sf_count_t seek (sf_count_t offset, int whence, void* user)
    {
        auto& source = of (user);
        const auto base = whence == SEEK_CUR ? source.position : whence == SEEK_END ? source.length : 0;

        if (offset > std::numeric_limits<sf_count_t>::max() - base || base + offset < 0)
            return -1;

        source.position = base + offset;
        return source.position;
    }

    static inline SF_VIRTUAL_IO callbacks { lengthOf, seek, readInto, write, tell };
    static constexpr size_t windowBytes = 1 << 16;

    const char* data = nullptr;
    int fd = -1;
    const juce::int64 length;
    StopCheck& stopCheck;
    sf_count_t position = 0, bytesRead = 0;
    bool exhausted = false;
    std::vector<char> window;
    sf_count_t windowStart = 0, windowFill = 0;
};

struct SndfileCloser
{
    void operator() (SNDFILE* file) const { sf_close (file); }
};

using Sndfile = std::unique_ptr<SNDFILE, SndfileCloser>;

// Where the bytes may come from: any file a sample is taken from, or the
// WAV bytes a "Sample" element stores.
enum class Origin
{
    file,
    stored
};

bool holdsTextAt (const std::vector<unsigned char>& bytes, size_t at, const char* text)
{
    const auto length = std::strlen (text);
    return bytes.size() >= at + length && std::memcmp (bytes.data() + at, text, length) == 0;
}

// Whether the first bytes are those of a format a sample is taken from, so
// that none of the decoder's other formats ever reads a byte.
bool isTakenContainer (const std::vector<unsigned char>& head, Origin origin)
{
    const bool wav = (holdsTextAt (head, 0, "RIFF") || holdsTextAt (head, 0, "RF64")) && holdsTextAt (head, 8, "WAVE");
    const bool wave64 = holdsTextAt (head, 0, "riff") && holdsTextAt (head, 24, "wave");

    if (origin == Origin::stored)
        return wav || wave64;

    const bool aiff = holdsTextAt (head, 0, "FORM") && (holdsTextAt (head, 8, "AIFF") || holdsTextAt (head, 8, "AIFC"));
    const bool mpegFrame = head.size() >= 2 && head[0] == 0xff && (head[1] & 0xe0) == 0xe0;
    return wav || wave64 || aiff || holdsTextAt (head, 0, "fLaC") || holdsTextAt (head, 0, "OggS") || holdsTextAt (head, 0, "ID3")
        || mpegFrame;
}

bool isTakenFormat (int format, Origin origin)
{
    switch (format & SF_FORMAT_TYPEMASK)
    {
        case SF_FORMAT_WAV:
        case SF_FORMAT_WAVEX:
        case SF_FORMAT_RF64:
        case SF_FORMAT_W64:
            return true;
        case SF_FORMAT_AIFF:
        case SF_FORMAT_FLAC:
        case SF_FORMAT_OGG:
        case SF_FORMAT_MPEG:
            return origin == Origin::file;
        default:
            return false;
    }
}

// Bytes a sample takes in the file for the uncompressed encodings, 0 for the others.
int bytesPerSampleOf (int format)
{
    switch (format & SF_FORMAT_SUBMASK)
    {
        case SF_FORMAT_PCM_S8:
        case SF_FORMAT_PCM_U8: return 1;
        case SF_FORMAT_PCM_16: return 2;
        case SF_FORMAT_PCM_24: return 3;
        case SF_FORMAT_PCM_32:
        case SF_FORMAT_FLOAT: return 4;
        case SF_FORMAT_DOUBLE: return 8;
        default: return 0;
    }
}

bool isTakenEncoding (int format)
{
    switch (format & SF_FORMAT_SUBMASK)
    {
        case SF_FORMAT_VORBIS:
        case SF_FORMAT_OPUS:
        case SF_FORMAT_MPEG_LAYER_I:
        case SF_FORMAT_MPEG_LAYER_II:
        case SF_FORMAT_MPEG_LAYER_III:
            return true;
        default:
            return bytesPerSampleOf (format) > 0;
    }
}

bool isCompressed (int format)
{
    const auto major = format & SF_FORMAT_TYPEMASK;
    return major == SF_FORMAT_FLAC || major == SF_FORMAT_OGG || major == SF_FORMAT_MPEG || bytesPerSampleOf (format) == 0;
}

// A WAV whose data chunk claims more frames than the file holds is cut
// short (the decoder reads what there is).
bool holdsLessThanClaimed (SNDFILE* file, const SF_INFO& info)
{
    const auto major = info.format & SF_FORMAT_TYPEMASK;

    if (major != SF_FORMAT_WAV && major != SF_FORMAT_WAVEX)
        return false;

    SF_CHUNK_INFO wanted {};
    std::strcpy (wanted.id, "data");
    wanted.id_size = 4;
    auto* chunk = sf_get_chunk_iterator (file, &wanted);
    SF_CHUNK_INFO found {};

    if (chunk == nullptr || sf_get_chunk_size (chunk, &found) != SF_ERR_NO_ERROR)
        return false;

    const auto bytesPerFrame = (juce::int64) info.channels * bytesPerSampleOf (info.format);
    return bytesPerFrame > 0 && (juce::int64) found.datalen / bytesPerFrame > info.frames;
}

// What the header tells against taking the audio, or nothing.
std::optional<SampleImport> headerProblem (SNDFILE* file, const SF_INFO& info, Origin origin, juce::int64 maxWavBytes)
{
    if (! isTakenFormat (info.format, origin))
        return SampleImport::notAudio;

    if (! isTakenEncoding (info.format))
        return SampleImport::unsupportedEncoding;

    if (info.channels < 1)
        return SampleImport::undecodable;

    if (info.channels > maxSampleChannels)
        return SampleImport::tooManyChannels;

    if (! (info.samplerate >= minSampleRate && info.samplerate <= maxSampleRate))
        return SampleImport::unsupportedRate;

    if (holdsLessThanClaimed (file, info))
        return SampleImport::damaged;

    // MPEG's length is only guessed before the whole is decoded; the other
    // formats' is the header's (a claim no decoding may exceed).
    if ((info.format & SF_FORMAT_TYPEMASK) != SF_FORMAT_MPEG && info.frames != SF_COUNT_MAX)
    {
        if (info.frames > maxSampleFrames)
            return SampleImport::tooLong;

        if (wav16Bytes (info.channels, info.frames) > maxWavBytes)
            return SampleImport::overLimits;
    }

    return {};
}

// The frames the header claims where it tells them exactly (uncompressed
// audio, and FLAC, whose stream says how long it is unless it says 0), else 0.
juce::int64 claimedFrames (const SF_INFO& info)
{
    return bytesPerSampleOf (info.format) > 0 && info.frames != SF_COUNT_MAX ? (juce::int64) info.frames : 0;
}

// Frames decoded at a time, between which decoding may be stopped; the
// interleaved block is the fixed memory beside the sample.
constexpr sf_count_t blockFrames = 1 << 14;

// The whole audio decoded once without keeping it: its length, and whether it
// holds sound, found or why it is no sample.
struct Survey
{
    juce::int64 frames = 0;
    std::optional<SampleImport> problem;
};

Survey survey (SNDFILE* file, const SF_INFO& info, ByteSource& source, juce::int64 maxWavBytes, StopCheck& stop,
               std::vector<float>& block)
{
    const auto channels = (juce::int64) info.channels;
    const auto maxSamples = isCompressed (info.format) ? source.size() * maxSamplesPerCompressedByte : std::numeric_limits<juce::int64>::max();
    bool sound = false;
    Survey result;

    for (sf_count_t got; (got = sf_readf_float (file, block.data(), blockFrames)) > 0;)
    {
        for (sf_count_t i = 0; i < got * channels; ++i)
        {
            if (! std::isfinite (block[(size_t) i]))
                return { result.frames, SampleImport::notFinite };

            sound = sound || block[(size_t) i] != 0.0f;
        }

        result.frames += got;

        if (stop())
            return { result.frames, SampleImport::stopped };

        if (result.frames > maxSampleFrames)
            return { result.frames, SampleImport::tooLong };

        if (wav16Bytes (channels, result.frames) > maxWavBytes)
            return { result.frames, SampleImport::overLimits };

        // A compressed stream may decode to far more than any real sample's
        // compression gives.
        if (result.frames * channels > maxSamples)
            return { result.frames, SampleImport::damaged };
    }

    if (stop())
        result.problem = SampleImport::stopped;
    else if (source.endedEarly() || sf_error (file) != SF_ERR_NO_ERROR || result.frames < claimedFrames (info))
        result.problem = SampleImport::damaged;
    else if (result.frames == 0)
        result.problem = SampleImport::noFrames;
    else if (! sound)
        result.problem = SampleImport::silent;

    return result;
}

// The audio decoded again, now kept: exactly the frames the survey found,
// each value within full scale.
DecodedFile readWhole (SNDFILE* file, const SF_INFO& info, juce::int64 frames, StopCheck& stop, std::vector<float>& block)
{
    DecodedSample sample;
    const auto channels = info.channels;
    sample.audio.setSize (channels, (int) frames);
    sample.sampleRate = (double) info.samplerate;
    auto* const* destination = sample.audio.getArrayOfWritePointers();

    for (juce::int64 done = 0; done < frames;)
    {
        const auto got = sf_readf_float (file, block.data(), std::min<sf_count_t> (blockFrames, frames - done));

        if (stop())
            return { {}, SampleImport::stopped };

        if (got <= 0)
            return { {}, SampleImport::damaged };

        for (sf_count_t i = 0; i < got; ++i)
            for (int c = 0; c < channels; ++c)
            {
                const auto value = block[(size_t) (i * channels + c)];

                if (! std::isfinite (value))
                    return { {}, SampleImport::notFinite };

                destination[c][done + i] = std::clamp (value, -1.0f, 1.0f);
            }

        done += got;
    }

    return { std::move (sample), SampleImport::loaded };
}

// Whether to keep the audio, or only to learn whether there is a sample.
enum class Keep
{
    audio,
    nothing
};

DecodedFile decode (ByteSource& source, Origin origin, juce::int64 maxWavBytes, StopCheck& stop, Keep keep)
{
    if (! isTakenContainer (source.head(), origin))
        return { {}, stop() ? SampleImport::stopped : SampleImport::notAudio };

    SF_INFO info {};
    Sndfile file (source.open (info));

    if (file == nullptr)
        return { {}, stop() ? SampleImport::stopped : SampleImport::undecodable };

    if (const auto problem = headerProblem (file.get(), info, origin, maxWavBytes))
        return { {}, *problem };

    std::vector<float> block ((size_t) (blockFrames * info.channels));
    const auto found = survey (file.get(), info, source, maxWavBytes, stop, block);

    if (found.problem)
        return { {}, *found.problem };

    if (keep == Keep::nothing)
        return { {}, SampleImport::loaded };

    // Opened afresh rather than sought back: every format reads its start
    // alike. A file changed meanwhile may tell another format.
    const auto surveyed = info;
    file.reset (source.open (info));

    if (file == nullptr || info.format != surveyed.format || info.channels != surveyed.channels
        || info.samplerate != surveyed.samplerate)
        return { {}, stop() ? SampleImport::stopped : SampleImport::damaged };

    return readWhole (file.get(), info, found.frames, stop, block);
}

// Bytes held in memory are already in the state, or small enough for it.
constexpr auto storedWav = std::numeric_limits<juce::int64>::max();

DecodedFile decodeStored (const juce::MemoryBlock& wav, Keep keep)
{
    try
    {
        const std::function<bool()> never;
        StopCheck stop (never);
        ByteSource source (wav.getData(), (juce::int64) wav.getSize(), stop);
        return decode (source, Origin::stored, storedWav, stop, keep);
    }
    catch (const std::bad_alloc&)
    {
        return { {}, SampleImport::overLimits };
    }
}

struct DescriptorCloser
{
    int fd;
    ~DescriptorCloser() { close (fd); }
};

// A file that is no regular file (a pipe) has no length until it has been
// read to its end: it is read into memory, up to maxSampleFileBytes.
DecodedFile decodeStream (int fd, StopCheck& stop)
{
    std::vector<char> bytes, piece (1 << 16);

    for (;;)
    {
        const auto n = read (fd, piece.data(), piece.size());

        if (n < 0 && errno == EINTR)
            continue;

        if (stop())
            return { {}, SampleImport::stopped };

        if (n < 0)
            return { {}, SampleImport::cannotOpen };

        if (n == 0)
            break;

        if ((juce::int64) bytes.size() + n > maxSampleFileBytes)
            return { {}, SampleImport::tooBig };

        bytes.insert (bytes.end(), piece.data(), piece.data() + n);
    }

    ByteSource source (bytes.data(), (juce::int64) bytes.size(), stop);
    return decode (source, Origin::file, maxSampleBytesInState, stop, Keep::audio);
}

DecodedFile decodeOpenedFile (int fd, StopCheck& stop)
{
    struct stat status {};

    if (fstat (fd, &status) != 0)
        return { {}, SampleImport::cannotOpen };

    if (! S_ISREG (status.st_mode))
        return decodeStream (fd, stop);

    if (status.st_size > maxSampleFileBytes)
        return { {}, SampleImport::tooBig };

    ByteSource source (fd, (juce::int64) status.st_size, stop);
    return decode (source, Origin::file, maxSampleBytesInState, stop, Keep::audio);
}
} // namespace

DecodedFile decodeAudioFile (const juce::File& file, const std::function<bool()>& stopRequested)
{
    if (! file.existsAsFile())
        return { {}, SampleImport::cannotOpen };

    StopCheck stop (stopRequested);
    const DescriptorCloser opened { open (file.getFullPathName().toRawUTF8(), O_RDONLY | O_CLOEXEC) };

    if (opened.fd < 0)
        return { {}, SampleImport::cannotOpen };

    try
    {
        return decodeOpenedFile (opened.fd, stop);
    }
    catch (const std::bad_alloc&)
    {
        return { {}, SampleImport::overLimits };
    }
}

DecodedFile decodeStoredWav (const juce::MemoryBlock& wav)
{
    return decodeStored (wav, Keep::audio);
}

std::optional<SampleImport> storedWavProblem (const juce::MemoryBlock& wav)
{
    const auto outcome = decodeStored (wav, Keep::nothing).outcome;
    return outcome == SampleImport::loaded ? std::nullopt : std::optional (outcome);
}

juce::String whySampleWasRefused (SampleImport outcome)
{
    const auto megabytes = [] (std::int64_t bytes) { return juce::String (bytes >> 20) + " MB"; };

    switch (outcome)
    {
        case SampleImport::cannotOpen: return "the file could not be opened.";
        case SampleImport::tooBig: return "the file is larger than " + megabytes (maxSampleFileBytes) + ", far more than a drum sample needs.";
        case SampleImport::notAudio: return "it is not an audio file that can be read (WAV, AIFF or MP3).";
        case SampleImport::undecodable:
            return "its header cannot be read: the file is damaged, or its encoding or sample depth is not one that can be read.";
        case SampleImport::unsupportedEncoding:
            return "its audio is in an encoding that cannot be read, such as A-law or ADPCM (uncompressed audio and MP3 can be).";
        case SampleImport::damaged: return "the file is damaged: it holds less than its header claims, or its audio cannot be decoded.";
        case SampleImport::tooManyChannels: return "it has more than " + juce::String (maxSampleChannels) + " channels.";
        case SampleImport::unsupportedRate:
            return "its sample rate is outside " + juce::String ((int) minSampleRate / 1000) + " to " + juce::String ((int) maxSampleRate / 1000) + " kHz.";
        case SampleImport::tooLong:
            return "it is longer than " + juce::String (maxSampleFrames) + " frames (over " + juce::String (maxSampleFrames / 44100 / 60)
                   + " minutes at 44.1 kHz).";
        case SampleImport::overLimits:
            return "it is too large to keep with the kit, whose samples may take " + megabytes (maxSampleBytesInState) + " together.";
        case SampleImport::noFrames: return "it holds no audio.";
        case SampleImport::notFinite: return "it holds values that are not numbers (NaN or infinity), which would play as noise or not at all.";
        case SampleImport::silent: return "it holds nothing but silence.";
        case SampleImport::noSuchSound: return "no sound is selected.";
        case SampleImport::stopped: return "its import was stopped.";
        case SampleImport::loaded: break;
    }

    return {};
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

#include "tests/processor/HostileAudioFiles.h"

#include <juce_audio_formats/juce_audio_formats.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string_view>

namespace hostile
{
namespace
{
juce::MemoryBlock encoded (juce::AudioFormat& format, const juce::AudioBuffer<float>& audio, double sampleRate)
{
    juce::MemoryBlock bytes;
    {
        auto stream = std::make_unique<juce::MemoryOutputStream> (bytes, false);
        const std::unique_ptr<juce::AudioFormatWriter> writer (
            format.createWriterFor (stream.get(), sampleRate, (unsigned int) audio.getNumChannels(), 16, {}, 0));
        jassert (writer != nullptr);
        stream.release();
        writer->writeFromAudioSampleBuffer (audio, 0, audio.getNumSamples());
    }
    return bytes;
}

void writeLittleEndian (juce::MemoryOutputStream& out, const char* id, juce::uint32 length)
{
    out.write (id, 4);
    out.writeInt ((int) length);
}
} // namespace

juce::MemoryBlock wavOfEmptyChunks (int chunks)
{
    constexpr int frames = 400;
    juce::MemoryOutputStream out;
    const auto dataBytes = (juce::uint32) frames * 2;
    const auto riffBytes = 4 + (8 + 16) + (juce::uint32) chunks * 8 + 8 + dataBytes;

    writeLittleEndian (out, "RIFF", riffBytes);
    out.write ("WAVE", 4);
    writeLittleEndian (out, "fmt ", 16);
    out.writeShort (1);         // PCM
    out.writeShort (1);         // channels
    out.writeInt (44100);       // frames a second
    out.writeInt (44100 * 2);   // bytes a second
    out.writeShort (2);         // bytes a frame
    out.writeShort (16);        // bits a sample

    for (int i = 0; i < chunks; ++i)
        writeLittleEndian (out, "junk", 0);

    writeLittleEndian (out, "data", dataBytes);

    for (int i = 0; i < frames; ++i)
        out.writeShort ((short) std::lround (16000.0 * std::sin (0.1 * i)));

    return out.getMemoryBlock();
}

juce::MemoryBlock flacClaimingFrames (int channels, juce::int64 claimedFrames, size_t bytes)
{
    // Noise compresses to about its own size: two bytes a sample.
    juce::AudioBuffer<float> noise (channels, (int) (bytes / ((size_t) channels * 2)));
    juce::Random random (1);

    for (int c = 0; c < channels; ++c)
        for (int i = 0; i < noise.getNumSamples(); ++i)
            noise.setSample (c, i, random.nextFloat() * 1.6f - 0.8f);

    juce::FlacAudioFormat flac;
    auto stream = encoded (flac, noise, 44100.0);

    // The 36-bit frame count of the stream info block starts 4 bits into its 14th byte.
    auto* info = static_cast<juce::uint8*> (stream.getData()) + 8;
    info[13] = (juce::uint8) ((info[13] & 0xf0) | ((claimedFrames >> 32) & 0x0f));
    info[14] = (juce::uint8) (claimedFrames >> 24);
    info[15] = (juce::uint8) (claimedFrames >> 16);
    info[16] = (juce::uint8) (claimedFrames >> 8);
    info[17] = (juce::uint8) claimedFrames;
    return stream;
}

juce::MemoryBlock stereoWav (double seconds)
{
    constexpr double rate = 48000.0;
    juce::AudioBuffer<float> tone (2, (int) (seconds * rate));

    for (int c = 0; c < 2; ++c)
        for (int i = 0; i < tone.getNumSamples(); ++i)
            tone.setSample (c, i, 0.5f * std::sin (0.05f * (float) (i * (c + 1))));

    juce::WavAudioFormat wav;
    return encoded (wav, tone, rate);
}
juce::MemoryBlock silentWav (int channels, int bitsPerSample, juce::int64 frames, int sampleRate)
{
    const auto bytesPerFrame = channels * bitsPerSample / 8;
    const auto dataBytes = (juce::uint32) (frames * bytesPerFrame);
    juce::MemoryOutputStream out;
    writeLittleEndian (out, "RIFF", 4 + (8 + 16) + 8 + dataBytes);
    out.write ("WAVE", 4);
    writeLittleEndian (out, "fmt ", 16);
    out.writeShort (1);
    out.writeShort ((short) channels);
    out.writeInt (sampleRate);
    out.writeInt (sampleRate * bytesPerFrame);
    out.writeShort ((short) bytesPerFrame);
    out.writeShort ((short) bitsPerSample);
    writeLittleEndian (out, "data", dataBytes);
    out.writeRepeatedByte (bitsPerSample == 8 ? 0x80 : 0, dataBytes);
    return out.getMemoryBlock();
}

namespace
{
// A-law at 8 kHz: a tone, in an encoding that samples are not taken from.
juce::MemoryBlock aLawWav()
{
    juce::MemoryOutputStream out;
    writeLittleEndian (out, "RIFF", 4 + (8 + 18) + 8 + 800);
    out.write ("WAVE", 4);
    writeLittleEndian (out, "fmt ", 18);
    out.writeShort (6);   // A-law
    out.writeShort (1);
    out.writeInt (8000);
    out.writeInt (8000);
    out.writeShort (1);
    out.writeShort (8);
    out.writeShort (0);   // no extension
    writeLittleEndian (out, "data", 800);

    for (int i = 0; i < 800; ++i)
        out.writeByte ((char) (0x55 ^ (i % 64)));

    return out.getMemoryBlock();
}
} // namespace

std::vector<RefusedFile> refusedSampleFiles()
{
    const auto wav = stereoWav (0.1);
    juce::MemoryBlock truncated (wav.getData(), wav.getSize() / 2);
    auto claiming4GB = wav;
    const auto data = std::string_view (static_cast<const char*> (wav.getData()), wav.getSize()).find ("data");
    claiming4GB.copyFrom ("\xf0\xff\xff\xff", (int) data + 4, 4);

    return {
        { "notes.wav", juce::MemoryBlock ("these are not samples", 21), SampleImport::notAudio },
        { "notes.mp3", juce::MemoryBlock ("these are not samples", 21), SampleImport::notAudio },
        { "empty.wav", {}, SampleImport::notAudio },
        { "truncated.wav", truncated, SampleImport::damaged },
        { "claims 4 GB.wav", claiming4GB, SampleImport::damaged },
        { "ten channels.wav", silentWav (10, 16, 1000, 44100), SampleImport::tooManyChannels },
        { "a-law.wav", aLawWav(), SampleImport::unsupportedEncoding },
        { "4 kHz.wav", silentWav (1, 16, 1000, 4000), SampleImport::unsupportedRate },
        // 2^24 + 1 frames of 8-bit mono: 16 MB.
        { "too long.wav", silentWav (1, 8, (1 << 24) + 1, 44100), SampleImport::tooLong },
        { "claims 8 channels.flac", flacClaimingFrames (8, 16777215, 64 * 1024), SampleImport::overLimits },
    };
}

namespace
{
void writeBigEndian (juce::MemoryOutputStream& out, const char* id, juce::uint32 length)
{
    out.write (id, 4);
    out.writeIntBigEndian ((int) length);
}

// A WAV format chunk's first 16 bytes.
void writeFormat (juce::MemoryOutputStream& out, int tag, int channels, int rate, int bitsPerSample, juce::uint32 length = 16)
{
    const auto blockAlign = channels * ((bitsPerSample + 7) / 8);
    writeLittleEndian (out, "fmt ", length);
    out.writeShort ((short) tag);
    out.writeShort ((short) channels);
    out.writeInt (rate);
    out.writeInt (rate * blockAlign);
    out.writeShort ((short) blockAlign);
    out.writeShort ((short) bitsPerSample);
}

// A tone, each channel at its own pitch, as 16-bit values; bitsToClear of
// the lowest bits zero, as a depth below 16 leaves them.
short toneValue (int channel, int frame, int bitsToClear)
{
    const auto value = std::lround (16000.0 * std::sin (0.1 * (channel + 1) * frame));
    return (short) (value - (value & ((1L << bitsToClear) - 1)));
}

juce::MemoryBlock toneSamples (int channels, int frames, bool bigEndian, int bitsToClear = 0)
{
    juce::MemoryOutputStream out;

    for (int i = 0; i < frames; ++i)
        for (int c = 0; c < channels; ++c)
            bigEndian ? out.writeShortBigEndian (toneValue (c, i, bitsToClear)) : out.writeShort (toneValue (c, i, bitsToClear));

    return out.getMemoryBlock();
}

// The tone as a reader that takes it faithfully gives it.
juce::AudioBuffer<float> toneAudio (int channels, int frames, int bitsToClear = 0)
{
    juce::AudioBuffer<float> audio (channels, frames);

    for (int c = 0; c < channels; ++c)
        for (int i = 0; i < frames; ++i)
            audio.setSample (c, i, (float) toneValue (c, i, bitsToClear) / 32768.0f);

    return audio;
}

juce::MemoryBlock riffWave (const juce::MemoryBlock& chunks)
{
    juce::MemoryOutputStream out;
    writeLittleEndian (out, "RIFF", (juce::uint32) (4 + chunks.getSize()));
    out.write ("WAVE", 4);
    out << chunks;
    return out.getMemoryBlock();
}

// An AIFF's sample rate: an 80-bit extended number.
void writeExtended (juce::MemoryOutputStream& out, double rate)
{
    int exponent = 0;
    const auto fraction = std::frexp (rate, &exponent);   // rate = fraction * 2^exponent, fraction in [0.5, 1)
    out.writeShortBigEndian ((short) (16383 + exponent - 1));
    out.writeInt64BigEndian ((juce::int64) (juce::uint64) std::ldexp (fraction, 64));
}

juce::MemoryBlock aiff (int channels, juce::uint32 frames, int bitsPerSample, const juce::MemoryBlock& sampleBytes,
                        const juce::MemoryBlock& otherChunks = {})
{
    juce::MemoryOutputStream chunks;
    writeBigEndian (chunks, "COMM", 18);
    chunks.writeShortBigEndian ((short) channels);
    chunks.writeIntBigEndian ((int) frames);
    chunks.writeShortBigEndian ((short) bitsPerSample);
    writeExtended (chunks, 44100.0);
    chunks << otherChunks;
    writeBigEndian (chunks, "SSND", (juce::uint32) (8 + sampleBytes.getSize()));
    chunks.writeIntBigEndian (0);
    chunks.writeIntBigEndian (0);
    chunks << sampleBytes;

    juce::MemoryOutputStream out;
    writeBigEndian (out, "FORM", (juce::uint32) (4 + chunks.getDataSize()));
    out.write ("AIFF", 4);
    out << chunks.getMemoryBlock();
    return out.getMemoryBlock();
}

// RF64 whose LIST of associated data claims the open length that in RF64
// means "see the ds64 chunk", which has no entry for it: the framework's
// reader stepped through the rest as sub-chunks and then stood at the file's
// end for ever, short of the list's end. 892 bytes.
juce::MemoryBlock rf64WithOpenList()
{
    const auto samples = toneSamples (1, 400, false);
    juce::MemoryOutputStream out;
    writeLittleEndian (out, "RF64", 0xffffffffu);
    out.write ("WAVE", 4);
    writeLittleEndian (out, "ds64", 28);
    out.writeInt64 (892 - 8);   // the RIFF size
    out.writeInt64 ((juce::int64) samples.getSize());
    out.writeInt64 (400);
    out.writeInt (0);
    writeFormat (out, 1, 1, 44100, 16);
    writeLittleEndian (out, "LIST", 0xffffffffu);
    out.write ("adtl", 4);
    writeLittleEndian (out, "data", 0xffffffffu);
    out << samples;
    jassert (out.getDataSize() == 892);
    return out.getMemoryBlock();
}

// A LIST of associated data whose 24,500 label chunks each claim 4 GB: the
// framework's reader stepped 8 bytes at a time, reading the rest of the file
// as one label at each step (197 KB: 10 s and 2.4 GB).
juce::MemoryBlock wavOfEndlessLabels()
{
    juce::MemoryOutputStream chunks;
    writeFormat (chunks, 1, 1, 44100, 16);
    constexpr int labels = 24500;
    writeLittleEndian (chunks, "LIST", 4 + labels * 8);
    chunks.write ("adtl", 4);

    for (int i = 0; i < labels; ++i)
        writeLittleEndian (chunks, "labl", 0xffffffffu);

    const auto samples = toneSamples (1, 400, false);
    writeLittleEndian (chunks, "data", (juce::uint32) samples.getSize());
    chunks << samples;
    return riffWave (chunks.getMemoryBlock());
}

// 12 bits in 16-bit containers: the framework's reader copied nothing.
juce::MemoryBlock twelveBitWav()
{
    const auto samples = toneSamples (2, 400, false, 4);
    juce::MemoryOutputStream chunks;
    writeFormat (chunks, 1, 2, 44100, 12);
    writeLittleEndian (chunks, "data", (juce::uint32) samples.getSize());
    chunks << samples;
    return riffWave (chunks.getMemoryBlock());
}

// 32-bit float whose tone holds a NaN and both infinities.
juce::MemoryBlock floatWavWithNonFinite()
{
    juce::MemoryOutputStream chunks;
    writeFormat (chunks, 3, 1, 44100, 32);
    writeLittleEndian (chunks, "data", 400 * 4);

    for (int i = 0; i < 400; ++i)
    {
        const auto value = i == 10 ? std::numeric_limits<float>::quiet_NaN()
                         : i == 11 ? std::numeric_limits<float>::infinity()
                         : i == 12 ? -std::numeric_limits<float>::infinity()
                                   : 0.5f * std::sin (0.1f * (float) i);
        chunks.writeFloat (value);
    }

    return riffWave (chunks.getMemoryBlock());
}

// An extensible format chunk whose sub-format is float, at 16 bits: the
// framework's reader turned a tone into -32768 and 0.
juce::MemoryBlock extensibleFloatAt16Bits()
{
    juce::MemoryOutputStream chunks;
    writeFormat (chunks, 0xfffe, 1, 44100, 16, 40);
    chunks.writeShort (22);    // extension size
    chunks.writeShort (16);    // valid bits
    chunks.writeInt (4);       // channel mask: front centre
    chunks.writeInt (3);       // the float sub-format's GUID
    chunks.writeShort (0);
    chunks.writeShort (0x10);
    chunks.write ("\x80\x00\x00\xaa\x00\x38\x9b\x71", 8);

    const auto samples = toneSamples (1, 400, false);
    writeLittleEndian (chunks, "data", (juce::uint32) samples.getSize());
    chunks << samples;
    return riffWave (chunks.getMemoryBlock());
}

juce::MemoryBlock wavWithDataBeforeFormat()
{
    const auto samples = toneSamples (1, 400, false);
    juce::MemoryOutputStream chunks;
    writeLittleEndian (chunks, "data", (juce::uint32) samples.getSize());
    chunks << samples;
    writeFormat (chunks, 1, 1, 44100, 16);
    return riffWave (chunks.getMemoryBlock());
}

// Frames of 2 channels of 32,760 bits, wider than the framework's read
// buffer: it read no frame, for ever.
juce::MemoryBlock aiffOfWideFrames()
{
    constexpr int frames = 4, frameBytes = 2 * 32760 / 8;
    juce::MemoryBlock samples (frames * frameBytes);
    samples.fillWith (0x11);
    return aiff (2, frames, 32760, samples);
}

// A comment chunk claiming 65,535 comments in 264 bytes: the framework's
// reader read every one past the chunk's end (2.7 s, +57 MB).
juce::MemoryBlock aiffOfEndlessComments()
{
    juce::MemoryOutputStream comments;
    writeBigEndian (comments, "COMT", 2);
    comments.writeShortBigEndian ((short) 0xffff);
    return aiff (1, 100, 16, toneSamples (1, 100, true), comments.getMemoryBlock());
}

// MPEG 2.5 layer III frames in free format (bitrate index 0), mono at 8 kHz,
// 26 bytes each with no audio data: 520 KB of them decode to 24 minutes of
// silence.
juce::MemoryBlock freeFormatMp3OfSilence()
{
    constexpr int frames = 20000, frameBytes = 26;
    juce::MemoryBlock bytes (frames * frameBytes, true);
    auto* data = static_cast<juce::uint8*> (bytes.getData());

    for (int i = 0; i < frames; ++i)
    {
        data[i * frameBytes] = 0xff;
        data[i * frameBytes + 1] = 0xe3;   // MPEG 2.5, layer III, no CRC
        data[i * frameBytes + 2] = 0x08;   // free format, 8 kHz
        data[i * frameBytes + 3] = 0xc0;   // mono
    }

    return bytes;
}
} // namespace

std::vector<CraftedFile> craftedSampleFiles()
{
    using Outcome = SampleImport;
    return {
        { "rf64-open-list.wav", "RF64 whose LIST claims the open length", rf64WithOpenList(), Outcome::undecodable, {} },
        { "wide-frames.aiff", "AIFF of 2 channels of 32,760 bits", aiffOfWideFrames(), Outcome::undecodable, {} },
        { "endless-labels.wav", "LIST/adtl labels claiming 4 GB each", wavOfEndlessLabels(), Outcome::loaded, toneAudio (1, 400) },
        { "endless-comments.aiff", "AIFF COMT claiming 65,535 comments", aiffOfEndlessComments(), Outcome::undecodable, {} },
        { "12-bit-stereo.wav", "12-bit stereo WAV", twelveBitWav(), Outcome::loaded, toneAudio (2, 400, 4) },
        { "12-bit.aiff", "12-bit AIFF", aiff (1, 400, 12, toneSamples (1, 400, true, 4)), Outcome::loaded, toneAudio (1, 400, 4) },
        { "float-nan-inf.wav", "float WAV holding NaN and infinities", floatWavWithNonFinite(), Outcome::notFinite, {} },
        { "extensible-float-16.wav", "extensible float at 16 bits", extensibleFloatAt16Bits(), Outcome::undecodable, {} },
        { "data-before-fmt.wav", "WAV with its data before its format", wavWithDataBeforeFormat(), Outcome::undecodable, {} },
        { "million-empty-chunks.wav", "WAV of 1,200,000 empty chunks", wavOfEmptyChunks (1200000), Outcome::undecodable, {} },
        { "free-format-silence.mp3", "free-format MP3 of 20,000 empty frames", freeFormatMp3OfSilence(), Outcome::silent, {} },
    };
}

std::vector<RefusedFile> craftedFilesStoredAsNoSample()
{
    std::vector<RefusedFile> refused;

    for (auto& crafted : craftedSampleFiles())
        if (! juce::String (crafted.name).endsWith (".wav"))
            refused.push_back ({ crafted.name, crafted.bytes, SampleImport::notAudio });
        else if (crafted.outcome != SampleImport::loaded)
            refused.push_back ({ crafted.name, crafted.bytes, crafted.outcome });

    return refused;
}

juce::File writtenFile (const juce::File& file, const juce::MemoryBlock& bytes)
{
    // Replacing a file's content with no bytes deletes it.
    file.deleteFile();
    file.create();
    file.appendData (bytes.getData(), bytes.getSize());
    return file;
}
} // namespace hostile

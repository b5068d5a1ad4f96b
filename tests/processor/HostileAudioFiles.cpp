#include "tests/processor/HostileAudioFiles.h"

#include <juce_audio_formats/juce_audio_formats.h>

#include <cmath>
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
        { "4 kHz.wav", silentWav (1, 16, 1000, 4000), SampleImport::unsupportedRate },
        // 2^24 + 1 frames of 8-bit mono: 16 MB.
        { "too long.wav", silentWav (1, 8, (1 << 24) + 1, 44100), SampleImport::tooLong },
        { "claims 8 channels.flac", flacClaimingFrames (8, 16777215, 64 * 1024), SampleImport::overLimits },
    };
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

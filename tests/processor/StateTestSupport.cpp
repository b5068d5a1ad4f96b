/*
 * Helpers that drive the processor the way a host or the sound panel does. They save and restore
 * state blocks, turn a block into XML and back, and generate tones as WAV bytes or files to
 * import. stateBlockOf is the one save path the other readers build on. stateXmlOf strips the
 * block's framing, and blockFromXml adds the framework's framing back, so tests can edit the XML
 * between a save and a restore. observe gathers the block, each sound's sample pointer and the
 * transport, so a refused restore or import can be checked as changing none of them.
 */
#include "StateTestSupport.h"
#include "HostileTexts.h"

#include <juce_audio_formats/juce_audio_formats.h>

#include <gtest/gtest.h>

#include <cmath>
#include <map>

namespace statetest
{
juce::MemoryBlock stateBlockOf (ThwomperV2AudioProcessor& processor)
{
    juce::MemoryBlock block;
    processor.getStateInformation (block);
    return block;
}

std::unique_ptr<juce::XmlElement> stateXmlOf (ThwomperV2AudioProcessor& processor)
{
    const auto block = stateBlockOf (processor);
    // Skips the 8-byte header (a 4-byte tag and a 4-byte little-endian text length, as
    // DefaultSequencerTexts checks) and the trailing zero byte. For example, a 109-byte block
    // gives 100 bytes of text. parseXML returns null when that text is not XML.
    return juce::parseXML (juce::String::fromUTF8 (static_cast<const char*> (block.getData()) + 8, (int) block.getSize() - 9));
}

juce::MemoryBlock blockFromText (const juce::String& xmlText)
{
    return hostile::stateBlock (xmlText.toStdString());
}

juce::MemoryBlock blockFromXml (const juce::XmlElement& xml)
{
    juce::MemoryBlock block;
    // copyXmlToBinary frames the XML the same way the processor's own blocks are framed, so edited
    // XML reaches the real reader.
    juce::AudioProcessor::copyXmlToBinary (xml, block);
    return block;
}

void restore (ThwomperV2AudioProcessor& processor, const juce::MemoryBlock& block)
{
    processor.setStateInformation (block.getData(), (int) block.getSize());
}

bool ObservedState::operator== (const ObservedState& other) const
{
    // The samples are compared as shared_ptr, which means by object identity. A sound given a
    // fresh sample with identical audio still counts as changed.
    return block == other.block && samples == other.samples && playing == other.playing;
}

ObservedState observe (ThwomperV2AudioProcessor& processor)
{
    ObservedState state;
    state.block = stateBlockOf (processor);

    for (size_t i = 0; i < state.samples.size(); ++i)
        state.samples[i] = processor.sounds[i].getLatestSample();

    state.playing = processor.playing.load();
    return state;
}

juce::AudioBuffer<float> testTone (int channels, int frames, double sampleRate)
{
    juce::AudioBuffer<float> audio (channels, frames);

    for (int c = 0; c < channels; ++c)
        for (int i = 0; i < frames; ++i)
        {
            // Channel c sounds at 220 + 110·c Hz, so 220 Hz on channel 0 and 330 Hz on channel 1.
            // The 0.8 amplitude decays to 0.8·e^-3 ≈ 0.04 at the last frame.
            const double t = i / sampleRate;
            const double decay = std::exp (-3.0 * i / frames);
            audio.setSample (c, i, (float) (0.8 * decay * std::sin (2.0 * juce::MathConstants<double>::pi * (220.0 + 110.0 * c) * t)));
        }

    return audio;
}

juce::MemoryBlock wavBytes (const juce::AudioBuffer<float>& audio, double sampleRate, int bitsPerSample)
{
    juce::MemoryBlock bytes;

    {
        // The writer takes the stream, and the inner scope destroys the writer before bytes is
        // returned, so the WAV is complete by then. The false argument makes the stream overwrite
        // bytes rather than append to it.
        std::unique_ptr<juce::AudioFormatWriter> writer (juce::WavAudioFormat().createWriterFor (
            new juce::MemoryOutputStream (bytes, false), sampleRate, (unsigned int) audio.getNumChannels(), bitsPerSample, {}, 0));
        writer->writeFromAudioSampleBuffer (audio, 0, audio.getNumSamples());
    }

    return bytes;
}

juce::File writeAudioFile (const juce::File& file, juce::AudioFormat& format, const juce::AudioBuffer<float>& audio,
                           double sampleRate, int bitsPerSample)
{
    // Deleting comes first because the output stream appends to an existing file. A reused name
    // would otherwise hold two WAVs one after the other.
    file.deleteFile();
    std::unique_ptr<juce::AudioFormatWriter> writer (format.createWriterFor (
        file.createOutputStream().release(), sampleRate, (unsigned int) audio.getNumChannels(), bitsPerSample, {}, 0));
    // The writer is destroyed when the function returns, which completes the file before anyone
    // opens it.
    writer->writeFromAudioSampleBuffer (audio, 0, audio.getNumSamples());
    return file;
}

std::map<int, juce::MemoryBlock> storedSamples (const juce::XmlElement& state)
{
    std::map<int, juce::MemoryBlock> samples;

    // A state with no "Samples" child gives an empty map. A repeated voiceIndex keeps the later
    // element's bytes, and a missing voiceIndex reads as 0.
    if (const auto* element = state.getChildByName ("Samples"))
    {
        for (const auto* sample : element->getChildIterator())
        {
            juce::MemoryBlock bytes;
            bytes.fromBase64Encoding (sample->getStringAttribute ("base64:data"));
            samples[sample->getIntAttribute ("voiceIndex")] = bytes;
        }
    }

    return samples;
}

HeldSample heldSample (const Sound& sound)
{
    // A sound that was never given a sample gives {-1, -1}. A sample with no channels gives 0
    // channels, which LoadSampleFromWav relies on.
    if (const auto sample = sound.getLatestSample())
        return { sample->getNumChannels(), sample->getNumSamples() };

    return {};
}

// Inside the test process's own HOME: test programs run side by side, and a
// shared temporary folder let one program delete another's files.
ScratchFolder::ScratchFolder()
    : folder (juce::File::getSpecialLocation (juce::File::userHomeDirectory).getNonexistentChildFile ("scratch", ""))
{
    // getNonexistentChildFile picks a name not yet in use, so two scratch folders alive at once do
    // not share files.
    folder.createDirectory();
}

ScratchFolder::~ScratchFolder()
{
    folder.deleteRecursively();
}

void importTone (ThwomperV2AudioProcessor& processor, int soundIndex, int channels, int frames, double sampleRate)
{
    ScratchFolder scratch;
    juce::WavAudioFormat wav;
    processor.loadSampleFile (soundIndex, writeAudioFile (scratch.folder.getChildFile ("tone.wav"), wav,
                                                          testTone (channels, frames, sampleRate), sampleRate, 16));
}
void expectSoundFirstPieceAndNothingOutOfRange (ThwomperV2AudioProcessor& processor, const hostile::NumberList& list)
{
    if (juce::String (list.attribute) == "songChain")
    {
        EXPECT_EQ (processor.songChain[0].load(), 1);

        for (const auto& slot : processor.songChain)
            EXPECT_TRUE (slot.load() >= 0 && slot.load() < numPatterns);

        return;
    }

    EXPECT_FLOAT_EQ (processor.getStepVelocity (0, 0, 0), 0.5f);

    for (int step = 0; step < maxStepsPerBar; ++step)
        EXPECT_TRUE (processor.getStepVelocity (0, 0, step) >= 0.01f && processor.getStepVelocity (0, 0, step) <= 1.0f);
}
} // namespace statetest

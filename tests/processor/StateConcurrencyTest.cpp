// State operations while the audio callback plays sounds that use samples:
// a host thread saves and restores, the message thread imports samples,
// renames sounds, rewrites the note map and loads kits. Meant to run under
// the sanitizers: no report, no crash, nothing but finite audio.

#include "StateTestSupport.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <thread>

namespace
{
using namespace statetest;

constexpr double rate = 48000.0;
constexpr int blockSize = 256;

void playSamplesOnFirstSounds (ThwomperV2AudioProcessor& processor)
{
    for (int sound = 0; sound < 4; ++sound)
    {
        const auto id = juce::String::formatted ("s%02d_oscWaveform", sound + 1);
        auto* waveform = processor.parameters.getParameter (id);
        waveform->setValueNotifyingHost (waveform->convertTo0to1 (5.0f));
    }
}

// A state in which sounds 0 to 3 play samples of the given length.
juce::MemoryBlock stateWithSamples (int length)
{
    ThwomperV2AudioProcessor source;
    playSamplesOnFirstSounds (source);

    for (int sound = 0; sound < 4; ++sound)
        source.loadSampleFromWav (sound, wavBytes (testTone (1 + sound % 2, length + 100 * sound, rate), rate, 16));

    return stateBlockOf (source);
}

TEST (StateConcurrency, StateOperationsWhileSoundsPlaySamples)
{
    ScratchFolder scratch;
    juce::WavAudioFormat wav;
    const juce::File files[] = {
        writeAudioFile (scratch.folder.getChildFile ("short.wav"), wav, testTone (1, 300, rate), rate, 16),
        writeAudioFile (scratch.folder.getChildFile ("long.wav"), wav, testTone (2, 20000, 44100.0), 44100.0, 24),
    };
    const juce::MemoryBlock states[] = { stateWithSamples (500), stateWithSamples (9000) };

    ThwomperV2AudioProcessor processor;
    processor.prepareToPlay (rate, blockSize);
    restore (processor, states[0]);

    std::atomic<bool> stop { false };
    std::atomic<int> blocks { 0 }, badSamples { 0 };

    std::thread audio ([&]
    {
        juce::AudioBuffer<float> buffer (2 * numOutputBuses, blockSize);
        juce::MidiBuffer midi;

        for (int b = 0; ! stop.load() || b < 50; ++b)
        {
            midi.clear();

            if (b % 3 == 0)
                for (int note = 0; note < 4; ++note)
                    midi.addEvent (juce::MidiMessage::noteOn (1, firstSoundNote + note, (juce::uint8) 100), (b + note * 37) % blockSize);

            processor.processBlock (buffer, midi);

            for (int c = 0; c < buffer.getNumChannels(); ++c)
                for (int i = 0; i < blockSize; ++i)
                    if (! std::isfinite (buffer.getSample (c, i)))
                        ++badSamples;

            ++blocks;
        }
    });

    std::thread host ([&]
    {
        for (int i = 0; i < 12; ++i)
        {
            restore (processor, states[i % 2]);
            juce::MemoryBlock saved;
            processor.getStateInformation (saved);
        }
    });

    for (int i = 0; i < 30; ++i)
    {
        processor.loadSampleFile (i % 4, files[i % 2]);
        processor.loadSampleFromWav ((i + 1) % 4, i % 5 == 0 ? juce::MemoryBlock() : wavBytes (testTone (1, 100 + i, rate), rate, 16));
        processor.renameSound (i % numSounds, "Sound " + juce::String (i));
        processor.noteMap[(size_t) (i % numSounds)] = (i * 5) % numSounds;
        EXPECT_TRUE (processor.getSoundName (i % numSounds).isNotEmpty());

        auto kit = processor.parameters.copyState();
        processor.writeKitExtras (kit);
        processor.applyKitExtras (kit);
        processor.readKitSoundMetadata (kit);
    }

    host.join();
    stop = true;
    audio.join();

    EXPECT_EQ (badSamples.load(), 0);
    EXPECT_GT (blocks.load(), 50);
}
} // namespace

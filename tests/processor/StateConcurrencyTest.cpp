// State operations while the audio callback plays sounds that use samples:
// a host thread saves and restores, the message thread imports samples,
// renames sounds, rewrites the note map and loads kits. Meant to run under
// the sanitizers: no report, no crash, nothing but finite audio.

#include "StateTestSupport.h"
#include "tests/support/AudioThreadPlayer.h"

#include <juce_audio_formats/juce_audio_formats.h>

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

    testsupport::AudioThreadPlayer audio (processor, blockSize, [] (int b, juce::MidiBuffer& midi)
    {
        if (b % 3 == 0)
            for (int note = 0; note < 4; ++note)
                midi.addEvent (juce::MidiMessage::noteOn (1, firstSoundNote + note, (juce::uint8) 100), (b + note * 37) % blockSize);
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
    audio.stop();

    EXPECT_EQ (audio.nonFiniteSamples(), 0);
    EXPECT_GE (audio.blocksPlayed(), 50);
}
} // namespace

// The audio callback against an editor that writes everything it may write
// while audio runs: steps, velocities, resolutions, tempo, pattern, song,
// transport, row and sound mute and solo, the note map, the pads' notes,
// parameter values and samples. Meant to run under the sanitizers.

#include "ProcessorHarness.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <thread>

using namespace processortest;

namespace
{
using Processor = ThwomperV2AudioProcessor;

void editorWrites (Processor& processor, int round, const juce::AudioBuffer<float>& sample)
{
    const int k = round % numSounds;

    processor.setStep (round % numPatterns, k, round % maxStepsPerBar, round % 3 != 0, (float) (round % 100) / 100.0f);
    processor.stepVelocities[round % numPatterns][k][(round * 7) % maxStepsPerBar] = 0.5f;
    processor.rowResolution[(size_t) k] = round % 6;
    processor.bpm = 40.0f + (float) (round % 200);
    processor.selectPattern (round % numPatterns);
    processor.songChain[(size_t) (round % numSongSlots)] = round % numPatterns;
    processor.rowMuted[(size_t) k] = ! processor.rowMuted[(size_t) k].load();
    processor.rowSoloed[(size_t) k] = round % 17 == 0;
    processor.sounds[(size_t) k].muted = round % 5 == 0;
    processor.sounds[(size_t) k].soloed = round % 23 == 0;
    processor.noteMap[(size_t) k] = (k + round) % numSounds;
    processor.triggeredRows.exchange (0);

    if (round % 7 == 0)
        processor.setPlaying (round % 14 == 0);

    if (round % 11 == 0)
        processor.setSongMode (round % 22 == 0);

    if (round % 2 == 0)
        processor.keyboardState.noteOn (1, 36 + k, 1.0f);
    else
        processor.keyboardState.noteOff (1, 36 + k, 0.0f);

    if (round % 13 == 0)
    {
        setParameter (processor, k, "chokeGroup", (float) (round % 3));
        setParameter (processor, k, "outputBus", (float) (1 + round % 12));
        setParameter (processor, k, "masterVol", 0.5f);
    }

    if (round % 97 == 0)
        processor.sounds[11].setSample (sample, 48000.0);
}
} // namespace

TEST (AudioCallbackConcurrency, EditorWritesWhileAudioRuns)
{
    Processor processor;
    resetToKnownState (processor);
    setParameter (processor, 11, "oscWaveform", 5.0f);
    TestPlayHead head;
    head.ppq = 0.0;
    head.bpm = 150.0;
    processor.setRateAndBufferSizeDetails (48000.0, 256);
    processor.prepareToPlay (48000.0, 256);
    processor.setPlayHead (&head);
    processor.setPlaying (true);

    std::atomic<bool> stop { false };
    std::atomic<int> blocks { 0 };
    std::atomic<bool> finite { true };

    std::thread audio ([&]
    {
        juce::AudioBuffer<float> buffer (processor.getTotalNumOutputChannels(), 256);
        juce::MidiBuffer midi;

        for (int block = 0; ! stop.load(); ++block)
        {
            // Alternately locked to a host and free-running.
            head.reportsPosition = (block / 100) % 2 == 0;
            head.ppq = block * 256 * 150.0 / (48000.0 * 60.0);

            midi.clear();
            midi.addEvent (juce::MidiMessage::noteOn (1, 36 + block % 12, (juce::uint8) 100), block % 256);
            midi.addEvent (juce::MidiMessage::noteOn (1, 48 + block % 36, (juce::uint8) 90), 17);
            processor.processBlock (buffer, midi);

            for (int channel = 0; channel < buffer.getNumChannels(); ++channel)
                if (! std::isfinite (buffer.getMagnitude (channel, 0, buffer.getNumSamples())))
                    finite = false;

            blocks = block + 1;
        }
    });

    juce::AudioBuffer<float> sample (1, 2000);

    for (int i = 0; i < sample.getNumSamples(); ++i)
        sample.setSample (0, i, std::sin ((float) i * 0.1f));

    // A few writes per block, as an editor makes: an unpaced writer would
    // queue the pads' notes far faster than any block could take them.
    for (int round = 0; blocks.load() < 400; ++round)
    {
        while (round > 4 * blocks.load() + 8)
            std::this_thread::yield();

        editorWrites (processor, round, sample);
        (void) processor.currentStep.load();
        (void) processor.cpuLoad.load();
        (void) processor.activeSoundCount.load();
    }

    stop = true;
    audio.join();

    EXPECT_TRUE (finite.load());
    EXPECT_GE (blocks.load(), 400);
}

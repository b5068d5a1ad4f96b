// The audio callback must not allocate or free memory once prepared: host
// MIDI in, MIDI out, the pads' notes, the sequencer running, chokes,
// retriggers, a sample hand-off and parameter changes.

#include "tests/support/CountingAllocator.h"
#include "ProcessorHarness.h"

#include <gtest/gtest.h>

using namespace processortest;

namespace
{
using Processor = ThwomperV2AudioProcessor;

// Sounds on several buses, two choke groups, a sample player, and every row at
// 1/32 with all steps on.
void busyKit (Processor& processor)
{
    resetToKnownState (processor);

    for (int k = 0; k < numSounds; ++k)
    {
        makeSine (processor, k, 1 + k % 4, 40.0f + 4.0f * (float) k);
        setParameter (processor, k, "chokeGroup", (float) (k % 3));
        setParameter (processor, k, "sourceMix", 0.5f);
        setParameter (processor, k, "metalCombBypass", k % 2 == 0 ? 0.0f : 1.0f);
        setParameter (processor, k, "stutterStrength", 0.5f);
    }

    setParameter (processor, 11, "oscWaveform", 5.0f);
    juce::AudioBuffer<float> sample (2, 10000);
    sample.clear();
    sample.setSample (0, 100, 0.5f);
    processor.sounds[11].setSample (sample, 44100.0);

    for (int row = 0; row < numSequencerRows; ++row)
    {
        processor.rowResolution[(size_t) row] = 4;

        for (int s = 0; s < maxStepsPerBar; ++s)
            processor.setStep (0, row, s, true, 0.8f);
    }

    processor.bpm = 240.0f;
    processor.setPlaying (true);
}

struct Host
{
    explicit Host (Processor& p) : processor (p)
    {
        processor.setRateAndBufferSizeDetails (48000.0, 512);
        processor.prepareToPlay (48000.0, 512);
        processor.setPlayHead (&head);
    }

    // Fills the host's MIDI for the next block and queues a pad note (both outside the count).
    void prepareBlock (int block, int numSamples)
    {
        midi.clear();
        midi.addEvent (juce::MidiMessage::noteOn (1, 36 + block % numSounds, (juce::uint8) 100), block % numSamples);
        midi.addEvent (juce::MidiMessage::noteOn (1, 36 + (block * 5) % numSounds, (juce::uint8) 60), (block * 7) % numSamples);
        midi.addEvent (juce::MidiMessage::controllerEvent (1, 7, block % 128), 0);
        midi.addEvent (juce::MidiMessage::noteOn (1, 60 + block % 24, (juce::uint8) 100), numSamples / 2);

        if (block % 50 == 0)
            midi.addEvent (juce::MidiMessage::noteOn (1, 48 + block % 4, (juce::uint8) 100), 1);

        if (block % 3 == 0)
            processor.keyboardState.noteOn (1, 36 + block % numSounds, 1.0f);
        else
            processor.keyboardState.allNotesOff (1);

        buffer.setSize (processor.getTotalNumOutputChannels(), numSamples, false, false, true);
        head.ppq = samplesSoFar * 120.0 / (48000.0 * 60.0);
        samplesSoFar += numSamples;
    }

    Processor& processor;
    TestPlayHead head;
    juce::AudioBuffer<float> buffer { 24, 512 };
    juce::MidiBuffer midi;
    long samplesSoFar = 0;
};

void runBlocks (Host& host, int blocks, long& allocations, long& releases)
{
    const int sizes[] = { 512, 256, 1, 100, 512, 333 };

    for (int block = 0; block < blocks; ++block)
    {
        const int numSamples = sizes[block % std::size (sizes)];
        host.prepareBlock (block, numSamples);

        if (block % 40 == 0)
            setParameter (host.processor, block % numSounds, "filterCutoff", 1000.0f + (float) block);

        const auto counts = countingallocator::during ([&] { host.processor.processBlock (host.buffer, host.midi); });
        allocations += counts.allocations;
        releases += counts.releases;
    }
}
} // namespace

TEST (AudioCallbackAllocation, NoneOncePrepared)
{
    ASSERT_TRUE (countingallocator::countsTheCAllocator()) << "meant for builds without a sanitizer";

    for (bool hostPosition : { false, true })
    {
        SCOPED_TRACE (hostPosition ? "locked to the host" : "free-running");
        Processor processor;
        busyKit (processor);
        Host host (processor);
        host.head.bpm = 120.0;

        if (! hostPosition)
            host.head.reportsPosition = false;

        long allocations = 0, releases = 0;

        // The host's MIDI buffer gets its room in the first block.
        runBlocks (host, 1, allocations, releases);
        allocations = releases = 0;

        runBlocks (host, 3000, allocations, releases);
        EXPECT_EQ (allocations, 0);
        EXPECT_EQ (releases, 0);
        EXPECT_GT (processor.activeSoundCount.load(), 0);
    }
}

TEST (AudioCallbackAllocation, TheScratchGrowsOnlyForALongerBlockThanPrepared)
{
    Processor processor;
    busyKit (processor);
    Host host (processor);
    long allocations = 0, releases = 0;
    runBlocks (host, 10, allocations, releases);

    auto countBlock = [&] (int numSamples)
    {
        host.prepareBlock (7, numSamples);
        return countingallocator::during ([&] { processor.processBlock (host.buffer, host.midi); }).allocations;
    };

    EXPECT_EQ (countBlock (512), 0);
    EXPECT_GT (countBlock (2048), 0);
    EXPECT_EQ (countBlock (2048), 0);
    EXPECT_EQ (countBlock (512), 0);
    EXPECT_EQ (processor.renderScratch.getNumSamples(), 2048);
}

/*
 * Checks the processor's fixed answers to the host and that host program calls are ignored. It
 * also checks the constructor's defaults for steps, rows, the song chain, transport, note map and
 * sound names. Further tests check that prepareToPlay reallocates the render scratch only when the
 * block size changes, and that createPluginFilter yields a processor with an editor while a
 * directly constructed one has none.
 */
#include "processor/ThwomperV2AudioProcessor.h"

#include <gtest/gtest.h>

TEST (ProcessorObject, FixedAnswersToTheHost)
{
    ThwomperV2AudioProcessor processor;

    EXPECT_EQ (processor.getName(), "Thwomper V2");
    EXPECT_EQ (processor.getTailLengthSeconds(), 0.0);
    EXPECT_TRUE (processor.acceptsMidi());
    EXPECT_TRUE (processor.producesMidi());
    EXPECT_FALSE (processor.isMidiEffect());
}

TEST (ProcessorObject, HostProgramsAreIgnored)
{
    ThwomperV2AudioProcessor processor;

    // Program calls must have no effect: there is one program, the current one stays 0, and any
    // index, even out of range, has an empty name.
    processor.setCurrentProgram (3);
    processor.changeProgramName (0, "Renamed");

    EXPECT_EQ (processor.getNumPrograms(), 1);
    EXPECT_EQ (processor.getCurrentProgram(), 0);
    EXPECT_EQ (processor.getProgramName (0), juce::String());
    EXPECT_EQ (processor.getProgramName (5), juce::String());
}

TEST (ProcessorObject, ConstructorDefaults)
{
    ThwomperV2AudioProcessor processor;

    for (int p = 0; p < numPatterns; ++p)
        for (int r = 0; r < numSequencerRows; ++r)
            for (int s = 0; s < maxStepsPerBar; ++s)
            {
                // ASSERT stops at the first wrong step instead of reporting every one of the many
                // steps.
                ASSERT_FALSE (processor.steps[p][r][s].load());
                ASSERT_EQ (processor.stepVelocities[p][r][s].load(), 1.0f);
            }

    for (int r = 0; r < numSequencerRows; ++r)
    {
        EXPECT_EQ (processor.rowResolution[(size_t) r].load(), 2);
        EXPECT_FALSE (processor.rowMuted[(size_t) r].load());
        EXPECT_FALSE (processor.rowSoloed[(size_t) r].load());
    }

    for (const auto& slot : processor.songChain)
        EXPECT_EQ (slot.load(), 0);

    EXPECT_FALSE (processor.playing.load());
    EXPECT_EQ (processor.currentPattern.load(), 0);
    EXPECT_EQ (processor.queuedPattern.load(), -1);
    EXPECT_EQ (processor.bpm.load(), 120.0f);
    EXPECT_FALSE (processor.songMode.load());

    // The default kit's sound names, in note-map order.
    const juce::StringArray names { "Kick", "Rim", "Snare", "Clap", "Snare 2", "Tom Low",
                                    "Hat Closed", "Tom Mid", "Hat Pedal", "Tom High", "Hat Open", "Crash" };

    for (int i = 0; i < numSounds; ++i)
    {
        EXPECT_EQ (processor.noteMap[(size_t) i], i);
        EXPECT_EQ (processor.sounds[(size_t) i].getName(), names[i]);
    }
}

TEST (ProcessorObject, PrepareAllocatesTheScratchOnlyWhenTheSizeChanges)
{
    ThwomperV2AudioProcessor processor;

    processor.prepareToPlay (48000.0, 256);
    ASSERT_EQ (processor.renderScratch.getNumChannels(), 2);
    ASSERT_EQ (processor.renderScratch.getNumSamples(), 256);
    // Storage is compared by address. A second prepare at the same size must keep the same buffer.
    const float* first = processor.renderScratch.getReadPointer (0);

    processor.prepareToPlay (48000.0, 256);
    EXPECT_EQ (processor.renderScratch.getReadPointer (0), first);

    // A new size must resize the scratch while keeping the prepared rate.
    processor.prepareToPlay (48000.0, 512);
    EXPECT_EQ (processor.renderScratch.getNumSamples(), 512);
    EXPECT_EQ (processor.getPreparedSampleRate(), 48000.0);
}

TEST (ProcessorObject, CreatePluginFilterMakesAProcessorWithAnEditor)
{
    std::unique_ptr<juce::AudioProcessor> processor (createPluginFilter());
    ASSERT_NE (dynamic_cast<ThwomperV2AudioProcessor*> (processor.get()), nullptr);
    EXPECT_TRUE (processor->hasEditor());

    // Only the plug-in's entry point knows the editor layer.
    EXPECT_FALSE (ThwomperV2AudioProcessor().hasEditor());
}

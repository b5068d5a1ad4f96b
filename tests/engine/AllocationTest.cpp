// The audio-thread operations of a sound must never allocate or free memory.

#include "RenderHarness.h"
#include "tests/support/CountingAllocator.h"

#include <gtest/gtest.h>


namespace
{
using namespace enginetest;

using countingallocator::during;

// Builds a silent buffer with a single 0.5 value at its middle frame, so 20000 frames puts it at
// frame 10000; it gives the sounds something to play without being loud.
juce::AudioBuffer<float> quietSample (int channels, int length)
{
    juce::AudioBuffer<float> sample (channels, length);
    sample.clear();
    sample.setSample (0, length / 2, 0.5f);
    return sample;
}

// Switches on as many sections at once as these fields allow: oscillator and noise decays, filter
// envelope, stutter, dispersion with vibrato and phase distortion, and the comb bank with shifts
// and 0.99 feedback trims. This lets the counted renders run through most of the signal path.
SoundParams busySound (int waveform)
{
    SoundParams p;
    p.oscWaveform = waveform;
    p.oscDecay = 0.5f;
    p.noiseDecay = 0.3f;
    p.filterEnvAmount = 0.4f;
    p.stutterStrength = 0.5f;
    p.metalDispBypass = false;
    p.metalVibratoDepth = 0.5f;
    p.metalPhaseDistortion = 0.5f;
    p.metalCombBypass = false;
    p.metalBankShift = { 100.0f, -100.0f, 10.0f };
    p.metalCombFeedbackTrim.fill (0.99f);
    return p;
}

TEST (NoAllocation, RenderingRetriggeringChokingAndNewSnapshots)
{
    std::vector<std::unique_ptr<Sound>> sounds;

    // The sounds and their posted samples are made here, outside the counted region, because
    // setSample may free or allocate; only adoptPendingSample has to be free of allocation.
    for (int waveform : { 0, 1, 2, 3, 4, 5 })
    {
        sounds.push_back (makeSound (busySound (waveform), 48000.0));
        sounds.back()->setSample (quietSample (2, 20000), 44100.0);
    }

    juce::AudioBuffer<float> buffer (2, 4096);
    buffer.clear();
    SoundParams changed = busySound (2);
    changed.filterCutoff = 3000.0f;
    changed.metalBankShift = { -200.0f, 5.0f, 0.0f };
    changed.metalDispBypass = true;

    // Only what runs inside this lambda is counted, so the buffer and the changed snapshot are
    // built beforehand.
    const auto counts = during ([&]
    {
        const juce::ScopedNoDenormals noDenormals;

        for (auto& sound : sounds)
        {
            sound->adoptPendingSample();
            sound->noteOn (60, 1.0f);

            // The block sizes run from 1 to 4096; 4096 is the largest that still fits the work
            // buffer, as the last test shows.
            for (int blockSize : { 1, 31, 256, 512, 1000, 4096 })
            {
                buffer.clear();
                sound->render (buffer, 0, blockSize);
                sound->noteOn (48, 0.7f);
                sound->render (buffer, 0, blockSize);
                // Each round retriggers, moves the voice to the tail, retriggers again and applies
                // a new snapshot, so every hand-over path is rendered.
                sound->moveVoiceToTail();
                sound->render (buffer, 0, blockSize);
                sound->noteOn (50, 0.5f);
                sound->SetParams (changed);
                sound->render (buffer, 0, blockSize);
            }

            // 100 blocks of 4096 frames let the tails and decays play out while counting is still
            // on.
            for (int block = 0; block < 100; ++block)
                sound->render (buffer, 0, 4096);
        }
    });

    EXPECT_EQ (counts.allocations, 0);
    EXPECT_EQ (counts.releases, 0);
}

TEST (NoAllocation, AdoptingAPostedSample)
{
    auto sound = makeSound (busySound (5), 48000.0);
    sound->setSample (quietSample (1, 1000), 48000.0);
    sound->adoptPendingSample();
    sound->setSample (quietSample (1, 2000), 48000.0);

    // Only the adoption is counted; the second setSample above has already posted the replacement.
    const auto counts = during ([&] { sound->adoptPendingSample(); });
    EXPECT_EQ (counts.allocations, 0);
    EXPECT_EQ (counts.releases, 0) << "the replaced sample is freed by the next setSample, not here";
}

TEST (NoAllocation, ABlockLongerThan4096EnlargesTheWorkBufferOnce)
{
    // In sanitizer builds malloc is not counted, so the first render's enlargement would be
    // invisible and the first expectation would fail.
    if (! countingallocator::countsTheCAllocator())
        GTEST_SKIP() << "the framework's buffers allocate with malloc, which is only counted outside sanitizer builds";

    auto sound = makeSound (busySound (0), 48000.0);
    juce::AudioBuffer<float> buffer (2, 4097);
    buffer.clear();
    sound->noteOn (60, 1.0f);

    // 4097 frames is one more than the work buffer holds, so the first render allocates. The
    // enlarged buffer is kept, so the second render of the same size allocates nothing.
    EXPECT_GT (during ([&] { sound->render (buffer, 0, 4097); }).allocations, 0);
    EXPECT_EQ (during ([&] { sound->render (buffer, 0, 4097); }).allocations, 0);
}
} // namespace

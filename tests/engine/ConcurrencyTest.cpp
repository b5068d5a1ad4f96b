// The sample hand-off under concurrency: one thread renders a sound as the
// audio callback does while another keeps replacing its sample, as the
// message thread does on preset loads. Meant to run under the sanitizers.

#include "RenderHarness.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <thread>

namespace
{
using namespace enginetest;

constexpr double rate = 48000.0;

SoundParams playsTheSample()
{
    SoundParams p = cleanSine();
    p.oscWaveform = 5;
    p.oscPitch = 60.0f;
    return p;
}

TEST (SampleHandOff, RenderingWhileTheSampleIsReplacedIsSafe)
{
    auto sound = makeSound (playsTheSample(), rate);
    std::atomic<bool> stop { false };
    std::atomic<int> badSamples { 0 };
    std::atomic<int> blocksRendered { 0 };

    std::thread audio ([&]
    {
        const juce::ScopedNoDenormals noDenormals;
        juce::AudioBuffer<float> block (2, 256);

        for (int b = 0; ! stop.load() || b < 200; ++b)
        {
            block.clear();
            sound->adoptPendingSample();

            if (b % 40 == 0)
                sound->noteOn (60 + b % 12, 1.0f);

            sound->render (block, 0, 100);
            sound->render (block, 100, 156);

            for (int c = 0; c < 2; ++c)
                for (int i = 0; i < 256; ++i)
                    if (! std::isfinite (block.getSample (c, i)) || std::abs (block.getSample (c, i)) > 1.0f)
                        ++badSamples;

            ++blocksRendered;
        }
    });

    // Samples of many lengths, some shorter than the playback position, some
    // replaced again before the audio thread took them, some without channels.
    for (int i = 0; i < 3000; ++i)
    {
        const int length = 1 + (i * 7919) % 30000;

        if (i % 97 == 0)
            sound->setSample (juce::AudioBuffer<float>(), rate);
        else
            sound->setSample (constantSample (1 + i % 2, length, 0.1f + 0.0001f * static_cast<float> (i % 5000)), rate);

        EXPECT_EQ (sound->getLatestSample()->getNumSamples(), i % 97 == 0 ? 0 : length);

        if (i % 3 == 0)
            std::this_thread::yield();
    }

    sound->setSample (constantSample (1, 48000, 0.4f), rate);
    stop = true;
    audio.join();

    EXPECT_EQ (badSamples.load(), 0);
    EXPECT_GE (blocksRendered.load(), 200);

    // The last sample given is the one that plays.
    sound->adoptPendingSample();
    sound->moveVoiceToTail();
    render (*sound, {}, Sound::tailLength);
    ASSERT_FALSE (sound->isPlaying());
    auto reference = makeSound (playsTheSample(), rate);
    reference->setSample (constantSample (1, 48000, 0.4f), rate);
    EXPECT_EQ (render (*sound, { hitAt (0) }, 4800).left, render (*reference, { hitAt (0) }, 4800).left);
}

TEST (SampleHandOff, ADisplayKeepsTheSampleItReadsWhileAnotherThreadReplacesIt)
{
    // A host may restore a state on its own thread while the editor traces the
    // sound's sample: what the editor holds stays whole until it lets go.
    auto sound = makeSound (playsTheSample(), rate);
    sound->setSample (constantSample (1, 5000, 0.5f), rate);
    std::atomic<bool> stop { false };

    std::thread restorer ([&]
    {
        for (int i = 0; i < 2000; ++i)
        {
            sound->setSample (constantSample (1, 1000 + i % 4000, 0.001f * static_cast<float> (i % 900 + 1)), rate);
            sound->adoptPendingSample();
        }

        stop = true;
    });

    int torn = 0, reads = 0;

    while (! stop.load() || reads < 100)
    {
        const auto held = sound->getLatestSample();
        ASSERT_NE (held, nullptr);
        std::this_thread::yield();

        // Every sample given is constant, so a held buffer that changed or
        // was freed under the reader shows here (or to the sanitizers).
        const float first = held->getSample (0, 0);

        for (int i = 0; i < held->getNumSamples(); ++i)
            if (held->getSample (0, i) != first)
                ++torn;

        ++reads;
    }

    restorer.join();
    EXPECT_EQ (torn, 0);
}

TEST (SampleHandOff, ASoundDestroyedWithSamplesInEverySlotFreesThemAll)
{
    // Run under the leak checker: current, pending and retired samples are all owned.
    auto sound = makeSound (playsTheSample(), rate);
    sound->setSample (constantSample (1, 100, 0.1f), rate);
    sound->adoptPendingSample();
    sound->setSample (constantSample (1, 200, 0.2f), rate);
    sound->adoptPendingSample();
    sound->setSample (constantSample (1, 300, 0.3f), rate);
    sound->adoptPendingSample();
    sound->setSample (constantSample (1, 400, 0.4f), rate);
    EXPECT_EQ (sound->getLatestSample()->getNumSamples(), 400);
    sound.reset();
}
} // namespace

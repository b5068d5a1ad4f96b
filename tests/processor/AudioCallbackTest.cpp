/*
 * Drives the audio callback through the harness's BlockRunner and checks what reaches the 24
 * output channels and the MIDI output. It covers sample-accurate hits, block-size independence,
 * retriggers, velocity, routing to each bus's stereo pair, mute and solo, the note map, choke
 * fades, pad notes queued in keyboardState, the sample hand-off, the filtering of non-finite
 * values, the active-sound count and the load meter. In the known state every sound is on bus 1,
 * and a hit on note 36 + k reaches sound k, so note 38 plays sounds[2]. Each test builds a fresh
 * processor, so no state carries from one test to the next.
 */
#include "ProcessorHarness.h"
#include "processor/LoadMeter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

using namespace processortest;

namespace
{
using Processor = ThwomperV2AudioProcessor;

// A note-on on MIDI channel 1. Left at its default, the velocity is 127, the largest byte.
juce::MidiMessage hit (int note, int velocity = 127)
{
    return juce::MidiMessage::noteOn (1, note, (juce::uint8) velocity);
}

int leftChannelOfBus (int bus)
{
    // Buses are numbered from 1, so bus 1 starts at channel 0 and bus 12 starts at channel 22.
    return 2 * (bus - 1);
}

float busPeak (const BlockRunner& runner, int bus, long from, long to)
{
    // Takes the louder of the bus's two channels over the range from to to, so a sound counts as
    // heard whichever side carries it.
    return std::max (peakIn (runner.audio[(size_t) leftChannelOfBus (bus)], from, to),
                     peakIn (runner.audio[(size_t) leftChannelOfBus (bus) + 1], from, to));
}

// Every channel except those of the given buses is silent.
void expectSilentExcept (const BlockRunner& runner, std::initializer_list<int> buses)
{
    // A channel belongs to bus b when channel / 2 == b - 1. For bus 5 that is channels 8 and 9.
    // Every other channel must peak at exactly 0 over all it recorded.
    for (size_t channel = 0; channel < runner.audio.size(); ++channel)
    {
        bool expected = false;

        for (int bus : buses)
            expected = expected || (int) channel / 2 == bus - 1;

        if (! expected)
        {
            EXPECT_EQ (peakIn (runner.audio[channel], 0, (long) runner.audio[channel].size()), 0.0f) << "channel " << channel;
        }
    }
}
} // namespace

TEST (AudioCallback, AHitPlaysFromItsSamplePosition)
{
    Processor processor;
    resetToKnownState (processor);
    BlockRunner runner (processor);

    // The hit at sample 64 must leave samples 0 to 63 silent and sound within the next 32 samples,
    // so the voice starts at the event's own position and not at the block start.
    runner.process (512, { { 64, hit (38, 100) } });

    for (int channel : { 0, 1 })
    {
        EXPECT_EQ (peakIn (runner.audio[(size_t) channel], 0, 64), 0.0f);
        EXPECT_GT (peakIn (runner.audio[(size_t) channel], 64, 96), 0.05f);
    }

    expectSilentExcept (runner, { 1 });
    EXPECT_TRUE (processor.sounds[2].isPlaying());
}

TEST (AudioCallback, OutputDoesNotDependOnTheBlockSize)
{
    // Prepared for 512: the longer blocks also grow the render scratch.
    const std::vector<TimedMidi> events { { 700, hit (38, 100) }, { 3000, hit (38, 90) }, { 3001, hit (45, 127) }, { 6000, hit (36, 30) } };
    const long total = 9000;
    std::vector<std::vector<float>> reference;

    // The 4096 run comes first and becomes the reference. It is longer than the 512 that
    // BlockRunner was prepared for, and the sizes 1, 64 and 1000 put the events at 700, 3000, 3001
    // and 6000 on different block boundaries.
    for (int blockSize : { 4096, 1, 64, 512, 1000 })
    {
        SCOPED_TRACE (blockSize);
        Processor processor;
        resetToKnownState (processor);
        makeSine (processor, 9, 1, 81.0f);
        BlockRunner runner (processor, 48000.0, 512);
        runner.processFor (total, blockSize, events);

        // Each run is cut to the same 9000 samples so that runs of different block sizes can be
        // compared sample for sample.
        for (auto& channel : runner.audio)
            channel.resize ((size_t) total);

        if (reference.empty())
            reference = runner.audio;
        else
            for (int channel : { 0, 1 })
                ASSERT_EQ (runner.audio[(size_t) channel], reference[(size_t) channel]) << "channel " << channel;
    }

    // Checks that the reference is not silent where the quiet velocity-30 hit at 6000 lands, so
    // the equality above compares real output.
    EXPECT_GT (peakIn (reference[0], 6000, 6100), 0.0f);
}

TEST (AudioCallback, TwoHitsAtOneSampleRetriggerThere)
{
    auto render = [] (int hits)
    {
        Processor processor;
        resetToKnownState (processor);
        BlockRunner runner (processor);
        // Places copies of one hit at sample 100 of a single 1024-sample block. Only channel 0 is
        // returned.
        std::vector<MidiIn> events (hits, MidiIn { 100, hit (38) });
        runner.process (1024, events);
        return runner.audio[0];
    };

    const auto once = render (1);
    const auto twice = render (2);

    // The second hit starts the voice afresh and fades the first, which began
    // at the same sample, over 256 samples.
    for (int i = 0; i < 1024; ++i)
    {
        // Twice equals the fresh voice plus the first voice fading linearly over 256 samples. For
        // example, at sample 228 sinceHit is 128 and fade is 0.5, so twice is 1.5 × once. Before
        // sample 100 and from sample 356 on, fade is 0 and both renders match.
        const int sinceHit = i - 100;
        const float fade = sinceHit >= 0 && sinceHit < 256 ? (float) (256 - sinceHit) / 256.0f : 0.0f;
        ASSERT_FLOAT_EQ (twice[(size_t) i], once[(size_t) i] + fade * once[(size_t) i]) << i;
    }
}

TEST (AudioCallback, VelocityByteScalesTheHit)
{
    auto peakFor = [] (int velocity)
    {
        Processor processor;
        resetToKnownState (processor);
        BlockRunner runner (processor);
        runner.process (2048, { { 0, hit (38, velocity) } });
        return peakIn (runner.audio[0], 0, 2048);
    };

    const float full = peakFor (127);
    ASSERT_GT (full, 0.1f);

    for (int velocity : { 100, 64, 1 })
        EXPECT_NEAR (peakFor (velocity) / full, velocity / 127.0f, 1e-4f) << velocity;
}

TEST (AudioCallback, EachSoundGoesToTheStereoPairOfItsOutputBus)
{
    // Sound 4 is hit with note 40 on the first bus, the second bus, a middle bus and the last bus.
    // Bus 12 must come out only on channels 22 and 23.
    for (int bus : { 1, 2, 7, 12 })
    {
        SCOPED_TRACE (bus);
        Processor processor;
        resetToKnownState (processor);
        setParameter (processor, 4, "outputBus", (float) bus);
        BlockRunner runner (processor);

        runner.process (512, { { 0, hit (40) } });

        EXPECT_GT (peakIn (runner.audio[(size_t) leftChannelOfBus (bus)], 0, 512), 0.1f);
        EXPECT_GT (peakIn (runner.audio[(size_t) leftChannelOfBus (bus) + 1], 0, 512), 0.1f);
        expectSilentExcept (runner, { bus });
    }
}

TEST (AudioCallback, MuteAndSoloDecideWhatIsHeardButNotWhatSounds)
{
    struct Case
    {
        const char* what;
        bool muted, soloed, otherSoloed, heard;
    };

    // Together the rows give this rule: a sound is heard when it is not muted and is either soloed
    // itself or no other sound is soloed. Mute wins over solo.
    const Case cases[] = {
        { "neither", false, false, false, true },
        { "muted", true, false, false, false },
        { "soloed", false, true, false, true },
        { "another sound soloed", false, false, true, false },
        { "both soloed", false, true, true, true },
        { "muted and soloed", true, true, false, false },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        Processor processor;
        resetToKnownState (processor);
        setParameter (processor, 4, "outputBus", 5.0f);
        processor.sounds[4].muted = c.muted;
        processor.sounds[4].soloed = c.soloed;
        processor.sounds[5].soloed = c.otherSoloed;
        BlockRunner runner (processor);

        runner.process (512, { { 0, hit (40) } });

        EXPECT_EQ (busPeak (runner, 5, 0, 512) > 0.1f, c.heard);
        // Mute and solo change only what reaches bus 5. The voice still plays and is still counted
        // as the one active sound.
        EXPECT_TRUE (processor.sounds[4].isPlaying());
        EXPECT_EQ (processor.activeSoundCount.load(), 1);
    }
}

TEST (AudioCallback, NoteMapDecidesWhichSoundANotePlays)
{
    Processor processor;
    resetToKnownState (processor);
    setParameter (processor, 5, "outputBus", 6.0f);
    // Note 36 goes to sound 5 on bus 6. Note 37 points past the twelve sounds and note 38 to -1,
    // and neither plays anything.
    processor.noteMap[0] = 5;
    processor.noteMap[1] = 14;
    processor.noteMap[2] = -1;
    BlockRunner runner (processor);

    runner.process (512, { { 0, hit (36) }, { 0, hit (37) }, { 0, hit (38) } });

    EXPECT_GT (busPeak (runner, 6, 0, 512), 0.1f);
    expectSilentExcept (runner, { 6 });
    EXPECT_EQ (processor.activeSoundCount.load(), 1);
    EXPECT_EQ (noteOnPositions (runner.midiOut, 37).size(), 1u) << "an unmapped note still leaves as MIDI";
}

TEST (AudioCallback, ASoundingSoundFollowsParameterChangesBlockByBlock)
{
    Processor processor;
    resetToKnownState (processor);
    BlockRunner runner (processor);

    runner.process (512, { { 0, hit (38) } });
    const float before = peakIn (runner.audio[0], 0, 512);
    // The parameter changes between blocks while the voice sounds. The next block's peak must
    // halve, so the voice reads masterVol block by block and not only when it was hit.
    setParameter (processor, 2, "masterVol", 0.5f);
    runner.process (512);

    EXPECT_NEAR (peakIn (runner.audio[0], 512, 1024) / before, 0.5f, 0.01f);
}

//==============================================================================
namespace
{
// Sounds 1 and 7 on buses 2 and 8. One of them sounds from block 0; the other
// is hit at sample 100 of block 1. Returns the bus of the sound that was
// already sounding, over three blocks of 512.
std::vector<float> firstSoundWhenTheOtherHits (int firstSound, int otherSound, int firstGroup, int otherGroup)
{
    // Sounds 1 and 7 answer to notes 37 and 43. The second hit falls at absolute sample 612, and
    // the three blocks give 1536 samples in all.
    Processor processor;
    resetToKnownState (processor);
    setParameter (processor, 1, "outputBus", 2.0f);
    setParameter (processor, 7, "outputBus", 8.0f);
    setParameter (processor, firstSound, "chokeGroup", (float) firstGroup);
    setParameter (processor, otherSound, "chokeGroup", (float) otherGroup);
    BlockRunner runner (processor);

    runner.process (512, { { 0, hit (36 + firstSound) } });
    runner.process (512, { { 100, hit (36 + otherSound) } });
    runner.process (512);

    // Returns the left channel of the bus of the sound that was sounding from block 0.
    return runner.audio[(size_t) leftChannelOfBus (firstSound == 1 ? 2 : 8)];
}

void expectFadeFrom (const std::vector<float>& choked, const std::vector<float>& unchoked, int fadeStart)
{
    // The two renders must match up to fadeStart. After it the gain falls linearly to zero over
    // 256 samples, so 64 samples in the choked output must be 0.75 of the unchoked one.
    for (int i = 0; i < fadeStart; ++i)
        ASSERT_EQ (choked[(size_t) i], unchoked[(size_t) i]) << i;

    for (int i = fadeStart; i < (int) choked.size(); ++i)
    {
        const int sinceFade = i - fadeStart;
        const float gain = sinceFade < 256 ? (float) (256 - sinceFade) / 256.0f : 0.0f;
        ASSERT_FLOAT_EQ (choked[(size_t) i], gain * unchoked[(size_t) i]) << i;
    }
}
} // namespace

TEST (AudioCallback, AChokedSoundEarlierInTheOrderFadesFromTheNextBlock)
{
    // Putting the other sound in group 0 gives the unchoked reference. Sound 1 comes before sound
    // 7 in the order, so the hit at 612 reaches it only at 1024, the start of the next block.
    const auto unchoked = firstSoundWhenTheOtherHits (1, 7, 1, 0);
    const auto choked = firstSoundWhenTheOtherHits (1, 7, 1, 1);

    // Shows that the first sound still sounds in the third block, so the fade checked below is not
    // just a natural decay.
    ASSERT_GT (peakIn (unchoked, 1024, 1536), 0.1f);
    expectFadeFrom (choked, unchoked, 1024);
}

TEST (AudioCallback, AChokedSoundLaterInTheOrderFadesFromTheStartOfTheBlock)
{
    // Here sound 7 is the one already sounding. Sound 1's hit in block 1 comes earlier in the
    // order, so sound 7 fades from sample 512, the start of the block that holds the hit.
    const auto unchoked = firstSoundWhenTheOtherHits (7, 1, 2, 0);
    const auto choked = firstSoundWhenTheOtherHits (7, 1, 2, 2);

    expectFadeFrom (choked, unchoked, 512);
}

TEST (AudioCallback, OnlySoundsOfTheSameNonZeroGroupChoke)
{
    // Covers both groups 0, two different non-zero groups, and 0 paired with a non-zero group,
    // each in either order. None of them may change the first sound's output.
    for (const auto& [first, other] : { std::pair { 0, 0 }, std::pair { 1, 2 }, std::pair { 0, 1 }, std::pair { 2, 0 } })
    {
        SCOPED_TRACE (juce::String (first) + " / " + juce::String (other));
        const auto reference = firstSoundWhenTheOtherHits (1, 7, 0, 0);
        EXPECT_EQ (firstSoundWhenTheOtherHits (1, 7, first, other), reference);
        EXPECT_EQ (firstSoundWhenTheOtherHits (7, 1, first, other), firstSoundWhenTheOtherHits (7, 1, 0, 0));
    }
}

//==============================================================================
TEST (AudioCallback, ThePadsNotesPlayAndLeaveAsMidi)
{
    Processor processor;
    resetToKnownState (processor);
    BlockRunner runner (processor);

    // The pad note is queued before the block. The callback takes it in, sends it out as MIDI and
    // plays sounds[2] from it.
    processor.keyboardState.noteOn (1, 38, 1.0f);
    runner.process (512);

    ASSERT_EQ (noteOnPositions (runner.midiOut, 38).size(), 1u);
    EXPECT_TRUE (processor.sounds[2].isPlaying());
    EXPECT_GT (peakIn (runner.audio[0], 0, 512), 0.1f);
}

TEST (AudioCallback, ABlockWithoutSamplesLeavesThePadsNotesQueued)
{
    Processor processor;
    resetToKnownState (processor);
    BlockRunner runner (processor);

    processor.keyboardState.noteOn (1, 38, 1.0f);
    // A zero-sample block must not take the queued note. The note then leaves at sample 0 of the
    // next block.
    runner.process (0);

    EXPECT_TRUE (runner.midiOut.empty());
    EXPECT_FALSE (processor.sounds[2].isPlaying());

    runner.process (512);
    EXPECT_EQ (noteOnPositions (runner.midiOut, 38), std::vector<long> { 0 });
    EXPECT_TRUE (processor.sounds[2].isPlaying());
}

TEST (AudioCallback, ASampleGivenToASoundPlaysInTheNextBlock)
{
    Processor processor;
    resetToKnownState (processor);
    // With waveform 5 and no sample given yet, sound 3's hit must stay silent. The same hit after
    // setSample must sound in the second block.
    setParameter (processor, 3, "oscWaveform", 5.0f);
    setParameter (processor, 3, "oscPitch", 60.0f);
    BlockRunner runner (processor);

    runner.process (512, { { 0, hit (39) } });
    EXPECT_EQ (peakIn (runner.audio[0], 0, 512), 0.0f) << "no sample loaded yet";

    juce::AudioBuffer<float> sample (1, 4800);

    for (int i = 0; i < sample.getNumSamples(); ++i)
        sample.setSample (0, i, 0.5f * std::sin ((float) i * 0.05f));

    processor.sounds[3].setSample (sample, 48000.0);
    runner.process (512, { { 0, hit (39) } });

    EXPECT_GT (peakIn (runner.audio[0], 512, 1024), 0.05f);
}

// A sound given values that are not numbers (which no sample reader passes
// on, but the engine takes whatever it is given) never sends them to the
// host: they leave as silence, the other values and outputs as they were.
TEST (AudioCallback, TheHostIsNeverHandedAValueThatIsNotANumber)
{
    Processor processor;
    resetToKnownState (processor);
    setParameter (processor, 3, "oscWaveform", 5.0f);
    setParameter (processor, 3, "oscPitch", 60.0f);
    setParameter (processor, 3, "outputBus", 2.0f);
    BlockRunner runner (processor);

    juce::AudioBuffer<float> poisoned (1, 4800);

    // In each run of 100 samples, index 7 is NaN and index 8 is infinity. Everything else is a
    // sine.
    for (int i = 0; i < poisoned.getNumSamples(); ++i)
        poisoned.setSample (0, i, i % 100 == 7 ? std::numeric_limits<float>::quiet_NaN()
                                : i % 100 == 8 ? std::numeric_limits<float>::infinity() : 0.5f * std::sin ((float) i * 0.05f));

    processor.sounds[3].setSample (poisoned, 48000.0);
    // Note 39 hits the poisoned sound 3 on bus 2, and note 36 hits sound 0 on bus 1, which serves
    // as the control.
    runner.process (512, { { 0, hit (39) }, { 0, hit (36) } });
    runner.process (512);

    long nonFinite = 0;

    for (const auto& channel : runner.audio)
        nonFinite += std::count_if (channel.begin(), channel.end(), [] (float v) { return ! std::isfinite (v); });

    EXPECT_EQ (nonFinite, 0);
    EXPECT_GT (peakIn (runner.audio[0], 0, 1024), 0.05f) << "the sine on bus 1 sounds on";
}

TEST (AudioCallback, PublishesTheNumberOfSoundingSounds)
{
    Processor processor;
    resetToKnownState (processor);

    // Sounds 0, 4 and 9 get a short decay. The muted sound 4 still counts, so three hits give 3,
    // and after a second of 512-sample blocks all have ended and the count is 0.
    for (int k : { 0, 4, 9 })
        setParameter (processor, k, "oscDecay", 0.01f);

    processor.sounds[4].muted = true;
    BlockRunner runner (processor);

    runner.process (512, { { 0, hit (36) }, { 10, hit (40) }, { 500, hit (45) } });
    EXPECT_EQ (processor.activeSoundCount.load(), 3);

    runner.processFor (48000, 512);
    EXPECT_EQ (processor.activeSoundCount.load(), 0);
}

TEST (AudioCallback, ABlockWithoutSamplesOnlyLetsTheLoadFigureDecay)
{
    Processor processor;
    resetToKnownState (processor);

    for (int k = 0; k < numSounds; ++k)
        processor.setStep (0, k, 0, true, 1.0f);

    BlockRunner runner (processor);
    std::vector<MidiIn> allSounds;

    for (int k = 0; k < numSounds; ++k)
        allSounds.push_back ({ 0, hit (36 + k) });

    // All twelve sounds are hit at sample 0 of a 4096-sample block, which gives the timed section
    // enough work to produce a non-zero figure.
    runner.process (4096, allSounds);
    const float load = processor.cpuLoad.load();
    ASSERT_GT (load, 0.0f) << "twelve sounds take measurable time";

    processor.setPlaying (true);
    runner.process (0);

    // With the clock running, the empty block only decays the load by 0.99 and takes no new
    // measurement. midiOut still holds just the twelve hits from the first block.
    EXPECT_EQ (processor.cpuLoad.load(), load * 0.99f);
    EXPECT_EQ (runner.midiOut.size(), (size_t) numSounds) << "the running clock plays nothing in an empty block";
}

TEST (LoadMeter, BlockLoadIsTheTimedSectionInWholeMicrosecondsOverTheBlockTime)
{
    using std::chrono::microseconds;
    using std::chrono::nanoseconds;

    // 480 samples at 48000 Hz last 10 ms, so 1500 µs gives 15 %. 1999 ns truncates to 1 µs, which
    // gives 0.01 %. Zero samples or a zero rate give 0 instead of dividing by zero. Smoothing 50
    // toward 100 gives 50 × 0.99 + 100 × 0.01 = 50.5.
    EXPECT_DOUBLE_EQ (loadmeter::blockLoadPercent (microseconds (1500), 480, 48000.0), 15.0);
    EXPECT_DOUBLE_EQ (loadmeter::blockLoadPercent (nanoseconds (1999), 480, 48000.0), 0.01);
    EXPECT_EQ (loadmeter::blockLoadPercent (microseconds (1500), 0, 48000.0), 0.0);
    EXPECT_EQ (loadmeter::blockLoadPercent (microseconds (1500), 512, 0.0), 0.0);
    EXPECT_FLOAT_EQ (loadmeter::smoothedLoad (50.0f, 100.0), 50.5f);
}

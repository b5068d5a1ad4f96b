// Retrigger and choke tails, the scope ring and the play time.

#include "RenderHarness.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
using namespace enginetest;

// Every sound in this file renders at 48 kHz.
constexpr double rate = 48000.0;
// The fade length every tail check below uses, 256 samples by the test names.
constexpr int fade = Sound::tailLength;

// A hit that sounds through the whole test and has noise, so voices differ.
SoundParams ringingHit()
{
    SoundParams p = cleanSine();
    p.oscPitch = 62.0f;
    p.sourceMix = 0.3f;
    p.noiseDecay = 0.5f;
    p.noiseFilterCutoff = 3000.0f;
    return p;
}

// Builds a fresh sound on each call, so reference renders start from the same state as the
// combined render.
Stereo renderHits (const std::vector<Event>& events, int length, int blockSize)
{
    auto sound = makeSound (ringingHit(), rate);
    return render (*sound, events, length, blockSize);
}

class TailAcrossBlockSizes : public ::testing::TestWithParam<int> {};

// Before the retrigger the output equals the first hit alone; during the fade it equals the second
// hit plus the first scaled down linearly; afterwards it equals the second hit alone.
TEST_P (TailAcrossBlockSizes, RetriggerFadesTheOldHitLinearlyOverExactly256Samples)
{
    const int blockSize = GetParam();
    const int retrigger = 1000;
    const int length = 3000;

    const auto both = renderHits ({ hitAt (0), hitAt (retrigger) }, length, blockSize);
    const auto first = renderHits ({ hitAt (0) }, length, blockSize);
    const auto second = renderHits ({ hitAt (retrigger) }, length, blockSize);

    for (int i = 0; i < length; ++i)
    {
        const auto n = static_cast<size_t> (i);

        if (i < retrigger)
        {
            ASSERT_EQ (both.left[n], first.left[n]) << "sample " << i;
        }
        else if (i < retrigger + fade)
        {
            // Gain is 1 at the retrigger and falls to 1/256 on the last fade sample; 128 samples
            // in it is 0.5.
            const float gain = static_cast<float> (fade - (i - retrigger)) / fade;
            ASSERT_NEAR (both.left[n] - second.left[n], gain * first.left[n], 1e-6f) << "sample " << i;
            ASSERT_NEAR (both.right[n] - second.right[n], gain * first.right[n], 1e-6f) << "sample " << i;
        }
        else
        {
            ASSERT_EQ (both.left[n], second.left[n]) << "sample " << i;
            ASSERT_EQ (both.right[n], second.right[n]) << "sample " << i;
        }
    }
}

TEST_P (TailAcrossBlockSizes, ChokeFadesTheHitOutAndStopsTheSoundAfter256Samples)
{
    const int blockSize = GetParam();
    const int choke = 777;

    auto sound = makeSound (ringingHit(), rate);
    // Stops one sample short of the fade's end, so the sound must still report playing.
    const auto choked = render (*sound, { hitAt (0), chokeAt (choke) }, choke + fade - 1, blockSize);
    EXPECT_TRUE (sound->isPlaying()) << "one fade sample is still to come";
    // This single sample is the last fade sample, expected at gain 1/fade.
    const auto last = render (*sound, {}, 1, blockSize);
    EXPECT_FALSE (sound->isPlaying());
    const auto after = render (*sound, {}, 2000, blockSize);

    const auto open = renderHits ({ hitAt (0) }, choke + fade, blockSize);

    for (int i = 0; i < choke; ++i)
        ASSERT_EQ (choked.left[static_cast<size_t> (i)], open.left[static_cast<size_t> (i)]) << "sample " << i;

    for (int i = choke; i < choke + fade - 1; ++i)
    {
        const float gain = static_cast<float> (fade - (i - choke)) / fade;
        ASSERT_FLOAT_EQ (choked.left[static_cast<size_t> (i)], gain * open.left[static_cast<size_t> (i)]) << "sample " << i;
    }

    EXPECT_FLOAT_EQ (last.left[0], open.left[static_cast<size_t> (choke + fade - 1)] / fade);
    EXPECT_EQ (peakIn (after.left, 0, 2000), 0.0f);
    EXPECT_EQ (peakIn (after.right, 0, 2000), 0.0f);
}

// Sizes just below, at and above 256 make the fade cross block boundaries in different places.
INSTANTIATE_TEST_SUITE_P (BlockSizes, TailAcrossBlockSizes, ::testing::Values (1, 100, 255, 256, 257, 512));

// The third hit at 150 falls inside the fade of the second hit, running from 100 to 356, so the
// first hit's tail must be gone and only the second one fades.
TEST (Tail, AThirdHitInsideTheFadeDropsTheOlderTail)
{
    const auto three = renderHits ({ hitAt (0), hitAt (100), hitAt (150) }, 1000, 64);
    const auto secondAlone = renderHits ({ hitAt (100) }, 1000, 64);
    const auto thirdAlone = renderHits ({ hitAt (150) }, 1000, 64);

    for (int i = 150; i < 1000; ++i)
    {
        const auto n = static_cast<size_t> (i);
        // After the fade the difference must be zero, with no sound left from the older hits.
        const float gain = i < 150 + fade ? static_cast<float> (fade - (i - 150)) / fade : 0.0f;
        ASSERT_NEAR (three.left[n] - thirdAlone.left[n], gain * secondAlone.left[n], 1e-6f) << "sample " << i;
    }
}

TEST (Tail, HitsAndChokesOnASilentSoundLeaveNoTail)
{
    auto sound = makeSound (ringingHit(), rate);
    // A choke with nothing playing must leave the sound stopped, with no state that would change
    // the next hit.
    render (*sound, { chokeAt (0) }, 100);
    EXPECT_FALSE (sound->isPlaying());

    const auto hit = render (*sound, { hitAt (0) }, 2000);
    const auto fresh = renderHits ({ hitAt (0) }, 2000, 512);
    EXPECT_EQ (hit.left, fresh.left);
}

TEST (Tail, VelocitiesAtOrBelowTheThresholdAreIgnored)
{
    auto sound = makeSound (ringingHit(), rate);
    // Velocity 0.001 sits at or below the threshold, so the output must equal a single hit.
    const auto ignored = render (*sound, { hitAt (0), hitAt (500, 0.001f) }, 2000);
    const auto single = renderHits ({ hitAt (0) }, 2000, 512);
    EXPECT_EQ (ignored.left, single.left) << "a too-soft hit neither fades nor restarts the sound";

    auto quiet = makeSound (ringingHit(), rate);
    // 0.0011 is just above the threshold, so this hit starts the sound.
    render (*quiet, { hitAt (0, 0.0011f) }, 10);
    EXPECT_TRUE (quiet->isPlaying());
}

TEST (Scope, HoldsTheLast1024MonoSamplesOldestFirst)
{
    for (int blockSize : { 1, 100, 512 })
    {
        auto sound = makeSound (ringingHit(), rate);
        // Mono mix of the render, which the scope is compared against sample for sample.
        const auto out = render (*sound, { hitAt (0) }, 1500, blockSize).mono();
        const auto picture = sound->getScopePicture();

        for (int i = 0; i < Sound::scopeLength; ++i)
        {
            // After 1500 samples the scope starts at output sample 1500 - scopeLength, 476 for
            // 1024.
            const auto n = static_cast<size_t> (1500 - Sound::scopeLength + i);
            ASSERT_EQ (picture[static_cast<size_t> (i)], out[n]) << "element " << i;
        }
    }
}

TEST (PlayTime, CountsRenderedSecondsSinceTheLastHitWhilePlaying)
{
    SoundParams p = ringingHit();
    auto sound = makeSound (p, rate);
    EXPECT_EQ (sound->playTime.load(), 0.0f);

    render (*sound, {}, 4800, 480);
    EXPECT_EQ (sound->playTime.load(), 0.0f) << "a silent sound does not count";

    render (*sound, { hitAt (0) }, 4800, 480);
    // 4800 samples at 48 kHz is 0.1 s.
    EXPECT_NEAR (sound->playTime.load(), 0.1f, 1e-6f);

    // The tail-only block after a choke still counts; silence afterwards does not.
    render (*sound, { chokeAt (0) }, 480, 480);
    // The choke block of 480 samples adds 0.01 s, giving 0.11.
    EXPECT_NEAR (sound->playTime.load(), 0.11f, 1e-6f);
    EXPECT_FALSE (sound->isPlaying());
    render (*sound, {}, 4800, 480);
    EXPECT_NEAR (sound->playTime.load(), 0.11f, 1e-6f);

    // A new note resets the count to zero.
    sound->noteOn (60, 1.0f);
    EXPECT_EQ (sound->playTime.load(), 0.0f);
}

TEST (Params, AnUnchangedSnapshotLeavesTheVoicesAlone)
{
    // Reapplying the same snapshot mid-hit must not disturb the sound, while a
    // change of an inaudible field reconfigures without changing it either.
    SoundParams p = ringingHit();
    auto sound = makeSound (p, rate);
    render (*sound, { hitAt (0) }, 1000);
    // Reapplying identical parameters mid-hit.
    sound->SetParams (p);
    SoundParams inaudible = p;
    // A field that makes no difference to this sound's output, so the voices may be reconfigured
    // but must sound the same.
    inaudible.metalSpread = 0.123f;
    sound->SetParams (inaudible);
    const auto after = render (*sound, {}, 1000);

    const auto reference = renderHits ({ hitAt (0) }, 2000, 512);

    for (int i = 0; i < 1000; ++i)
        ASSERT_EQ (after.left[static_cast<size_t> (i)], reference.left[static_cast<size_t> (1000 + i)]) << i;
}
} // namespace

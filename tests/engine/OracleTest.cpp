// The engine must sound as the frozen reference engine does: every factory pad
// and sound preset, and a thousand random parameter sets with retriggers,
// chokes, new snapshots and samples at 44.1, 48 and 96 kHz, rendered by both
// and compared sample by sample.

#include "RenderHarness.h"
#include "presets/FactoryPresets.h"
#include "processor/ThwomperV2AudioProcessor.h"
#include "tests/engine/reference/Sound.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <iostream>
#include <mutex>
#include <optional>
#include <random>
#include <thread>

namespace
{
using namespace enginetest;

// The largest difference allowed, relative to the hit's peak: -90 dB.
const double allowedRelativeError = std::pow (10.0, -90.0 / 20.0);

// Where the reference is this quiet, the engine must be as quiet.
constexpr float silence = 1.0e-6f;

// One render setup, used for both engines. laterSnapshots hold the parameter sets that snapshot
// events are built from; each sits behind a unique_ptr, so its address stays the same when the
// vector grows or the Case is moved. sampleSourceRate is used only when sample is present.
struct Case
{
    juce::String name;
    double sampleRate = 48000.0;
    int blockSize = 512;
    int length = 0;
    SoundParams params;
    std::vector<std::unique_ptr<SoundParams>> laterSnapshots;
    std::vector<Event> events;
    std::optional<juce::AudioBuffer<float>> sample;
    double sampleSourceRate = 44100.0;
};

// Both engines go through the same steps in the same order: prepare at the case's rate, post the
// optional sample, apply the parameters, then render the events in blocks of blockSize.
template <typename SoundType>
Stereo renderCase (const Case& c)
{
    auto sound = std::make_unique<SoundType>();
    sound->prepare (c.sampleRate);

    if (c.sample.has_value())
        sound->setSample (*c.sample, c.sampleSourceRate);

    sound->SetParams (c.params);
    return render (*sound, c.events, c.length, c.blockSize);
}

struct Comparison
{
    double peak = 0.0;
    double worstError = 0.0;     // largest |engine - reference|
    int loudWhereSilent = 0;     // samples where only the engine is audible
    // -1 means the voice was still playing when the render ended.
    int stoppedAtEngine = -1, stoppedAtReference = -1;

    // With a zero peak the absolute error is returned, so a silent reference still needs a silent
    // engine.
    double relativeError() const { return peak > 0.0 ? worstError / peak : worstError; }
};

void compareChannel (const std::vector<float>& engine, const std::vector<float>& reference, Comparison& result)
{
    // The peak is taken from the reference alone, and the engine channel is read at the
    // reference's length.
    for (size_t i = 0; i < reference.size(); ++i)
    {
        const float r = reference[i];
        const float e = engine[i];
        result.peak = std::max (result.peak, (double) std::abs (r));
        result.worstError = std::max (result.worstError, (double) std::abs (e - r));

        // 1e-6 is -120 dB full scale, so anything above it counts as audible.
        if (std::abs (r) <= silence && std::abs (e) > silence)
            ++result.loudWhereSilent;
    }
}

Comparison compare (const Case& c)
{
    const auto reference = renderCase<referenceengine::Sound> (c);
    const auto engine = renderCase<Sound> (c);

    Comparison result;
    compareChannel (engine.left, reference.left, result);
    // Both channels add to one Comparison, so peak and worst error are the largest over left and
    // right together.
    compareChannel (engine.right, reference.right, result);
    result.stoppedAtEngine = engine.stoppedAt;
    result.stoppedAtReference = reference.stoppedAt;
    return result;
}

// Compares every case on a few threads and checks each against the limits;
// returns the worst relative error seen.
double expectSameSound (const std::vector<Case>& cases)
{
    std::vector<Comparison> results (cases.size());
    std::atomic<size_t> next { 0 };
    std::vector<std::thread> workers;

    // Between 2 and 4 workers; hardware_concurrency may return 0, and the clamp then gives 2.
    for (unsigned t = 0; t < std::clamp (std::thread::hardware_concurrency(), 2u, 4u); ++t)
        workers.emplace_back ([&]
        {
            // The atomic post-increment hands each index to exactly one worker, so each results
            // slot has a single writer; the join below comes before any read.
            for (size_t i; (i = next++) < cases.size();)
                results[i] = compare (cases[i]);
        });

    for (auto& worker : workers)
        worker.join();

    double worst = 0.0;

    for (size_t i = 0; i < cases.size(); ++i)
    {
        const auto& c = cases[i];
        const auto& r = results[i];
        worst = std::max (worst, r.relativeError());

        // -90 dB is a factor of about 3.16e-5, so a peak of 0.5 allows a difference of about
        // 1.6e-5.
        EXPECT_LE (r.worstError, r.peak * allowedRelativeError)
            << c.name << ": " << 20.0 * std::log10 (r.relativeError()) << " dB against the peak " << r.peak;
        EXPECT_EQ (r.loudWhereSilent, 0) << c.name << ": audible where the reference is silent";

        // A voice that plays past the end of the render counts as stopping just after it.
        const auto end = [&c] (int stoppedAt) { return stoppedAt < 0 ? c.length + 1 : stoppedAt; };
        // The stop times may differ by up to one block, e.g. 512 samples, since a voice can end
        // anywhere within the block in which it stops.
        EXPECT_LE (std::abs (end (r.stoppedAtEngine) - end (r.stoppedAtReference)), c.blockSize)
            << c.name << ": the voice stops at " << r.stoppedAtEngine << ", the reference at " << r.stoppedAtReference;
    }

    return worst;
}

void report (const char* what, size_t count, double worst)
{
    // A worst difference of exactly 0 is reported as minus infinity dB rather than taking log10 of
    // zero.
    std::cout << what << ": " << count << " renders, worst difference "
              << (worst > 0.0 ? 20.0 * std::log10 (worst) : -std::numeric_limits<double>::infinity())
              << " dB against the hit's peak\n";
}

//==============================================================================
// Every pad of every factory kit, and every factory sound preset, as the
// processor snapshots them after loading; the rates take turns.
std::vector<Case> factoryCases()
{
    // A processor loads each preset and snapshots each pad, so the cases hold the parameters and
    // samples that loading produces.
    ThwomperV2AudioProcessor processor;
    std::vector<Case> cases;
    const double rates[] = { 48000.0, 44100.0, 96000.0 };
    int presetIndex = 0;

    for (const auto& key : FactoryPresets::allKeys())
    {
        const bool isKit = key.startsWith ("Kits/");
        // Kits load with -1; a sound preset loads with 0 and only one pad is rendered for it.
        processor.presetManager.loadPreset (key, isKit ? -1 : 0);
        // The rate changes with each preset: 48, 44.1 and 96 kHz, then the same again.
        const double rate = rates[presetIndex++ % 3];

        for (int pad = 0; pad < (isKit ? numSounds : 1); ++pad)
        {
            processor.snapshotSoundParams (pad);

            Case c;
            c.name = key + ", pad " + juce::String (pad + 1);
            c.sampleRate = rate;
            // 8.5 seconds, e.g. 408000 samples at 48 kHz, long enough for the voice to stop within
            // the render or to be counted as still playing.
            c.length = (int) (8.5 * rate);
            c.params = processor.soundParams[(size_t) pad];
            // One hit at velocity 100/127 on note firstSoundNote + pad.
            c.events = { hitAt (0, 100.0f / 127.0f, firstSoundNote + pad) };

            // The pad's latest sample is copied into the case together with its recording rate.
            if (const auto sample = processor.sounds[(size_t) pad].getLatestSample())
            {
                c.sample = *sample;
                c.sampleSourceRate = processor.sounds[(size_t) pad].getLatestSampleRate();
            }

            cases.push_back (std::move (c));
        }
    }

    return cases;
}

TEST (Oracle, EveryFactoryPadAndSoundPresetSoundsAsTheReference)
{
    const auto cases = factoryCases();
    // More cases than numSounds shows that presets beyond one kit's pads were loaded.
    ASSERT_GT (cases.size(), (size_t) numSounds);
    report ("factory presets", cases.size(), expectSameSound (cases));
}

//==============================================================================
// Random values over each parameter's own range and skew.
SoundParams randomParams (std::mt19937& random)
{
    std::uniform_real_distribution<float> unit (0.0f, 1.0f);
    SoundParams p;

    for (const auto& d : soundParameterTable())
    {
        // convertFrom0to1 applies the parameter's skew, so uniform draws are spread the way the
        // parameter's range is shaped.
        const juce::NormalisableRange<float> range (d.minimum, d.maximum, d.interval, d.skew);
        storeInSoundParams (p, d.slot, range.convertFrom0to1 (unit (random)));
    }

    return p;
}

// A decaying noise burst of random length, channels and recording rate.
juce::AudioBuffer<float> randomSample (std::mt19937& random, double& sourceRate)
{
    const double rates[] = { 22050.0, 44100.0, 48000.0, 96000.0 };
    sourceRate = rates[random() % 4];
    // Lengths from 50 to 30049 frames, with one or two channels.
    const int length = 50 + (int) (random() % 30000);
    juce::AudioBuffer<float> sample (1 + (int) (random() % 2), length);
    std::uniform_real_distribution<float> bipolar (-1.0f, 1.0f);

    for (int channel = 0; channel < sample.getNumChannels(); ++channel)
        for (int i = 0; i < length; ++i)
            sample.setSample (channel, i, bipolar (random) * std::exp (-4.0f * (float) i / (float) length));

    return sample;
}

Case randomCase (int index, std::mt19937& random)
{
    const double rates[] = { 44100.0, 48000.0, 96000.0 };
    const int blockSizes[] = { 16, 64, 100, 256, 512, 1024 };
    std::uniform_real_distribution<float> unit (0.0f, 1.0f);

    Case c;
    c.name = "random set " + juce::String (index);
    c.sampleRate = rates[index % 3];
    c.blockSize = blockSizes[random() % 6];
    // Each case renders one second at its own rate.
    c.length = (int) c.sampleRate;
    c.params = randomParams (random);
    // The waveform cycles with the index, so each of the six gets about 167 of the 1000 cases.
    c.params.oscWaveform = index % 6;

    // Waveform 5 gets a random sample in about seven cases of eight, and plays with no sample
    // otherwise.
    if (c.params.oscWaveform == 5 && random() % 8 != 0)
        c.sample = randomSample (random, c.sampleSourceRate);

    // Picks a random time between two fractions of the length, e.g. at(0.3, 0.5) at 48 kHz falls
    // between samples 14400 and 24000.
    const auto at = [&] (float from, float to) { return (int) ((from + (to - from) * unit (random)) * (float) c.length); };
    const auto velocity = [&] { return 0.05f + 0.95f * unit (random); };
    // Notes range from 24 to 95.
    const auto note = [&] { return 24 + (int) (random() % 72); };

    c.events.push_back (hitAt (0, velocity(), note()));

    if (random() % 4 == 0)
    {
        // Another snapshot while the hit sounds, which a sounding voice follows.
        c.laterSnapshots.push_back (std::make_unique<SoundParams> (randomParams (random)));
        // The later snapshot keeps the case's waveform, so a sounding voice follows new values
        // without switching waveform.
        c.laterSnapshots.back()->oscWaveform = c.params.oscWaveform;
        c.events.push_back (snapshotAt (at (0.05f, 0.3f), *c.laterSnapshots.back()));
    }

    if (random() % 2 == 0)
        c.events.push_back (hitAt (at (0.3f, 0.5f), velocity(), note()));

    if (random() % 4 == 0)
        c.events.push_back (chokeAt (at (0.5f, 0.6f)));

    if (random() % 3 == 0)
        c.events.push_back (hitAt (at (0.6f, 0.8f), velocity(), note()));

    return c;
}

TEST (Oracle, RandomParameterSetsSoundAsTheReference)
{
    // A fixed seed makes the same 1000 cases every run, so a failure can be reproduced.
    std::mt19937 random (20240917);
    std::vector<Case> cases;

    for (int i = 0; i < 1000; ++i)
        cases.push_back (randomCase (i, random));

    report ("random parameter sets", cases.size(), expectSameSound (cases));
}
} // namespace

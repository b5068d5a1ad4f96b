// Cost of the drum voice engine at 48 kHz in 512-sample blocks.
// Counters: "ns/voice-sample" is CPU time per sample of each sounding sound
// (per sound-sample for the idle scenario); "realtime" is seconds of audio
// rendered per CPU second, the real-time factor of the whole scenario (the
// library prints it as a rate, with "/s").

#include "engine/Sound.h"

#include <benchmark/benchmark.h>
#include <juce_audio_basics/juce_audio_basics.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace
{
constexpr double sampleRate = 48000.0;
constexpr int blockSize = 512;

int blocksFor (double seconds)
{
    return static_cast<int> (seconds * sampleRate / blockSize);
}

// Every stage on, each at its most expensive: the six-square cluster with
// phase modulation, the filter cutoff following the noise envelope every
// sample, the clapper, the full dispersion section with a wandering delay,
// all three banks shifted, heavy drive and equaliser; decays doubled by
// velocity to 20 s so the envelopes never end between retriggers.
SoundParams worstCase (float pitch)
{
    SoundParams p;
    p.oscWaveform = 4;
    p.oscPitch = pitch;
    p.oscDecay = 10.0f;
    p.oscShape = 30.0f;
    p.xModAmount = 1.0f;
    p.sourceMix = 0.5f;
    p.noiseAttack = 0.01f;
    p.noiseDecay = 10.0f;
    p.noiseShape = -30.0f;
    p.noiseStereo = 1.0f;
    p.pitchEnvAmount = 24.0f;
    p.pitchEnvDecay = 10.0f;
    p.pitchEnvShape = 20.0f;
    p.filterCutoff = 5000.0f;
    p.filterRes = 4.0f;
    p.filterType = 1.5f;
    p.filterEnvAmount = 1.0f;
    p.stutterLength = 1.0f;
    p.stutterStrength = 1.0f;
    p.metalDispBypass = false;
    p.metalDispDelay = 0.01f;
    p.metalDispMix = 0.8f;
    p.metalVibratoDepth = 1.0f;
    p.metalVibratoSpeed = 50.0f;
    p.metalAllpassDelay = 1.0f;
    p.metalPhaseDistortion = 1.0f;
    p.metalFeedbackDb = -0.1f;
    p.metalCombBypass = false;
    p.metalCombMix = 0.8f;
    p.metalCombFeedbackTrim.fill (0.995f);
    p.metalBankShift = { 100.0f, -100.0f, 50.0f };
    p.metalBankLevel = { 1.0f, 1.0f, 1.0f };
    p.distDrive = 24.0f;
    p.eqFreq = 3000.0f;
    p.eqGain = 6.0f;
    p.eqQ = 2.0f;
    p.velDecay = 1.0f;
    return p;
}

// A plain drum hit: oscillator and noise, a short pitch sweep, a resonant
// filter, mild drive; the metal stage off.
SoundParams typicalWithoutMetal()
{
    SoundParams p;
    p.oscWaveform = 1;
    p.oscPitch = 45.0f;
    p.oscDecay = 0.5f;
    p.oscShape = 20.0f;
    p.sourceMix = 0.4f;
    p.noiseAttack = 0.0f;
    p.noiseDecay = 0.3f;
    p.pitchEnvAmount = 12.0f;
    p.pitchEnvDecay = 0.05f;
    p.filterCutoff = 4000.0f;
    p.filterRes = 1.5f;
    p.distDrive = 2.0f;
    p.eqFreq = 200.0f;
    p.eqGain = 3.0f;
    p.metalDispBypass = true;
    p.metalCombBypass = true;
    return p;
}

// A 5 ms click into the dispersion section and long-ringing comb banks.
SoundParams ringingResonators()
{
    SoundParams p = worstCase (60.0f);
    p.oscDecay = 0.005f;
    p.noiseDecay = 0.005f;
    p.velDecay = 0.0f;
    p.stutterStrength = 0.0f;
    p.distDrive = 2.0f;
    return p;
}

std::unique_ptr<Sound> preparedSound (const SoundParams& params)
{
    auto sound = std::make_unique<Sound>();
    sound->prepare (sampleRate);
    sound->SetParams (params);
    return sound;
}

void reportRates (benchmark::State& state, int sounds)
{
    const double samples = static_cast<double> (state.iterations()) * blockSize;
    state.counters["ns/voice-sample"] = benchmark::Counter (samples * sounds, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["realtime"] = benchmark::Counter (samples / sampleRate, benchmark::Counter::kIsRate);
}

// Renders the sounds block after block, retriggering sound i every
// retriggerBlocks blocks (staggered so that not all of them hit together).
void renderSounds (benchmark::State& state, std::vector<std::unique_ptr<Sound>>& sounds, int retriggerBlocks)
{
    const juce::ScopedNoDenormals noDenormals;
    juce::AudioBuffer<float> buffer (2, blockSize);
    const int stagger = std::max (1, retriggerBlocks / static_cast<int> (sounds.size()));
    long block = 0;

    for (auto _ : state)
    {
        buffer.clear();

        for (size_t i = 0; i < sounds.size(); ++i)
        {
            auto& sound = *sounds[i];
            sound.adoptPendingSample();

            if (retriggerBlocks > 0 && (block + static_cast<long> (i) * stagger) % retriggerBlocks == 0)
                sound.noteOn (40 + static_cast<int> (i), 1.0f);

            sound.render (buffer, 0, blockSize);
        }

        benchmark::DoNotOptimize (buffer.getReadPointer (0));
        ++block;
    }

    reportRates (state, static_cast<int> (sounds.size()));
}

void everyStageWorstCase (benchmark::State& state)
{
    std::vector<std::unique_ptr<Sound>> sounds;
    sounds.push_back (preparedSound (worstCase (60.0f)));
    renderSounds (state, sounds, blocksFor (2.0));
}

void typicalMetalBypassed (benchmark::State& state)
{
    std::vector<std::unique_ptr<Sound>> sounds;
    sounds.push_back (preparedSound (typicalWithoutMetal()));
    renderSounds (state, sounds, blocksFor (0.25));
}

void resonatorsRingingAfterEnvelopes (benchmark::State& state)
{
    const juce::ScopedNoDenormals noDenormals;
    auto sound = preparedSound (ringingResonators());
    juce::AudioBuffer<float> buffer (2, blockSize);
    const int retrigger = blocksFor (4.0);
    long block = 0;

    for (auto _ : state)
    {
        // The hit and the block its envelopes end in are not timed: only the ringing is.
        if (block % retrigger == 0)
        {
            state.PauseTiming();
            sound->noteOn (60, 1.0f);
            buffer.clear();
            sound->render (buffer, 0, blockSize);
            state.ResumeTiming();
        }

        buffer.clear();
        sound->render (buffer, 0, blockSize);
        benchmark::DoNotOptimize (buffer.getReadPointer (0));
        ++block;
    }

    if (! sound->isPlaying())
        state.SkipWithError ("the resonators stopped ringing before the next hit");

    reportRates (state, 1);
}

void idleSound (benchmark::State& state)
{
    std::vector<std::unique_ptr<Sound>> sounds;
    sounds.push_back (preparedSound (worstCase (60.0f)));
    renderSounds (state, sounds, 0);
}

void twelveSoundsWorstCase (benchmark::State& state)
{
    std::vector<std::unique_ptr<Sound>> sounds;

    for (int i = 0; i < 12; ++i)
        sounds.push_back (preparedSound (worstCase (48.0f + 2.0f * static_cast<float> (i))));

    renderSounds (state, sounds, blocksFor (2.0));
}
} // namespace

BENCHMARK (everyStageWorstCase)->Name ("engine/one sound, every stage, worst case")->Unit (benchmark::kMicrosecond);
BENCHMARK (typicalMetalBypassed)->Name ("engine/one sound, typical, metal bypassed")->Unit (benchmark::kMicrosecond);
BENCHMARK (resonatorsRingingAfterEnvelopes)->Name ("engine/one sound, resonators ringing after the envelopes")->Unit (benchmark::kMicrosecond);
BENCHMARK (idleSound)->Name ("engine/one sound, idle")->Unit (benchmark::kMicrosecond);
BENCHMARK (twelveSoundsWorstCase)->Name ("engine/twelve sounds, every stage, worst case")->Unit (benchmark::kMicrosecond);

// Cost of the drum voice engine at 48 kHz in 512-sample blocks, measured side
// by side with the frozen reference engine (the engine before its speed work):
// both render the same scenario in turns of a few blocks within one run, so
// the ratio is taken on the same machine state.
// Counters: "ns/voice-sample" is the engine's time per sample of each sounding
// sound (per sound-sample for the idle scenario); "realtime" is seconds of
// audio rendered per second of the engine's time, the real-time factor of the
// whole scenario; "ref ns/voice-sample" is the reference's figure and
// "speed-up" the ratio of the two. The time column is the engine's alone, for
// one turn.

#include "engine/Sound.h"
#include "tests/engine/reference/Sound.h"

#include <benchmark/benchmark.h>
#include <juce_audio_basics/juce_audio_basics.h>

#include <algorithm>
#include <memory>
#include <vector>

#include <time.h>

namespace
{
constexpr double sampleRate = 48000.0;
constexpr int blockSize = 512;

// Blocks each engine renders in one turn: long enough that the other engine's
// turn hardly disturbs the caches, short enough to alternate often.
constexpr int blocksPerTurn = 32;

// The thread's own CPU time: on a busy machine, time spent waiting for a
// core does not count against either engine.
double threadSeconds()
{
    timespec now {};
    clock_gettime (CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double> (now.tv_sec) + 1e-9 * static_cast<double> (now.tv_nsec);
}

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

struct Scenario
{
    std::vector<SoundParams> sounds;
    int retriggerBlocks = 0;        // 0: never hit
    bool timeOnlyTheRinging = false;  // the block of each hit is not timed
};

// One engine's side of a scenario: its sounds, rendered block after block,
// sound i retriggered every retriggerBlocks blocks (staggered so that not all
// of them hit together).
template <typename SoundType>
class Player
{
public:
    explicit Player (const Scenario& s) : scenario (s)
    {
        for (const auto& params : scenario.sounds)
        {
            sounds.push_back (std::make_unique<SoundType>());
            sounds.back()->prepare (sampleRate);
            sounds.back()->SetParams (params);
        }
    }

    // Renders a turn of blocks; returns the seconds that count.
    double renderTurn()
    {
        const juce::ScopedNoDenormals noDenormals;
        double timed = 0.0;
        double segmentStart = threadSeconds();

        for (int b = 0; b < blocksPerTurn; ++b, ++block)
        {
            if (scenario.timeOnlyTheRinging && anyHitDue())
            {
                timed += threadSeconds() - segmentStart;
                renderBlock();
                segmentStart = threadSeconds();
            }
            else
            {
                renderBlock();
            }
        }

        return timed + threadSeconds() - segmentStart;
    }

    bool stillRinging() const
    {
        return std::all_of (sounds.begin(), sounds.end(), [] (const auto& s) { return s->isPlaying(); });
    }

private:
    bool hitDue (size_t sound) const
    {
        const int retrigger = scenario.retriggerBlocks;
        const int stagger = std::max (1, retrigger / static_cast<int> (sounds.size()));
        return retrigger > 0 && (block + static_cast<long> (sound) * stagger) % retrigger == 0;
    }

    bool anyHitDue() const
    {
        for (size_t i = 0; i < sounds.size(); ++i)
            if (hitDue (i))
                return true;

        return false;
    }

    void renderBlock()
    {
        buffer.clear();

        for (size_t i = 0; i < sounds.size(); ++i)
        {
            auto& sound = *sounds[i];
            sound.adoptPendingSample();

            if (hitDue (i))
                sound.noteOn (scenario.timeOnlyTheRinging ? 60 : 40 + static_cast<int> (i), 1.0f);

            sound.render (buffer, 0, blockSize);
        }

        benchmark::DoNotOptimize (buffer.getReadPointer (0));
    }

    const Scenario& scenario;
    std::vector<std::unique_ptr<SoundType>> sounds;
    juce::AudioBuffer<float> buffer { 2, blockSize };
    long block = 0;
};

void runSideBySide (benchmark::State& state, const Scenario& scenario)
{
    Player<Sound> engine (scenario);
    Player<referenceengine::Sound> reference (scenario);
    double engineSeconds = 0.0, referenceSeconds = 0.0;

    for (auto _ : state)
    {
        const double seconds = engine.renderTurn();
        referenceSeconds += reference.renderTurn();
        engineSeconds += seconds;
        state.SetIterationTime (seconds);
    }

    if (scenario.timeOnlyTheRinging && ! (engine.stillRinging() && reference.stillRinging()))
        state.SkipWithError ("the resonators stopped ringing before the next hit");

    const double blocks = static_cast<double> (state.iterations()) * blocksPerTurn;
    const double voiceSamples = blocks * blockSize * static_cast<double> (scenario.sounds.size());
    const double audioSeconds = blocks * blockSize / sampleRate;
    state.counters["ns/voice-sample"] = engineSeconds * 1e9 / voiceSamples;
    state.counters["realtime"] = audioSeconds / engineSeconds;
    state.counters["ref ns/voice-sample"] = referenceSeconds * 1e9 / voiceSamples;
    state.counters["speed-up"] = referenceSeconds / engineSeconds;
}

void everyStageWorstCase (benchmark::State& state)
{
    runSideBySide (state, { { worstCase (60.0f) }, blocksFor (2.0) });
}

void typicalMetalBypassed (benchmark::State& state)
{
    runSideBySide (state, { { typicalWithoutMetal() }, blocksFor (0.25) });
}

void resonatorsRingingAfterEnvelopes (benchmark::State& state)
{
    // Short enough that the hit block's envelopes have ended after it.
    runSideBySide (state, { { ringingResonators() }, blocksFor (4.0), true });
}

void idleSound (benchmark::State& state)
{
    runSideBySide (state, { { worstCase (60.0f) }, 0 });
}

void twelveSoundsWorstCase (benchmark::State& state)
{
    Scenario scenario { {}, blocksFor (2.0) };

    for (int i = 0; i < 12; ++i)
        scenario.sounds.push_back (worstCase (48.0f + 2.0f * static_cast<float> (i)));

    runSideBySide (state, scenario);
}
} // namespace

BENCHMARK (everyStageWorstCase)->Name ("engine/one sound, every stage, worst case")->UseManualTime()->Unit (benchmark::kMicrosecond);
BENCHMARK (typicalMetalBypassed)->Name ("engine/one sound, typical, metal bypassed")->UseManualTime()->Unit (benchmark::kMicrosecond);
BENCHMARK (resonatorsRingingAfterEnvelopes)->Name ("engine/one sound, resonators ringing after the envelopes")->UseManualTime()->Unit (benchmark::kMicrosecond);
BENCHMARK (idleSound)->Name ("engine/one sound, idle")->UseManualTime()->Unit (benchmark::kMicrosecond);
BENCHMARK (twelveSoundsWorstCase)->Name ("engine/twelve sounds, every stage, worst case")->UseManualTime()->Unit (benchmark::kMicrosecond);

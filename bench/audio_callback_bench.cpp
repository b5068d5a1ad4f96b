/*
 * Builds each kit by resetting a sound's parameters and then overriding a few, fills pattern 0
 * with every step on, and times processBlock after a warm-up. The order matters: setSound, then
 * denseSequence, then rate details and prepareToPlay, then 400 untimed blocks before the timed
 * loop. The processor is driven only through its parameter tree and the public sequencer fields
 * and calls. Each benchmark builds its own processor inside its own JUCE initialiser, so no state
 * is shared between the two runs.
 */
#include "processor/ThwomperV2AudioProcessor.h"

#include <benchmark/benchmark.h>

#include <initializer_list>
#include <utility>

// The whole audio callback at 48 kHz in blocks of 512, with the sequencer
// retriggering all twelve sounds: every row at 1/32 with every step on.
namespace
{
constexpr double sampleRate = 48000.0;
constexpr int blockSize = 512;

using Settings = std::initializer_list<std::pair<const char*, float>>;

// Every parameter in the table goes back to its default first, so a sound holds only the listed
// settings and nothing from before. Values are given in each parameter's own range and turned into
// the host's 0 to 1 range by convertTo0to1.
void setSound (ThwomperV2AudioProcessor& processor, int sound, Settings settings)
{
    for (const auto& descriptor : soundParameterTable())
    {
        auto* parameter = processor.parameters.getParameter (soundParameterId (sound, descriptor.name));
        parameter->setValueNotifyingHost (parameter->convertTo0to1 (descriptor.defaultValue));
    }

    for (const auto& [name, value] : settings)
    {
        auto* parameter = processor.parameters.getParameter (soundParameterId (sound, name));
        // Each name in the settings must match an entry in soundParameterTable. The jassert checks
        // this in debug builds only.
        jassert (parameter != nullptr);
        parameter->setValueNotifyingHost (parameter->convertTo0to1 (value));
    }
}

// A drum kit like the factory ones: a pitched kick, snares, a clap, toms,
// hats with the resonator bank, a crash with dispersion and resonators.
void factoryLikeKit (ThwomperV2AudioProcessor& p)
{
    setSound (p, 0, { { "oscPitch", 33 }, { "oscDecay", 0.5f }, { "sourceMix", 0.1f }, { "noiseDecay", 0.02f },
                      { "pitchEnvAmount", 24 }, { "pitchEnvDecay", 0.05f }, { "distDrive", 3 } });
    setSound (p, 1, { { "oscWaveform", 1 }, { "oscPitch", 80 }, { "oscDecay", 0.05f }, { "sourceMix", 0.4f },
                      { "noiseDecay", 0.03f }, { "filterType", 1 }, { "filterCutoff", 3000 } });
    setSound (p, 2, { { "oscPitch", 50 }, { "oscDecay", 0.15f }, { "sourceMix", 0.6f }, { "noiseDecay", 0.2f },
                      { "noiseFilterCutoff", 9000 }, { "eqGain", 3 } });
    setSound (p, 3, { { "sourceMix", 1 }, { "noiseDecay", 0.3f }, { "stutterLength", 0.3f }, { "stutterStrength", 0.8f },
                      { "filterType", 1 }, { "filterCutoff", 1500 } });
    setSound (p, 4, { { "oscPitch", 52 }, { "oscDecay", 0.2f }, { "sourceMix", 0.6f }, { "noiseDecay", 0.25f },
                      { "metalCombBypass", 0 }, { "metalCombMix", 0.3f } });

    // Post-increment inside the list gives sounds 5, 7 and 9 the pitches 45, 50 and 55.
    int tom = 0;

    for (int sound : { 5, 7, 9 })
        setSound (p, sound, { { "oscPitch", 45.0f + 5.0f * (float) tom++ }, { "oscDecay", 0.4f }, { "sourceMix", 0.1f },
                              { "pitchEnvAmount", 5 }, { "noiseDecay", 0.05f } });

    const float hatDecays[] = { 0.05f, 0.08f, 0.5f };
    int hat = 0;

    // Elements of a braced list are evaluated left to right, so oscDecay and noiseDecay read the
    // same entry before hat++ moves on. Sound 6 gets 0.05, sound 8 gets 0.08 and sound 10 gets
    // 0.5. All three share choke group 1.
    for (int sound : { 6, 8, 10 })
        setSound (p, sound, { { "oscWaveform", 4 }, { "oscPitch", 70 }, { "sourceMix", 0.8f }, { "oscDecay", hatDecays[hat] },
                              { "noiseDecay", hatDecays[hat++] }, { "filterType", 2 }, { "filterCutoff", 7000 },
                              { "metalCombBypass", 0 }, { "chokeGroup", 1 } });

    setSound (p, 11, { { "oscWaveform", 4 }, { "oscPitch", 75 }, { "oscDecay", 2 }, { "sourceMix", 0.7f }, { "noiseDecay", 1.5f },
                       { "cymbalStrike", 0.6f }, { "metalDispBypass", 0 }, { "metalCombBypass", 0 } });
}

// Every stage of every sound on, with long decays.
void worstCaseKit (ThwomperV2AudioProcessor& p)
{
    for (int sound = 0; sound < numSounds; ++sound)
    {
        setSound (p, sound, { { "oscWaveform", 4 }, { "oscPitch", 60 }, { "oscDecay", 10 }, { "xModAmount", 0.5f },
                              { "sourceMix", 0.5f }, { "noiseDecay", 10 }, { "noiseStereo", 1 }, { "cymbalStrike", 1 },
                              { "metalDispBypass", 0 }, { "metalDispMix", 0.5f }, { "metalVibratoDepth", 0.5f },
                              { "metalPhaseDistortion", 0.5f }, { "metalCombBypass", 0 }, { "metalCombMix", 0.5f },
                              { "metalBankShift1", 100 }, { "metalBankShift2", -150 }, { "metalBankShift3", 40 },
                              { "pitchEnvAmount", 12 }, { "pitchEnvDecay", 1 }, { "stutterLength", 0.5f },
                              { "stutterStrength", 1 }, { "filterEnvAmount", 0.5f }, { "filterRes", 2 }, { "filterType", 1.5f },
                              { "distDrive", 12 }, { "eqGain", 6 }, { "pan", 0.3f }, { "velCut", 0.5f }, { "velDecay", 0.5f } });

        // Builds the names metalCombFeedbackTrim1 to metalCombFeedbackTrim12 and sets each trim to
        // 0.99.
        for (int k = 1; k <= 12; ++k)
        {
            auto* trim = p.parameters.getParameter (soundParameterId (sound, "metalCombFeedbackTrim" + juce::String (k)));
            trim->setValueNotifyingHost (trim->convertTo0to1 (0.99f));
        }
    }
}

// Whatever the start-up kit held: pattern 0 outside song mode, nothing muted
// or soloed, note 36 + r playing sound r.
void denseSequence (ThwomperV2AudioProcessor& p)
{
    // Playback stays stopped while the pattern is rewritten. It starts again only at the end,
    // after bpm is set.
    p.setPlaying (false);
    p.setSongMode (false);
    p.selectPattern (0);

    for (int row = 0; row < numSequencerRows; ++row)
    {
        p.noteMap[(size_t) row] = row;
        p.sounds[(size_t) row].muted = false;
        p.sounds[(size_t) row].soloed = false;
        p.rowMuted[(size_t) row] = false;
        p.rowSoloed[(size_t) row] = false;
        p.rowResolution[(size_t) row] = 4;

        // Turns on every step up to maxStepsPerBar in pattern 0 at velocity 0.9, not only those
        // that fit the row's resolution.
        for (int s = 0; s < maxStepsPerBar; ++s)
            p.setStep (0, row, s, true, 0.9f);
    }

    p.bpm = 120.0f;
    p.setPlaying (true);
}

void runDenseKit (benchmark::State& state, void (*kit) (ThwomperV2AudioProcessor&))
{
    // The JUCE initialiser must exist before the processor is constructed, and it must outlive it.
    juce::ScopedJuceInitialiser_GUI juce;
    ThwomperV2AudioProcessor processor;
    kit (processor);
    denseSequence (processor);
    processor.setRateAndBufferSizeDetails (sampleRate, blockSize);
    processor.prepareToPlay (sampleRate, blockSize);

    // One buffer is reused for every block and never cleared. It has as many channels as the
    // processor's outputs.
    juce::AudioBuffer<float> buffer (processor.getTotalNumOutputChannels(), blockSize);
    juce::MidiBuffer midi;

    // A few seconds first, so that every sound is sounding.
    for (int block = 0; block < 400; ++block)
    {
        midi.clear();
        processor.processBlock (buffer, midi);
    }

    // Only this loop is timed. The MIDI buffer is emptied each block, so the sequencer is the only
    // source of notes.
    for (auto _ : state)
    {
        midi.clear();
        processor.processBlock (buffer, midi);
        benchmark::DoNotOptimize (buffer.getReadPointer (0));
    }

    // For example, 1000 iterations give 1000 × 512 / 48000 ≈ 10.67 s of audio.
    const double audioSeconds = (double) state.iterations() * blockSize / sampleRate;
    // kIsRate divides the value by the run's elapsed time, so the counter reads as seconds of
    // audio rendered per second of run time.
    state.counters["realtime x"] = benchmark::Counter (audioSeconds, benchmark::Counter::kIsRate);
    // kInvert turns the rate around, giving elapsed time ÷ (audioSeconds / 1000). For example, 0.1
    // s spent on 10 s of audio reads as 10 ms per second of audio.
    state.counters["cpu ms/s audio"] = benchmark::Counter (audioSeconds / 1000.0, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    // Both values are read once after the loop, so they reflect the last block processed.
    state.counters["sounding"] = processor.activeSoundCount.load();
    state.counters["load %"] = processor.cpuLoad.load();
}

void denseFactoryLikeKit (benchmark::State& state)
{
    runDenseKit (state, factoryLikeKit);
}

void denseWorstCaseKit (benchmark::State& state)
{
    runDenseKit (state, worstCaseKit);
}
} // namespace

BENCHMARK (denseFactoryLikeKit)->Unit (benchmark::kMicrosecond);
BENCHMARK (denseWorstCaseKit)->Unit (benchmark::kMicrosecond);

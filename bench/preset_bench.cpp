#include "state/SampleCodec.h"
#include "processor/ThwomperV2AudioProcessor.h"

#include <benchmark/benchmark.h>

#include <cmath>

// Hosts construct the processor when they scan plug-ins; it loads its start-up kit.
static void constructProcessorWithStartupKit (benchmark::State& state)
{
    juce::ScopedJuceInitialiser_GUI juce;

    for (auto _ : state)
        ThwomperV2AudioProcessor processor;
}

BENCHMARK (constructProcessorWithStartupKit)->Unit (benchmark::kMillisecond);

// A click on the preset menu or the previous and next buttons.
static void loadFactoryKit (benchmark::State& state)
{
    juce::ScopedJuceInitialiser_GUI juce;
    ThwomperV2AudioProcessor processor;
    const juce::String kits[] = { "Kits/Factory/Default/Trap 01", "Kits/Factory/Default/Rezodo" };
    int next = 0;

    for (auto _ : state)
        processor.presetManager.loadPreset (kits[next++ % 2], -1);
}

BENCHMARK (loadFactoryKit)->Unit (benchmark::kMillisecond);

// A user kit with a one-second stereo sample (48 kHz, 16 bit) on every sound.
static void loadUserKitWithSamples (benchmark::State& state)
{
    juce::ScopedJuceInitialiser_GUI juce;
    ThwomperV2AudioProcessor processor;

    DecodedSample tone;
    tone.sampleRate = 48000.0;
    tone.audio.setSize (2, 48000);

    for (int i = 0; i < tone.audio.getNumSamples(); ++i)
        for (int channel = 0; channel < 2; ++channel)
            tone.audio.setSample (channel, i, 0.5f * std::sin (0.05f * (float) (i * (channel + 1))));

    const auto file = juce::File::getSpecialLocation (juce::File::userHomeDirectory).getChildFile ("tone.wav");
    const auto wav = encodeWav16 (tone);
    file.replaceWithData (wav->getData(), wav->getSize());

    for (int sound = 0; sound < numSounds; ++sound)
        processor.loadSampleFile (sound, file);

    processor.presetManager.saveKit ("Bench Samples");

    for (auto _ : state)
        processor.presetManager.loadPreset ("Kits/Bench Samples", -1);

    // The load made this kit the start-up kit; later scenarios start from the factory one.
    PresetManager::getPresetsRoot().deleteRecursively();
}

BENCHMARK (loadUserKitWithSamples)->Unit (benchmark::kMillisecond);

// Every opening of the preset menu lists all keys and builds the tree.
static void buildPresetMenuTree (benchmark::State& state)
{
    juce::ScopedJuceInitialiser_GUI juce;
    ThwomperV2AudioProcessor processor;

    for (auto _ : state)
        benchmark::DoNotOptimize (processor.presetManager.buildPresetTree());
}

BENCHMARK (buildPresetMenuTree)->Unit (benchmark::kMicrosecond);

static void saveKit (benchmark::State& state)
{
    juce::ScopedJuceInitialiser_GUI juce;
    ThwomperV2AudioProcessor processor;

    for (auto _ : state)
        processor.presetManager.saveKit ("Bench Kit");
}

BENCHMARK (saveKit)->Unit (benchmark::kMillisecond);

#include "processor/ThwomperV2AudioProcessor.h"

#include <benchmark/benchmark.h>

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

#include "state/StateBlockWriter.h"
#include "tests/processor/StateTestSupport.h"

#include <benchmark/benchmark.h>

// Whole state blocks as a host saves and restores them, for the default kit
// (first argument 0) and the default kit with a one-second stereo sample in
// each of the twelve sounds (1).
static void giveSamples (ThwomperV2AudioProcessor& processor, bool withSamples)
{
    if (withSamples)
        for (int sound = 0; sound < numSounds; ++sound)
            statetest::importTone (processor, sound, 2, 44100, 44100.0);
}

static void stateSave (benchmark::State& state)
{
    juce::ScopedJuceInitialiser_GUI juce;
    ThwomperV2AudioProcessor processor;
    giveSamples (processor, state.range (0) == 1);
    juce::MemoryBlock block;

    for (auto _ : state)
        processor.getStateInformation (block);

    state.SetLabel (juce::String (block.getSize() >> 10).toStdString() + " KB");
}

static void stateRestore (benchmark::State& state)
{
    juce::ScopedJuceInitialiser_GUI juce;
    ThwomperV2AudioProcessor processor;
    giveSamples (processor, state.range (0) == 1);
    const auto block = statetest::stateBlockOf (processor);

    for (auto _ : state)
        processor.setStateInformation (block.getData(), (int) block.getSize());
}

// The tree of a save written as a block: by our writer (second argument 0)
// and through the framework's XML elements (1), which saves no longer use.
static void stateTreeToBlock (benchmark::State& state)
{
    juce::ScopedJuceInitialiser_GUI juce;
    ThwomperV2AudioProcessor processor;
    giveSamples (processor, state.range (0) == 1);
    const auto saved = statetest::stateBlockOf (processor);
    const auto tree = juce::ValueTree::fromXml (*juce::AudioProcessor::getXmlFromBinary (saved.getData(), (int) saved.getSize()));
    const bool framework = state.range (1) == 1;
    juce::MemoryBlock block;

    for (auto _ : state)
    {
        if (framework)
            juce::AudioProcessor::copyXmlToBinary (*tree.createXml(), block);
        else
            writeStateBlock (tree, block);
    }

    state.SetLabel (framework ? "framework" : "ours");
}

BENCHMARK (stateSave)->Arg (0)->Arg (1)->Unit (benchmark::kMicrosecond);
BENCHMARK (stateRestore)->Arg (0)->Arg (1)->Unit (benchmark::kMicrosecond);
BENCHMARK (stateTreeToBlock)->ArgsProduct ({ { 0, 1 }, { 0, 1 } })->Unit (benchmark::kMicrosecond);

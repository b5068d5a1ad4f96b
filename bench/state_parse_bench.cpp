#include "state/UntrustedXml.h"
#include "tests/processor/StateTestSupport.h"

#include <benchmark/benchmark.h>

// Reading the XML text of real state blocks: by our parser (argument 0) and by
// the framework's (argument 1), which restores no longer use. The states: the
// default kit (first argument 0) and the default kit with a one-second stereo
// sample in each of the twelve sounds (1).
static juce::String stateText (bool withSamples)
{
    ThwomperV2AudioProcessor processor;

    if (withSamples)
        for (int sound = 0; sound < numSounds; ++sound)
            statetest::importTone (processor, sound, 2, 44100, 44100.0);

    const auto block = statetest::stateBlockOf (processor);
    return juce::String::fromUTF8 (static_cast<const char*> (block.getData()) + 8, (int) block.getSize() - 9);
}

static void realStateParse (benchmark::State& state)
{
    juce::ScopedJuceInitialiser_GUI juce;
    const auto text = stateText (state.range (0) == 1);
    const bool framework = state.range (1) == 1;

    for (auto _ : state)
    {
        auto xml = framework ? juce::parseXML (text) : parseUntrustedXml (text);

        if (xml == nullptr)
            state.SkipWithError ("the state did not parse");

        benchmark::DoNotOptimize (xml);
    }

    state.SetLabel ((framework ? "framework, " : "ours, ") + juce::String (text.getNumBytesAsUTF8() >> 10).toStdString() + " KB");
}

BENCHMARK (realStateParse)->ArgsProduct ({ { 0, 1 }, { 0, 1 } })->Unit (benchmark::kMillisecond);

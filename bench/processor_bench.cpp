/*
 * Times snapshotSoundParams over all sounds of one processor. The inverted rate counter divides
 * the elapsed time by iterations × numSounds, giving the time per sound.
 */
#include "processor/ThwomperV2AudioProcessor.h"

#include <benchmark/benchmark.h>

// The audio thread snapshots every sounding sound's 109 parameters each block.
static void snapshotAllTwelveSounds (benchmark::State& state)
{
    juce::ScopedJuceInitialiser_GUI juce;
    ThwomperV2AudioProcessor processor;

    for (auto _ : state)
        for (int sound = 0; sound < numSounds; ++sound)
            processor.snapshotSoundParams (sound);

    state.counters["ns/sound"] = benchmark::Counter ((double) state.iterations() * numSounds,
                                                     benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

BENCHMARK (snapshotAllTwelveSounds)->Unit (benchmark::kNanosecond);

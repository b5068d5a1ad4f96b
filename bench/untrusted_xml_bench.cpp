/*
 * For each document size, builds one state block per hostile family before timing starts. The same
 * processor then restores every block in turn, and each iteration reports only its slowest restore
 * through manual timing. The label names the family that was slowest in the last iteration.
 */
#include "processor/ThwomperV2AudioProcessor.h"
#include "tests/processor/HostileTexts.h"

#include <benchmark/benchmark.h>

#include <chrono>

// The slowest restore of a state block among the families of hostile texts, by
// the block's size in bytes; the label names the slowest family.
static void worstHostileStateRestore (benchmark::State& state)
{
    juce::ScopedJuceInitialiser_GUI juce;
    ThwomperV2AudioProcessor processor;
    std::vector<std::pair<const char*, juce::MemoryBlock>> blocks;

    for (const auto& family : hostile::families())
        blocks.emplace_back (family.name, hostile::stateBlock (hostile::document (family, (size_t) state.range (0))));

    const char* slowest = "";

    for (auto _ : state)
    {
        double worst = 0.0;

        for (const auto& [name, block] : blocks)
        {
            const auto start = std::chrono::steady_clock::now();
            processor.setStateInformation (block.getData(), (int) block.getSize());
            const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - start;

            if (seconds.count() > worst)
            {
                worst = seconds.count();
                slowest = name;
            }
        }

        // With UseManualTime this maximum is the iteration's time, rather than the sum of all the
        // restores.
        state.SetIterationTime (worst);
    }

    state.SetLabel (slowest);
}

// The sizes are 65,536, 262,144, 1,048,576 and 4,194,304 bytes.
BENCHMARK (worstHostileStateRestore)->Arg (64 << 10)->Arg (256 << 10)->Arg (1 << 20)->Arg (4 << 20)
    ->UseManualTime()->Unit (benchmark::kMillisecond);

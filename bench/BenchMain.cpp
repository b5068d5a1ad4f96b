#include <benchmark/benchmark.h>
#include <juce_core/juce_core.h>

#include <cstdlib>

// The processor creates its preset folders under the user's configuration
// folder; a benchmark run must leave the real one alone.
int main (int argc, char** argv)
{
    const auto home = juce::File::createTempFile ("thwomper-bench-home");
    home.createDirectory();
    ::setenv ("HOME", home.getFullPathName().toRawUTF8(), 1);

    benchmark::Initialize (&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    home.deleteRecursively();
    return 0;
}

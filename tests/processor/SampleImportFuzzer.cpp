// libFuzzer target: any file dropped on a sound as a sample (its name's
// extension tells the decoder nothing: the file's first bytes tell its
// format). Each import replaces the sound's sample.

#include "tests/support/FuzzedProcessor.h"
#include "tests/support/FuzzInputFile.h"

#include <cstdint>
#include <unistd.h>

extern "C" int LLVMFuzzerInitialize (int*, char***)
{
    fuzzedProcessor();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput (const std::uint8_t* data, std::size_t size)
{
    auto& processor = fuzzedProcessor();
    // In the home folder of the run, named by the process, so that jobs
    // fuzzing side by side never share the file.
    static const auto file = juce::File::getSpecialLocation (juce::File::userHomeDirectory)
                                 .getChildFile ("sample-" + juce::String (getpid()) + ".wav");

    overwriteFuzzInputFile (file, data, size);
    processor.loadSampleFile (0, file);
    return 0;
}

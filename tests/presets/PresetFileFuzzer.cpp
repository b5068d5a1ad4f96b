// libFuzzer target: any preset file loaded through the preset manager, as a
// kit or as a sound preset into sound 3 (what the file holds decides which).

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

    // Named by the process, so that jobs fuzzing side by side never share it.
    static const auto name = "Fuzzed " + juce::String (getpid());
    static const auto file = [&]
    {
        const auto kits = processor.presetManager.getKitsFolder();
        kits.createDirectory();
        return kits.getChildFile (name + ".xml");
    }();

    overwriteFuzzInputFile (file, data, size);
    processor.presetManager.loadPreset ("Kits/" + name, 3);
    return 0;
}

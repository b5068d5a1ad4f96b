// libFuzzer target: after any state block a host hands over was accepted, the
// state saved from it restores to the same save (set, get, set, get equal).
// A refused block leaves the processor's state tree itself in place; only an
// accepted one, which replaces the tree, costs the two saves and the restore.

#include "tests/support/FuzzedProcessor.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize (int*, char***)
{
    fuzzedProcessor();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput (const std::uint8_t* data, std::size_t size)
{
    auto& processor = fuzzedProcessor();
    const auto before = processor.parameters.state;

    processor.setStateInformation (data, (int) size);

    if (processor.parameters.state == before)
        return 0;

    juce::MemoryBlock saved, savedAgain;
    processor.getStateInformation (saved);
    processor.setStateInformation (saved.getData(), (int) saved.getSize());
    processor.getStateInformation (savedAgain);

    if (saved != savedAgain)
        std::abort();

    return 0;
}

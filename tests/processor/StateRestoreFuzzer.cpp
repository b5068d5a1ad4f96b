// libFuzzer target: any bytes a host or a project file could hand over as the
// state block, restored into one processor. Nothing needs resetting between
// runs: a restore that is refused changes nothing, one that is accepted
// replaces everything a restore sets.

#include "tests/support/FuzzedProcessor.h"

#include <cstdint>

extern "C" int LLVMFuzzerInitialize (int*, char***)
{
    fuzzedProcessor();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput (const std::uint8_t* data, std::size_t size)
{
    auto& processor = fuzzedProcessor();
    processor.setStateInformation (data, (int) size);
    return 0;
}

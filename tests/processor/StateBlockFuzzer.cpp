// libFuzzer target: any bytes a host or a project file could hand over as the
// state block. Besides crashes and sanitizer reports, it finds blocks after
// which a save does not restore to the same save.

#include "processor/ThwomperV2AudioProcessor.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput (const std::uint8_t* data, std::size_t size)
{
    // Built once: the processor's construction would dominate every run.
    static ThwomperV2AudioProcessor processor;

    processor.setStateInformation (data, (int) size);

    juce::MemoryBlock saved, savedAgain;
    processor.getStateInformation (saved);
    processor.setStateInformation (saved.getData(), (int) saved.getSize());
    processor.getStateInformation (savedAgain);

    if (saved != savedAgain)
        std::abort();

    return 0;
}

#pragma once

// The one processor a fuzzing run feeds. A target makes it in
// LLVMFuzzerInitialize, before any input is timed: a processor's start (its
// parameters, the kit it begins with) takes seconds on a busy machine, which
// would otherwise count as the first input's time and be reported as it
// running too long.

#include "processor/ThwomperV2AudioProcessor.h"

inline ThwomperV2AudioProcessor& fuzzedProcessor()
{
    static ThwomperV2AudioProcessor processor;
    return processor;
}

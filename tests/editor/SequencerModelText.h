#pragma once

#include "processor/ThwomperV2AudioProcessor.h"

#include <set>
#include <string>

// The sequencer model as a set of "name=value" facts, one per field and one
// per lit step ("on p0 r3 s7 @0.50"), and the difference of two such sets:
// "-playing=0 +playing=1". A test that changes the model through the editor
// names the facts it expects to change.
using SequencerFacts = std::set<std::string>;

SequencerFacts sequencerFacts (const ThwomperV2AudioProcessor& processor);
std::string factDifference (const SequencerFacts& before, const SequencerFacts& after);

#pragma once

#include "FactoryRecipes.h"

#include <juce_core/juce_core.h>

// A synthesised kick as 16-bit mono WAV bytes at 44.1 kHz: it starts at zero,
// peaks at about -1 dBFS and fades to silence over its last 50 ms.
juce::MemoryBlock synthesiseKickSample (const KickSampleRecipe& recipe);

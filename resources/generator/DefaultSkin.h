#pragma once

#include <juce_core/juce_core.h>

// The embedded default skin: the one-line JSON that the skin model saves for the
// default editor layout (version 4, an 8-unit grid, a 1624 × 1040 canvas, the
// stages, sub-sections and control offsets, five section colours), then CR LF.
juce::String defaultSkinText();

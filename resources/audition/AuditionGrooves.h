#pragma once

#include "PresetRenderer.h"

// A one-bar groove in the style of a genre, for listening to a kit in context.
// Unknown genres get the all-round groove.
std::vector<PresetRenderer::Note> grooveFor (const juce::String& genre);

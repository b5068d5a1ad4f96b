#pragma once

#include "editor/SequencerLayout.h"
#include "editor/SequencerPicture.h"

// Draws the sequencer view from a picture: background, top bar, help lines,
// ruler and grid. The view's child controls (tempo slider, row buttons) draw
// themselves over it.
void paintSequencer (juce::Graphics& g, const SequencerLayout& layout, const SequencerPicture& picture);


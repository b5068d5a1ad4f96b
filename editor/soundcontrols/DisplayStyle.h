#pragma once

#include "editor/skin/PaletteColours.h"

#include <juce_graphics/juce_graphics.h>

// What the sound panel's displays share: a dark rounded backdrop and thin
// grid lines.
namespace displaystyle
{
inline void fillBackground (juce::Graphics& g, juce::Rectangle<float> area, float cornerSize)
{
    g.setColour (paletteColours::displayBackground);
    g.fillRoundedRectangle (area, cornerSize);
}

inline juce::Colour gridColour()
{
    return paletteColours::displayGrid.withAlpha ((juce::uint8) 0xa6);
}

// A 1-pixel line across the middle of area, in the grid colour.
inline void drawCentreLine (juce::Graphics& g, juce::Rectangle<float> area)
{
    g.setColour (gridColour());
    g.drawLine (area.getX(), area.getCentreY(), area.getRight(), area.getCentreY(), 1.0f);
}
} // namespace displaystyle

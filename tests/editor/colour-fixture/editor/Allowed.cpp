// Colours taken from the palette, passed on and derived: none is reported.
#include "editor/skin/PaletteColours.h"

juce::Colour litColour (juce::Colour base, float amount);
juce::Colour colourOf (const juce::String& name) const;

void paintWithThePalette (juce::Graphics& g, juce::Slider& slider, juce::Colour sectionColour)
{
    g.setColour (paletteColours::accent);
    slider.setColour (juce::Slider::thumbColourId, sectionColour.withAlpha (0.5f));
    g.setColour (paletteColours::outline.interpolatedWith (sectionColour, 0.2f));
    // A colour returned by a function of a section colour counts as derived, so it is not
    // reported.
    const juce::Colour picked = litColour (sectionColour, 0.3f);
    juce::Colour none;
    g.setColour (picked.brighter (0.1f).withMultipliedAlpha (0.5f));
    g.setColour (slider.findColour (juce::Slider::trackColourId));
    // Integers that never reach juce::Colour, and a default colour, are not reported either.
    juce::ignoreUnused (none, 0x7f, 0x12345);
}

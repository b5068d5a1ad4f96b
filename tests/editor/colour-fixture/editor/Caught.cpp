// Every way of building a colour outside the palette; each is marked on the
// line where it starts.
#include "editor/skin/PaletteColours.h"

void paintWithOwnColours (juce::Graphics& g, juce::uint32 argb, juce::uint8 red, float level)
{
    g.setColour (juce::Colour (0xff102030)); // caught: a number
    g.setColour (juce::Colour ((juce::uint32) argb)); // caught: a cast integer
    g.setColour (juce::Colour (red, red, red)); // caught: components
    g.setColour (juce::Colour { red, red, red, 1.0f }); // caught: components in braces
    g.setColour (juce::Colour::fromRGB (red, 0, 0)); // caught: fromRGB
    g.setColour (juce::Colour::fromRGBA (red, 0, 0, 255)); // caught: fromRGBA
    g.setColour (juce::Colour::fromFloatRGBA (level, level, level, 1.0f)); // caught: fromFloatRGBA
    g.setColour (juce::Colour::fromHSV (level, 0.5f, 0.5f, 1.0f)); // caught: fromHSV
    g.setColour (juce::Colour::greyLevel (level)); // caught: greyLevel
    g.setColour (juce::Colour::fromString ("ff102030")); // caught: fromString
    g.setColour (juce::Colours::red); // caught: a named framework colour
    g.setColour (juce::Colour // caught: over two lines
                 (argb));
    g.setColour (juce::Colour::fromRGB // caught: a builder over two lines
                 (red, red, red));
    const juce::Colour mine { argb }; // caught: a named colour in braces
    const juce::Colour own (red, red, red); // caught: a named colour from components
    const juce::Colour cast ((juce::uint32) argb); // caught: a named colour from a cast integer
    g.setColour ((juce::Colour) argb); // caught: a cast to a colour
    g.setColour (static_cast<juce::Colour> (argb)); // caught: a static cast
    g.setColour (juce::Colour (juce::PixelARGB (255, red, red, red))); // caught: a pixel value
    const juce::uint32 shade = 0x80ffffff; // caught: a number kept for later
    g.fillAll (mine.interpolatedWith (own, 0.5f).overlaidWith (cast).withAlpha ((juce::uint8) shade));
}

#pragma once

#include <juce_graphics/juce_graphics.h>

#include <array>

// The application's constant colours. The look-and-feel takes its colour IDs
// from five of them and the panels paint with the others; a skin never changes
// them (its palette holds the separate section colours).
namespace paletteColours
{
inline const juce::Colour windowBackground { 0xff0d1117 };
inline const juce::Colour surface { 0xff1d2631 };
inline const juce::Colour outline { 0xff2c3744 };
inline const juce::Colour accent { 0xff3bd9ff };
inline const juce::Colour text { 0xffedf3f8 };
inline const juce::Colour textMuted { 0xff9eabb8 };
inline const juce::Colour backgroundRaised { 0xff141922 };
inline const juce::Colour titleStrip { 0xff1a222c };
inline const juce::Colour displayBackground { 0xff0b121a };
inline const juce::Colour displayGrid { 0xff243646 };
inline const juce::Colour surfaceDeep { 0xff171e27 };
// The four comb points of a resonator grid, in comb order.
inline const std::array<juce::Colour, 4> combColours { juce::Colour (0xffff3b81), juce::Colour (0xff24e5ff),
                                                       juce::Colour (0xffffe14d), juce::Colour (0xff65ff8f) };
} // namespace paletteColours

// The sound panel's own colours beside the section colours.
namespace paletteColours
{
// The waveform box's text, the Evolve button's tint and the sample drop highlight.
inline const juce::Colour soundPanelHighlight { 0xff34d1ff };
// The "Choke" and "Out" labels, and the filter type's corner letters.
inline const juce::Colour soundPanelLabel { 0xffffffff };
inline const juce::Colour filterTypeLetters { 0xff808080 };
// The layout-edit mode's 8-pixel grid lines.
inline const juce::Colour layoutEditGrid { 0x2e000000 };
} // namespace paletteColours

#pragma once

#include <juce_graphics/juce_graphics.h>

#include <array>

// The application's colours, the only place where a colour is written as a
// number or built from components, each value once (a colour that serves
// two roles has the second name refer to the first). The look-and-feel
// takes its colour IDs from them and the panels paint with them; the section
// colours below are the defaults a skin's palette overrides, and a colour a
// skin file stores becomes a colour only through fromSkinFile.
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

// The shell's accent: the title, the update notice, a selected or flashing
// pad, the sequencer's lit tabs and playhead, the waveform choice's text, the
// Evolve button's tint and the sample drop highlight. A shade apart from
// accent, which the controls use.
inline const juce::Colour highlight { 0xff34d1ff };
// Text on the shell's dark shades, and text on its lit badges and highlight.
inline const juce::Colour textBright { 0xffffffff };
inline const juce::Colour textOnLit { 0xff000000 };
// The darkest shade: the pad strip's ground, and what is cut out of a lit
// shape (a slider thumb's centre, a held pad's name).
inline const juce::Colour cutOut { 0xff111317 };
// No colour at all: a value box has no outline.
inline const juce::Colour none { 0x00000000 };

// The shell: the panel's background, the header bar, the pad strip and the
// window around the canvas.
namespace shell
{
inline const juce::Colour backgroundTop { 0xff15181d };
// Also the window's bands beside the canvas, so that they continue the panel.
inline const juce::Colour backgroundBottom { 0xff101116 };
// Three shades of its controls: the header bar, a pad's body at rest and a
// pressed folder button; the bar's bottom line and the folder button at rest;
// unlit pad badges and name strips and the folder button under the pointer.
inline const juce::Colour bar { 0xff1c1f26 };
inline const juce::Colour barLine { 0xff282c35 };
inline const juce::Colour control { 0xff3a3f4b };
inline const juce::Colour folderIcon { 0xffcccccc };
inline const juce::Colour padStripOutline { 0xff2d313a };
inline const juce::Colour padOutline { 0xff343946 };
inline const juce::Colour padNoteName { 0xffaaaaaa };
inline const juce::Colour padAssignment { 0x20ffffff };
inline const juce::Colour padMuted { 0xffff0000 };
inline const juce::Colour padSoloed { 0xffffff00 };
// The last debug-log message, over the window's bottom band: the red of a muted pad.
inline const juce::Colour& logMessage = padMuted;
} // namespace shell

// The step-sequencer page.
namespace sequencer
{
inline const juce::Colour background { 0xff15181e };
inline const juce::Colour idle { 0xff303640 };          // unlit tabs, buttons, badges and chain slots
inline const juce::Colour& darkText = shell::backgroundBottom;   // text on a lit tab or slot
inline const juce::Colour label { 0xffb8c0cc };
inline const juce::Colour dimLabel { 0xff727b89 };
inline const juce::Colour hint { 0xff8f98a8 };
inline const juce::Colour emptyPaste { 0xff20242b };    // Paste with nothing copied
inline const juce::Colour barSlot { 0xff3b424c };       // the chain slot that starts a bar
inline const juce::Colour barSlotEdge { 0xff748292 };   // its outline in song mode
inline const juce::Colour barSlotEdgeDim { 0xff657080 };   // and in pattern mode
inline const juce::Colour muteArmed { 0xffffc857 };
inline const juce::Colour soloArmed { 0xfff47cff };
inline const juce::Colour rulerTick { 0xff84909e };
inline const juce::Colour beatNumber { 0xffd4dae2 };
inline const juce::Colour mutedName { 0xff555b66 };
inline const juce::Colour muteBadge { 0xffc43d4f };
inline const juce::Colour& soloBadge = muteArmed;
inline const juce::Colour unlitCell { 0xff252a32 };
inline const juce::Colour beatLine { 0xff596575 };
} // namespace sequencer

// The sound panel's own widgets that do not take the section colours.
namespace widgets
{
inline const juce::Colour outputSelector { 0xff2a2e37 };
inline const juce::Colour outputSelectorOutline { 0xff3d4251 };
inline const juce::Colour readOutBox { 0xff1e1e28 };    // the oscilloscope's read-out
inline const juce::Colour readOutText { 0xffe0e0e0 };
inline const juce::Colour resonatorGround { 0xff111820 };
inline const juce::Colour resonatorGrid { 0xa633404b };
} // namespace widgets
} // namespace paletteColours

// The sound panel's own colours beside the section colours.
namespace paletteColours
{
// The "Choke" and "Out" labels, and the filter type's corner letters.
inline const juce::Colour& soundPanelLabel = textBright;
inline const juce::Colour filterTypeLetters { 0xff808080 };
// The layout-edit mode's 8-pixel grid lines.
inline const juce::Colour layoutEditGrid { 0x2e000000 };

// The section groups' colours while the skin's palette has none, in the
// order of the groups. The synthesis group's is the controls' accent.
namespace sections
{
inline const juce::Colour velocity { 0xff5ec9ff };
inline const juce::Colour& synthesis = accent;
inline const juce::Colour dispersion { 0xff49d6c5 };
inline const juce::Colour resonators { 0xff91dc72 };
inline const juce::Colour finish { 0xffaaa0f6 };
} // namespace sections

// A colour as a skin file stores it: its low 32 bits, ARGB.
inline juce::Colour fromSkinFile (juce::int64 stored)
{
    return juce::Colour ((juce::uint32) stored);
}
} // namespace paletteColours

/*
 * Draws the whole sequencer view from a SequencerPicture in one pass, without reading the
 * processor. It paints the top bar (transport, mode and pattern tabs, clipboard buttons, song
 * chain), then the help lines, the BPM label, the ruler, each row with its name, badges and cells,
 * and finally the beat lines. Positions come from SequencerLayout and sequencertopbar, which the
 * press handling also uses, so what is drawn matches what a press hits. The playhead is painted
 * twice: a faint column under the rows and a stronger one over them. Muted rows, and rows left out
 * of an active solo, are drawn at reduced opacity.
 */
#include "editor/SequencerPainter.h"
#include "editor/skin/PaletteColours.h"

namespace
{
namespace colours
{
using namespace paletteColours::sequencer;
const auto& accent = paletteColours::highlight;
const auto& white = paletteColours::textBright;
} // namespace colours

constexpr float tabCorner = 4.0f;
constexpr float cellCorner = 3.0f;
// The opacity factor for rows that are muted or left out of a solo.
constexpr float dimmedRow = 0.55f;

juce::Font plain (float height) { return juce::Font (height); }
juce::Font bold (float height) { return juce::Font (height, juce::Font::bold); }

void drawLabel (juce::Graphics& g, const juce::String& text, juce::Rectangle<float> area, juce::Font font,
                juce::Colour colour, juce::Justification justification)
{
    g.setColour (colour);
    g.setFont (font);
    // The final true lets text too long for its area end in an ellipsis rather than spill over.
    g.drawText (text, area, justification, true);
}

// A rounded button face with its text centred.
void drawTab (juce::Graphics& g, juce::Rectangle<float> area, juce::Colour fill, const juce::String& text,
              juce::Font font, juce::Colour textColour)
{
    g.setColour (fill);
    g.fillRoundedRectangle (area, tabCorner);
    drawLabel (g, text, area, font, textColour, juce::Justification::centred);
}

void paintModeAndPatternTabs (juce::Graphics& g, const SequencerPicture& picture)
{
    for (int b = 0; b < 2; ++b)
    {
        // b is 1 for the SONG tab, which is selected exactly when the picture is in song mode.
        const bool selected = picture.songMode == (b == 1);
        drawTab (g, sequencertopbar::modeTab (b), selected ? colours::accent : colours::idle, b == 0 ? "PATTERN" : "SONG",
                 bold (14.0f), selected ? colours::darkText : colours::white);
    }

    // A caption above the pattern tabs, in the top 18 pixels.
    drawLabel (g, "PATTERN", { 438.0f, 0.0f, 80.0f, 18.0f }, plain (12.0f), colours::label, juce::Justification::left);

    for (int i = 0; i < numPatterns; ++i)
    {
        const bool selected = i == picture.pattern;
        drawTab (g, sequencertopbar::patternTab (i), selected ? colours::accent : colours::idle, juce::String (i + 1),
                 bold (17.0f), selected ? colours::darkText : colours::white);
    }

    drawTab (g, sequencertopbar::clipboardButton (0), colours::idle, "Copy", bold (14.0f), colours::white);
    // Paste stays in a distinct colour until something has been copied; pressing it before then
    // changes nothing.
    drawTab (g, sequencertopbar::clipboardButton (1), picture.view.hasCopiedPattern ? colours::idle : colours::emptyPaste,
             "Paste", bold (14.0f), colours::white);
}

void paintSongChain (juce::Graphics& g, const SequencerPicture& picture)
{
    const bool song = picture.songMode;
    drawLabel (g, "SONG CHAIN", { 780.0f, 0.0f, 180.0f, 18.0f }, bold (14.0f), song ? colours::label : colours::dimLabel,
               juce::Justification::left);

    for (int j = 0; j < numSongSlots; ++j)
    {
        const auto area = sequencertopbar::chainSlot (j);
        const bool active = j == picture.songPosition;   // only ever set in song mode
        // Every fourth slot starts a group and gets the bar colour and an outline.
        const bool barStart = j % 4 == 0;
        const auto base = barStart ? colours::barSlot : colours::idle;

        // Outside song mode, slot fills fade to alpha 140 of 255.
        g.setColour (active ? colours::accent : song ? base : base.withAlpha ((juce::uint8) 140));
        g.fillRoundedRectangle (area, tabCorner);

        if (barStart && ! active)
        {
            g.setColour (song ? colours::barSlotEdge.withMultipliedAlpha (0.9f) : colours::barSlotEdgeDim.withMultipliedAlpha (0.6f));
            // The half-pixel offsets and the 19 by 23 size keep a 1-pixel stroke inside the 20 by
            // 24 slot, on whole pixels.
            g.drawRoundedRectangle (area.getX() + 0.5f, 20.5f, 19.0f, 23.0f, tabCorner, 1.0f);
        }

        // The chain holds zero-based pattern numbers and shows them one-based, like the pattern
        // tabs.
        drawLabel (g, juce::String (picture.songChain[(size_t) j] + 1), area, bold (16.0f),
                   active ? colours::darkText : song ? colours::white : colours::hint, juce::Justification::centred);
    }
}

void paintTransport (juce::Graphics& g, bool playing)
{
    // Play is lit while playing and Stop while stopped, so exactly one of the two is accented.
    g.setColour (playing ? colours::accent : colours::idle);
    g.fillRoundedRectangle (sequencertopbar::playButton(), tabCorner);
    g.setColour (playing ? colours::idle : colours::accent);
    g.fillRoundedRectangle (sequencertopbar::stopButton(), tabCorner);

    juce::Path playSymbol;
    // A triangle inside the play button, and a 12-pixel square in the stop button.
    playSymbol.addTriangle (36.0f, 25.0f, 36.0f, 39.0f, 48.0f, 32.0f);
    g.setColour (colours::white);
    g.fillPath (playSymbol);
    g.fillRect (99.0f, 26.0f, 12.0f, 12.0f);
}

// The help lines' text is 12 pixels high where the window shows the view at
// full size, and never less than helpScreenHeight pixels on the screen: in a
// smaller window it grows, up to what the band above the ruler holds.
constexpr float helpTextHeight = 12.0f, helpScreenHeight = 10.0f, largestHelpTextHeight = 19.0f;
constexpr float helpLeft = 190.0f, helpRightMargin = 24.0f;

void paintHelpLines (juce::Graphics& g, const SequencerLayout& layout, int armedMode)
{
    const auto scale = g.getInternalContext().getPhysicalPixelScaleFactor();
    // For example, a scale of 1 gives 10, which is raised to 12. A scale of 0.6 gives about 16.7.
    // A scale of 0.4 gives 25, which is capped at 19. The 0.01 floor keeps the division defined.
    const auto font = plain (juce::jlimit (helpTextHeight, largestHelpTextHeight, helpScreenHeight / juce::jmax (scale, 0.01f)));
    // Never negative, so a narrow view gives zero-width lines rather than inverted ones.
    const auto room = juce::jmax ((float) layout.width - helpLeft - helpRightMargin, 0.0f);

    // A line as wide as its text (within the view) and at least as high as its font.
    const auto lineArea = [&font, room] (float top, float height, const juce::String& text)
    {
        // Capped at room so that long text ends in an ellipsis within the view. Made at least the
        // font's height so that grown text is not clipped.
        return juce::Rectangle<float> (helpLeft, top, juce::jmin (room, font.getStringWidthFloat (text) + 8.0f), juce::jmax (height, font.getHeight()));
    };

    const juce::String keys = armedMode == 1 ? "MUTE ARMED - press a pad key"
                            : armedMode == 2 ? "SOLO ARMED - press a pad key"
                                             : "Keys: M/S + pad = mute/solo | 1-4 pattern | Space play/stop";
    const auto keysColour = armedMode == 1 ? colours::muteArmed : armedMode == 2 ? colours::soloArmed : colours::label;
    // The second line starts at this line's bottom, so larger text pushes it down rather than
    // overlapping it.
    const auto keysArea = lineArea (72.0f, 18.0f, keys);
    drawLabel (g, keys, keysArea, font, keysColour, juce::Justification::left);

    const juce::String midi ("MIDI: C3-D#3 patterns | E3 play/stop | C4-B4 mute | C5-B5 solo");
    drawLabel (g, midi, lineArea (keysArea.getBottom(), 16.0f, midi), font, colours::hint, juce::Justification::left);
}

void paintRuler (juce::Graphics& g, const SequencerLayout& layout)
{
    // Draws 33 ticks, one per thirty-second of the grid, with the last marking its right edge.
    // Beats are every eighth tick, at 12 pixels high; even ticks are 8 and odd ticks are 4. All
    // stand on y 138.
    for (int j = 0; j <= 32; ++j)
    {
        const auto x = (float) SequencerLayout::gridLeft + (float) j * layout.gridWidth() / 32.0f;
        const bool beat = j % 8 == 0;
        const auto tickHeight = beat ? 12.0f : j % 2 == 0 ? 8.0f : 4.0f;

        g.setColour (colours::rulerTick.withAlpha (beat ? 0.8f : 0.45f));
        g.fillRect (x, 138.0f - tickHeight, 1.0f, tickHeight);

        if (beat && j < 32)
            drawLabel (g, juce::String (j / 8 + 1), { (float) (int) x + 3.0f, 112.0f, 24.0f, 16.0f }, bold (13.0f),
                       colours::beatNumber, juce::Justification::left);
    }
}

juce::Rectangle<float> sixteenthColumn (const SequencerLayout& layout, int column, float widthLess)
{
    // widthLess narrows the column from its right side and leaves its left edge fixed.
    return { layout.sixteenthX (column), (float) SequencerLayout::gridTop, layout.sixteenthWidth() - widthLess,
             (float) layout.gridHeight() };
}

juce::Colour litStepColour (juce::Colour stepColour, float velocity)
{
    // Velocity sets the blend from a darker shade toward the full colour. Velocity 0 gives 0.25 of
    // the way, 0.5 gives 0.625 and 1 gives the full colour.
    return stepColour.darker (0.55f).interpolatedWith (stepColour, 0.25f + 0.75f * velocity);
}

void paintRow (juce::Graphics& g, const SequencerLayout& layout, const SequencerPicture& picture, int r)
{
    const auto& row = picture.rows[(size_t) r];
    // A row is dimmed when it is muted, or when another row is soloed and it is not.
    const auto u = row.muted || (picture.anySoloed() && ! row.soloed) ? dimmedRow : 1.0f;
    const auto yc = layout.labelTop (r);

    g.setColour (colours::label.withAlpha (0.035f * u));
    // The row's band background, 24 pixels short of the right edge and 4 short of the next row.
    g.fillRoundedRectangle ({ 0.0f, (float) layout.rowTop (r), (float) (layout.width - 24), (float) (layout.rowHeight() - 4) },
                            4.0f);

    g.setColour ((row.muted ? colours::mutedName : colours::white).withMultipliedAlpha (u));
    g.setFont (bold (15.0f));
    // One line, shrunk to 80% at most before long names are cut.
    g.drawFittedText (row.name, { 62, yc, 120, 24 }, juce::Justification::left, 1, 0.8f);

    // These rectangles match muteLeft, soloLeft and badgeWidth in the layout, so a press on a
    // drawn badge reaches it.
    const juce::Rectangle<float> muteBadge (190.0f, (float) (yc + 2), 22.0f, 20.0f);
    const juce::Rectangle<float> soloBadge (218.0f, (float) (yc + 2), 22.0f, 20.0f);
    g.setColour ((row.muted ? colours::muteBadge : colours::idle).withMultipliedAlpha (u));
    g.fillRoundedRectangle (muteBadge, cellCorner);
    g.setColour ((row.soloed ? colours::soloBadge : colours::idle).withMultipliedAlpha (u));
    g.fillRoundedRectangle (soloBadge, cellCorner);
    drawLabel (g, "M", muteBadge, bold (15.0f), colours::white.withMultipliedAlpha (u), juce::Justification::centred);
    drawLabel (g, "S", soloBadge, bold (15.0f), colours::white.withMultipliedAlpha (u), juce::Justification::centred);

    // Only the row's own number of cells is drawn, each as wide as its resolution gives.
    for (int k = 0; k < row.stepsPerBar; ++k)
    {
        const auto colour = row.lit[(size_t) k] ? litStepColour (picture.view.stepColour, row.velocity[(size_t) k])
                                                : colours::unlitCell;
        g.setColour (colour.withMultipliedAlpha (u));
        g.fillRoundedRectangle (layout.cell (r, k, row.stepsPerBar), cellCorner);
    }
}
} // namespace

void paintSequencer (juce::Graphics& g, const SequencerLayout& layout, const SequencerPicture& picture)
{
    g.fillAll (colours::background);
    paintModeAndPatternTabs (g, picture);
    paintSongChain (g, picture);
    paintTransport (g, picture.playing);
    paintHelpLines (g, layout, picture.view.armedMode);
    drawLabel (g, "BPM", { (float) (layout.width - 220), 20.0f, 50.0f, 24.0f }, bold (18.0f), colours::hint,
               juce::Justification::centredLeft);
    paintRuler (g, layout);

    if (picture.playhead >= 0)
    {
        g.setColour (colours::accent.withAlpha ((juce::uint8) 36));
        // Painted before the rows so that the cells cover this faint column.
        g.fillRect (sixteenthColumn (layout, picture.playhead, 0.0f));
    }

    for (int r = 0; r < numSequencerRows; ++r)
        paintRow (g, layout, picture, r);

    // Beat lines at columns 0, 4, 8 and 12, drawn over the rows.
    for (int k = 0; k < 16; k += 4)
    {
        g.setColour (colours::beatLine);
        g.fillRect (layout.sixteenthX (k), (float) SequencerLayout::gridTop, 1.0f, (float) layout.gridHeight());
    }

    if (picture.playhead >= 0)
    {
        g.setColour (colours::accent.withAlpha ((juce::uint8) 102));
        // Painted last so that it lies over the cells. It is 3 pixels narrower, matching the gap
        // the cells leave.
        g.fillRect (sixteenthColumn (layout, picture.playhead, 3.0f));
    }
}

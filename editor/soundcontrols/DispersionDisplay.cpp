/*
 * Turns a preview's samples into one min/max pair per pixel column and paints the display:
 * backdrop, grid, outline, trace, activity highlight and caption. ColumnRanges::update must run
 * before paint sees a new trace; it recomputes only for another generation or column count.
 * highlightColumns and highlightArea share paint's column arithmetic, so a caller can repaint just
 * the highlight's rectangle, and paint builds paths only for the columns inside the clip.
 */
#include "editor/soundcontrols/DispersionDisplay.h"
#include "editor/skin/PaletteColours.h"
#include "editor/soundcontrols/DisplayStyle.h"

#include <cmath>

namespace dispersiondisplay
{
int columnsFor (float width) noexcept
{
    // One column per whole pixel, truncated: a width of 300.7 gives 300, and a width of 1 still
    // gives 2.
    return juce::jmax (2, (int) width);
}

void ColumnRanges::update (const std::vector<float>& samples, int previewGeneration, int columns)
{
    // An empty preview keeps no columns, so it counts as up to date with lows empty instead of
    // being worked out again on every call.
    if (previewGeneration == generation && (int) lows.size() == (samples.empty() ? 0 : columns))
        return;

    generation = previewGeneration;
    lows.clear();
    highs.clear();
    const auto total = (juce::int64) samples.size();

    // With no samples both lists stay empty and isEmpty is true.
    if (total == 0)
        return;

    // 64-bit arithmetic keeps k * total from overflowing for long previews.
    const juce::int64 n = columns;

    for (juce::int64 k = 0; k < n; ++k)
    {
        // Column k runs from k*total/n up to the next column's first sample, inclusive, so
        // neighbouring segments join: 1000 samples in 300 columns give column 0 the samples 0..3.
        // jmin keeps the last column inside the samples.
        const auto from = k * total / n;
        const auto to = juce::jmin (total, (k + 1) * total / n + 1);
        // Starting reversed lets the column's first sample set both bounds.
        float lo = 1.0f, hi = -1.0f;

        for (auto i = from; i < to; ++i)
        {
            lo = juce::jmin (lo, samples[(size_t) i]);
            hi = juce::jmax (hi, samples[(size_t) i]);
        }

        lows.push_back (lo);
        highs.push_back (hi);
    }
}

juce::Path ColumnRanges::path (juce::Rectangle<float> area, int firstColumn, int lastColumn) const
{
    juce::Path path;
    // A value of 1 reaches 0.42 of the height above the centre line, leaving a margin at top and
    // bottom.
    const float middle = area.getCentreY(), scale = area.getHeight() * 0.42f;

    // First and last are limited to the stored columns, so a range reaching past either end draws
    // only the columns that exist.
    for (int k = juce::jmax (0, firstColumn); k <= juce::jmin (lastColumn, (int) lows.size() - 1); ++k)
    {
        const float x = area.getX() + (float) k;
        // y grows downward, so the high value is subtracted to lie above the centre.
        path.startNewSubPath (x, middle - highs[(size_t) k] * scale);
        path.lineTo (x, middle - lows[(size_t) k] * scale);
    }

    return path;
}

juce::Range<int> highlightColumns (float width, float activity) noexcept
{
    const int n = columnsFor (width);
    // At least 3 columns each side, or 1/28 of the columns on wide displays: 300 columns give 10.
    const int halfWidth = juce::jmax (3, n / 28);
    // Activity is limited to 0..1 and mapped onto columns 0..n-1: 0.5 with 300 columns rounds
    // 149.5 to 150.
    const int centre = (int) std::lround ((float) (n - 1) * juce::jlimit (0.0f, 1.0f, activity));
    return { juce::jmax (0, centre - halfWidth), juce::jmin (n - 1, centre + halfWidth) };
}

juce::Rectangle<int> highlightArea (juce::Rectangle<int> area, float activity) noexcept
{
    constexpr int halfStroke = 3;   // of the 5-pixel glow, rounded up
    const auto columns = highlightColumns ((float) area.getWidth(), activity);
    // Widened by the glow's half stroke on both sides, plus one because the last column is
    // inclusive, then cut to the area so it never reaches outside the display.
    return juce::Rectangle<int> (area.getX() + columns.getStart() - halfStroke, area.getY(),
                                 columns.getLength() + 1 + 2 * halfStroke, area.getHeight())
        .getIntersection (area);
}

void paint (juce::Graphics& g, juce::Rectangle<float> area, const ColumnRanges& trace, float activity, bool bypassed,
            juce::Colour sectionColour)
{
    const float x = area.getX(), y = area.getY(), w = area.getWidth(), h = area.getHeight();

    displaystyle::fillBackground (g, area, 5.0f);

    g.setColour (paletteColours::displayGrid.withAlpha (0.5f));

    // Three grid lines at the quarters, inset 8 pixels each side and snapped to whole rows;
    // skipped when the area is too narrow for the insets.
    if (w > 16.0f)
        for (int i = 1; i <= 3; ++i)
            g.fillRect (x + 8.0f, (float) (int) (y + (float) i * h / 4.0f), w - 16.0f, 1.0f);

    g.setColour (paletteColours::outline);
    g.drawRoundedRectangle (x + 0.5f, y + 0.5f, juce::jmax (0.0f, w - 1.0f), juce::jmax (0.0f, h - 1.0f), 5.0f, 1.0f);

    if (! trace.isEmpty())
    {
        // Only the columns that can reach the area being painted (the wider
        // highlight stroke reaches 3 columns aside): while a hit plays, only
        // the few columns around the moving highlight are painted again.
        const auto clip = g.getClipBounds();
        const int firstColumn = juce::jmax (0, (int) std::floor ((float) clip.getX() - x) - 3);
        const int lastColumn = juce::jmin (columnsFor (w) - 1, (int) std::ceil ((float) clip.getRight() - x) + 3);

        // A bypassed section shows only a dim trace, without the highlight.
        g.setColour (sectionColour.withAlpha (bypassed ? 0.25f : 0.86f));
        g.strokePath (trace.path (area, firstColumn, lastColumn), juce::PathStrokeType (1.0f));

        if (! bypassed)
        {
            const auto columns = highlightColumns (w, activity);
            // The highlight path is limited both to its own columns and to those the clip reaches.
            const auto highlight = trace.path (area, juce::jmax (columns.getStart(), firstColumn), juce::jmin (columns.getEnd(), lastColumn));
            // A wide faint glow first, then a narrower bright stroke over it.
            g.setColour (sectionColour.brighter (0.8f).withAlpha (0.28f));
            g.strokePath (highlight, juce::PathStrokeType (5.0f));
            g.setColour (sectionColour.brighter (0.95f));
            g.strokePath (highlight, juce::PathStrokeType (2.0f));
        }
    }

    g.setColour (paletteColours::textMuted);
    g.setFont (juce::Font (9.0f, juce::Font::bold));
    // The caption holds UTF-8 bytes, so it is built with fromUTF8; it is clipped to an area inset
    // 9 pixels sideways and 4 from the top.
    g.drawText (juce::String::fromUTF8 ("DISPERSER \xc2\xb7 SINE RESPONSE \xc2\xb7 500 MS"),
                juce::Rectangle<float> (x + 9.0f, y + 4.0f, juce::jmax (0.0f, w - 18.0f), juce::jmax (0.0f, h - 8.0f)),
                juce::Justification::topLeft, true);
}
} // namespace dispersiondisplay

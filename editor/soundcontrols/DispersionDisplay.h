#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <vector>

// The dispersion section's response preview, drawn by the panel in its
// display area: one min-to-max segment per pixel column, and while the
// section plays, a highlight that runs along the trace with its activity.
namespace dispersiondisplay
{
// Columns the trace of an area of width w has: at least 2.
int columnsFor (float width) noexcept;

// The lowest and highest value of each column of a preview (each column
// reaching one sample into the next), worked out once per preview and width:
// the display repaints while a hit plays, the preview changes far less often.
class ColumnRanges
{
public:
    // Works the ranges out again only for another preview or column count.
    void update (const std::vector<float>& samples, int previewGeneration, int columns);

    bool isEmpty() const noexcept { return lows.empty(); }

    // The segments of columns first..last (inclusive) in area.
    juce::Path path (juce::Rectangle<float> area, int firstColumn, int lastColumn) const;

private:
    std::vector<float> lows, highs;
    int generation = -1;
};

// The columns the activity highlight covers for an activity of 0..1.
juce::Range<int> highlightColumns (float width, float activity) noexcept;

// The part of a display's area that its highlight at an activity paints,
// the width of its stroke included.
juce::Rectangle<int> highlightArea (juce::Rectangle<int> area, float activity) noexcept;

void paint (juce::Graphics&, juce::Rectangle<float> area, const ColumnRanges& trace, float activity, bool bypassed,
            juce::Colour sectionColour);
} // namespace dispersiondisplay

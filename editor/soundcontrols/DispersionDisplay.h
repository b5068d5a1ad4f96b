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

// The segments of columns first..last (inclusive) of the trace of samples in
// area; empty without samples.
juce::Path tracePath (juce::Rectangle<float> area, const std::vector<float>& samples, int firstColumn, int lastColumn);

// The columns the activity highlight covers for an activity of 0..1.
juce::Range<int> highlightColumns (float width, float activity) noexcept;

void paint (juce::Graphics&, juce::Rectangle<float> area, const std::vector<float>& samples, float activity,
            bool bypassed, juce::Colour sectionColour);
} // namespace dispersiondisplay

/*
 * Keeps its own copy of the response bins and turns them into a filled path with one point per
 * pixel column on a log frequency axis, rebuilt when the bins or the size change. paint draws a
 * grid of quarter lines and a 0 dB line, then the stroked and faintly filled path.
 */
#include "editor/soundcontrols/FilterVisualizer.h"
#include "editor/skin/PaletteColours.h"
#include "editor/soundcontrols/DisplayStyle.h"

#include <cmath>

namespace
{
// The bins cover 0..24000 Hz linearly.
constexpr float binsTopFrequency = 24000.0f;
// Zero and anything under -100 dB is drawn at floorDb; spanDb is the height of the component, with
// topDb at its top edge.
constexpr float floorDb = -100.0f, spanDb = 96.0f, topDb = 48.0f;
} // namespace

FilterVisualizer::FilterVisualizer() : colour (paletteColours::accent) {}

void FilterVisualizer::setResponse (const float* magnitudes, int numBins)
{
    // A negative count stores no bins.
    bins.assign (magnitudes, magnitudes + juce::jmax (0, numBins));
    rebuildPath();
    repaint();
}

void FilterVisualizer::resized()
{
    rebuildPath();
}

void FilterVisualizer::rebuildPath()
{
    responsePath.clear();
    const int numBins = (int) bins.size();

    if (numBins == 0)
        return;

    const float w = (float) getWidth(), h = (float) getHeight();
    responsePath.startNewSubPath (0.0f, h);

    for (int x = 0; (float) x < w; ++x)
    {
        // 20 Hz at x = 0, growing by 1000^(x/w), so the right edge is 20 kHz; the middle column
        // lands near 632 Hz.
        const float frequency = 20.0f * std::pow (1000.0f, (float) x / w);
        // A fractional bin index: 1000 Hz with 513 bins gives 21.33, a mix of bins 21 and 22.
        const float position = frequency / binsTopFrequency * (float) (numBins - 1);
        const int k = (int) position;
        float magnitude = 0.0f;

        if (k >= 0 && k < numBins - 1)
            magnitude = bins[(size_t) k] + (position - (float) k) * (bins[(size_t) k + 1] - bins[(size_t) k]);
        else if (k == numBins - 1)
            magnitude = bins[(size_t) k];

        const float db = magnitude > 0.0f ? juce::jmax (20.0f * std::log10 (magnitude), floorDb) : floorDb;
        // 0 dB maps to h/2, +48 dB to the top and -48 dB to the bottom; the -100 dB floor lies
        // below the component.
        const float y = h - (db + topDb) * h / spanDb;

        if (x == 0)
            responsePath.startNewSubPath (0.0f, y);
        else
            responsePath.lineTo ((float) x, y);
    }

    // Closed down the right edge and back along the bottom so the path can be filled.
    responsePath.lineTo (w, h);
    responsePath.lineTo (0.0f, h);
    responsePath.closeSubPath();
}

void FilterVisualizer::paint (juce::Graphics& g)
{
    const float w = (float) getWidth(), h = (float) getHeight();

    displaystyle::fillBackground (g, getLocalBounds().toFloat(), 4.0f);
    g.setColour (displaystyle::gridColour());

    // Vertical grid lines at the quarters of the width, snapped to whole pixels.
    for (int i = 1; i <= 3; ++i)
        g.fillRect ((float) (int) ((float) i * w / 4.0f), 0.0f, 1.0f, h);

    g.fillRect (0.0f, (float) (int) (h / 2.0f), w, 1.0f);

    g.setColour (colour);
    g.strokePath (responsePath, juce::PathStrokeType (2.0f));
    g.setColour (colour.withAlpha ((juce::uint8) 0x1a));
    g.fillPath (responsePath);
}

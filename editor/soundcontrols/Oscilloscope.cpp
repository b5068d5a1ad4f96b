/*
 * Holds a copy of the latest samples, the audio load and the count of sounding sounds, and paints
 * them as a trace over a grid quartered by width, with a read-out box at the top left. setContent
 * is the only way to change what is shown: it copies the samples only when they differ and
 * repaints only when the trace or the read-out text changes, so calling it on every tick with the
 * same data causes no repaint. paint draws what getTracePath, getReadOut and getReadOutBounds
 * return.
 */
#include "editor/soundcontrols/Oscilloscope.h"
#include "editor/skin/PaletteColours.h"
#include "editor/soundcontrols/DisplayStyle.h"

#include <algorithm>
#include <cmath>

Oscilloscope::Oscilloscope() : colour (paletteColours::accent) {}

void Oscilloscope::setContent (const float* samples, int numSamples, float newLoadPercent, int newActiveSounds)
{
    // The text is taken before the update, so a load change that rounds to the same percent, such
    // as 12.2 to 12.4, causes no repaint.
    const auto shownBefore = getReadOut();
    // The size test comes first, so std::equal reads from samples only when it holds as many
    // values as the stored trace.
    const bool traceChanged = (int) scopeSamples.size() != numSamples
                              || ! std::equal (scopeSamples.begin(), scopeSamples.end(), samples);

    if (traceChanged)
        scopeSamples.assign (samples, samples + numSamples);

    loadPercent = newLoadPercent;
    activeSounds = newActiveSounds;

    if (traceChanged || getReadOut() != shownBefore)
        repaint();
}

juce::String Oscilloscope::getReadOut() const
{
    // llround rounds halves away from zero, so a load of 12.5 shows as 13.
    return "CPU: " + juce::String (static_cast<juce::int64> (std::llround (loadPercent))) + "%  S: " + juce::String (activeSounds);
}

juce::Rectangle<int> Oscilloscope::getReadOutBounds() const
{
    return { 0, 0, juce::jmin (getWidth(), 120), juce::jmin (getHeight(), 20) };
}

juce::Path Oscilloscope::getTracePath() const
{
    juce::Path trace;
    const int n = (int) scopeSamples.size();

    if (n < 2)
        return trace;

    const float w = (float) getWidth(), half = (float) getHeight() / 2.0f;
    // A sample of 1 maps to the top edge, -1 to the bottom and 0 to the middle. Values beyond ±1
    // are drawn outside the component.
    trace.startNewSubPath (0.0f, half - half * scopeSamples[0]);

    // Point i sits at i/n of the width, so the last point falls short of the right edge: n = 4 and
    // w = 100 give x = 0, 25, 50, 75.
    for (int i = 1; i < n; ++i)
        trace.lineTo ((float) i / (float) n * w, half - half * scopeSamples[(size_t) i]);

    return trace;
}

void Oscilloscope::paint (juce::Graphics& g)
{
    const float w = (float) getWidth(), h = (float) getHeight();

    displaystyle::fillBackground (g, getLocalBounds().toFloat(), 5.0f);
    g.setColour (displaystyle::gridColour());

    // The three grid lines are cut to whole pixels: a width of 150 puts them at 37, 75 and 112.
    if (h > 0.0f)
        for (int i = 1; i <= 3; ++i)
            g.fillRect ((float) (int) (w * (float) i * 0.25f), 0.0f, 1.0f, h);

    displaystyle::drawCentreLine (g, getLocalBounds().toFloat());

    g.setColour (colour);
    g.strokePath (getTracePath(), juce::PathStrokeType (1.5f));

    const auto box = getReadOutBounds();
    g.setColour (paletteColours::widgets::readOutBox);
    g.fillRoundedRectangle (box.toFloat(), 4.0f);
    g.setColour (paletteColours::widgets::readOutText);
    g.setFont (12.0f);
    g.drawText (getReadOut(), box, juce::Justification::centred, true);
}

/*
 * Builds the envelope's filled curve as a path, rebuilt whenever the envelope or the size changes,
 * and draws it with a playhead dot. rebuildCurve also stores the attack share and exponent that
 * getPlayheadPoint uses, so the dot follows the same formulas as the path. setPlayhead ignores
 * moves of 0.001 or less, sparing repaints while a hit plays.
 */
#include "editor/soundcontrols/EnvelopeVisualizer.h"
#include "editor/skin/PaletteColours.h"
#include "editor/soundcontrols/DisplayStyle.h"

#include <cmath>

namespace
{
// Straight lines per stage: 30 for the attack and 30 for the decay.
constexpr int segmentsPerStage = 30;
constexpr float playheadThreshold = 0.001f;
} // namespace

EnvelopeVisualizer::EnvelopeVisualizer() : colour (paletteColours::accent) {}

void EnvelopeVisualizer::setEnvelope (float attackSeconds, float decaySeconds, float newShape)
{
    attackTime = attackSeconds;
    decayTime = decaySeconds;
    shape = newShape;
    rebuildCurve();
    repaint();
}

void EnvelopeVisualizer::resized()
{
    rebuildCurve();
}

void EnvelopeVisualizer::rebuildCurve()
{
    const float w = (float) getWidth(), h = (float) getHeight();
    const float total = attackTime + decayTime;
    // The 0.001 floor avoids dividing by zero when both times are 0. Attack 0.1 s, decay 0.3 s and
    // width 200 put the peak at x = 50.
    const float peakX = juce::jlimit (0.0f, 1.0f, attackTime / juce::jmax (0.001f, total)) * w;
    // Shape 0 gives exponent 1 and straight stages; shape 20 gives 0.5 and shape -20 gives 2.
    const float c = std::pow (2.0f, -shape / 20.0f);

    curvePath.clear();
    curvePath.startNewSubPath (0.0f, h);

    for (int i = 1; i <= segmentsPerStage; ++i)
    {
        const float t = (float) i / segmentsPerStage;
        // The attack rises as t^c from the bottom-left corner to the top at peakX.
        curvePath.lineTo (t * peakX, (1.0f - std::pow (t, c)) * h);
    }

    for (int i = 1; i <= segmentsPerStage; ++i)
    {
        const float t = (float) i / segmentsPerStage;
        // Both branches run the level from 1 at the peak to 0 at the right edge; the branch for c
        // < 1 keeps the decay's bend matching the attack's.
        const float level = c < 1.0f ? 1.0f - std::pow (t, 1.0f / c) : std::pow (1.0f - t, c);
        curvePath.lineTo (peakX + t * (w - peakX), (1.0f - level) * h);
    }

    // Closed along the bottom edge so the same path can be both stroked and filled.
    curvePath.lineTo (w, h);
    curvePath.closeSubPath();

    totalTime = total;
    const bool hasLength = total > 0.001f;
    // Without length the dot uses share 0 and a straight exponent.
    attackShare = hasLength ? juce::jlimit (0.0f, 1.0f, attackTime / total) : 0.0f;
    curveExponent = hasLength ? c : 1.0f;
}

void EnvelopeVisualizer::setPlayhead (float position)
{
    if (std::abs (position - playhead) <= playheadThreshold)
        return;

    playhead = position;
    repaint();
}

std::optional<juce::Point<float>> EnvelopeVisualizer::getPlayheadPoint() const
{
    // The dot is hidden at either end of the axis.
    if (playhead <= playheadThreshold || playhead >= 1.0f - playheadThreshold)
        return std::nullopt;

    const float w = (float) getWidth(), h = (float) getHeight();
    const float a = attackShare, c = curveExponent;
    float y = h;

    // Without length y stays at h, the bottom edge.
    if (totalTime > 0.001f)
    {
        if (playhead <= a)
        {
            // Guards the division when the attack takes no share of the axis.
            const float u = a <= 0.0001f ? 1.0f : playhead / a;
            y = (1.0f - std::pow (u, c)) * h;
        }
        else
        {
            const float t = 1.0f - a <= 0.0001f ? 1.0f : (playhead - a) / (1.0f - a);
            // The decay formulas of rebuildCurve turned into a y from the top, (1 - level) * h.
            y = c < 1.0f ? std::pow (t, 1.0f / c) * h : (1.0f - std::pow (1.0f - t, c)) * h;
        }
    }

    return juce::Point<float> (playhead * w, y);
}

void EnvelopeVisualizer::paint (juce::Graphics& g)
{
    const float w = (float) getWidth(), h = (float) getHeight();

    displaystyle::fillBackground (g, getLocalBounds().toFloat(), 4.0f);
    displaystyle::drawCentreLine (g, getLocalBounds().toFloat());
    // The outline uses the grid colour that drawCentreLine left set.
    g.drawRoundedRectangle (0.5f, 0.5f, w - 1.0f, h - 1.0f, 4.0f, 1.0f);

    g.setColour (colour);
    g.strokePath (curvePath, juce::PathStrokeType (2.0f, juce::PathStrokeType::mitered, juce::PathStrokeType::butt));
    // The fill fades from alpha 0x4c at the bottom to transparent at the top and is laid over the
    // stroke.
    g.setGradientFill (juce::ColourGradient::vertical (colour.withAlpha ((juce::uint8) 0x4c), h,
                                                       colour.withAlpha ((juce::uint8) 0), 0.0f));
    g.fillPath (curvePath);

    if (const auto dot = getPlayheadPoint())
    {
        // A faint 10-pixel halo under a solid 6-pixel dot.
        g.setColour (colour.withAlpha ((juce::uint8) 0x66));
        g.fillEllipse (dot->x - 5.0f, dot->y - 5.0f, 10.0f, 10.0f);
        g.setColour (colour);
        g.fillEllipse (dot->x - 3.0f, dot->y - 3.0f, 6.0f, 6.0f);
    }
}

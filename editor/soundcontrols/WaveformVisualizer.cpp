/*
 * Draws either a built-in oscillator shape or the outline of a sample's first channel as one
 * stroked path. Each setter records what to show and rebuilds the path, but skips the work when
 * the same shape or the same buffer pointer is already traced. Resizing also rebuilds the path,
 * and paint only strokes the stored path over the display background.
 */
#include "editor/soundcontrols/WaveformVisualizer.h"
#include "editor/soundcontrols/DisplayStyle.h"

#include <cmath>

namespace
{
constexpr float amplitude = 0.4f;   // of the height, either side of the middle

float squareOf (float x) noexcept
{
    // +1 for the first half of each period, -1 for the second.
    return x - std::floor (x) < 0.5f ? 1.0f : -1.0f;
}

// One value of waveform index at d periods.
float waveformValue (int index, float d) noexcept
{
    const float f = d - std::floor (d);
    const float sine = std::sin (juce::MathConstants<float>::twoPi * d);

    switch (index)
    {
        case 0: return sine;
        // Triangle: -1 at the start of a period, +1 halfway, and -1 again at its end.
        case 1: return f < 0.5f ? 4.0f * f - 1.0f : 3.0f - 4.0f * f;
        case 2: return 2.0f * f - 1.0f;
        case 3: return sine >= 0.0f ? 1.0f : -1.0f;
        case 4:
        {
            float sum = 0.0f;

            // Ten periods per d, times each ratio; the ratios are not whole multiples of each
            // other, so the mean jumps irregularly between -1 and 1 in steps of a third.
            for (const float ratio : { 3.05f, 2.06f, 1.99f, 1.41f, 1.16f, 0.78f })
                sum += squareOf (10.0f * d * ratio);

            return sum / 6.0f;
        }
        default: return 0.0f;
    }
}
} // namespace

WaveformVisualizer::WaveformVisualizer() : colour (paletteColours::accent) {}

void WaveformVisualizer::setWaveformShape (int index)
{
    // traced starts false, so the first call builds a path even for the initial index -1.
    if (traced && ! showsSample && index == waveformIndex)
        return;

    showsSample = false;
    waveformIndex = index;
    sample.reset();
    rebuildPath();
    repaint();
}

void WaveformVisualizer::setSampleOutline (std::shared_ptr<const juce::AudioBuffer<float>> newSample)
{
    // Compares pointers, not samples: a different buffer with the same contents is traced again.
    if (traced && showsSample && newSample == sample)
        return;

    showsSample = true;
    sample = std::move (newSample);
    rebuildPath();
    repaint();
}

void WaveformVisualizer::resized()
{
    rebuildPath();
}

void WaveformVisualizer::rebuildPath()
{
    waveformPath.clear();
    traced = true;

    if (showsSample)
        traceSample();
    else
        traceShape();
}

void WaveformVisualizer::traceShape()
{
    const int w = getWidth();
    const float h = (float) getHeight();
    waveformPath.startNewSubPath (0.0f, h / 2.0f);

    for (int i = 0; i < w; ++i)
        waveformPath.lineTo ((float) i, h / 2.0f - amplitude * h * waveformValue (waveformIndex, 2.0f * (float) i / (float) w));
}

void WaveformVisualizer::traceSample()
{
    const int w = getWidth();
    const float h = (float) getHeight();
    const int n = sample != nullptr && sample->getNumChannels() > 0 ? sample->getNumSamples() : 0;

    if (n == 0)
    {
        waveformPath.startNewSubPath (0.0f, h / 2.0f);
        waveformPath.lineTo ((float) w, h / 2.0f);
        return;
    }

    const float* data = sample->getReadPointer (0);
    // Columns split the samples between them: with 1000 samples over 200 columns, ratio is 5 and
    // column 3 covers samples 15 to 19.
    const double ratio = (double) n / (double) w;
    waveformPath.startNewSubPath (0.0f, h / 2.0f);

    for (int i = 0; i < w; ++i)
    {
        const int from = (int) ((double) i * ratio);
        const int to = juce::jmin (n, (int) ((double) (i + 1) * ratio));
        const auto range = from < to ? juce::FloatVectorOperations::findMinAndMax (data + from, to - from)
                                     : juce::Range<float>();

        // With several samples per column, each column is drawn as its own vertical stroke from
        // min to max.
        if (ratio > 1.0)
        {
            waveformPath.startNewSubPath ((float) i, h / 2.0f - range.getStart() * amplitude * h);
            waveformPath.lineTo ((float) i, h / 2.0f - range.getEnd() * amplitude * h);
        }
        else
        {
            waveformPath.lineTo ((float) i, h / 2.0f - range.getEnd() * amplitude * h);
        }
    }
}

void WaveformVisualizer::paint (juce::Graphics& g)
{
    displaystyle::fillBackground (g, getLocalBounds().toFloat(), 4.0f);
    displaystyle::drawCentreLine (g, getLocalBounds().toFloat());

    g.setColour (colour);
    g.strokePath (waveformPath, juce::PathStrokeType (2.0f));
}

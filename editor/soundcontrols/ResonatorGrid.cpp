/*
 * Shows each comb of a bank as a point on a plot, with logarithmic frequency across and feedback
 * up, and lets a press grab the nearest point and drag it. Each point comes from a frequency
 * slider and a feedback slider held by pointer; a comb missing either is neither drawn nor
 * draggable. Dragging writes both sliders with synchronous notification. repaintIfChanged repaints
 * only when the values differ from those the last paint recorded, and paint draws through a cached
 * picture keyed on the dimming and every value.
 */
#include "editor/soundcontrols/ResonatorGrid.h"
#include "editor/skin/PaletteColours.h"

#include <cmath>
#include <limits>

namespace
{
// Plot margins; getPlotArea takes 18 and 16 off the size, leaving 9 on the right and 8 at the
// bottom as well.
constexpr float left = 9.0f, top = 8.0f;
// The span is the ratio of highest to lowest frequency, 18000 / 10.
constexpr float lowestFrequency = 10.0f, frequencySpan = 1800.0f;   // 10 Hz .. 18 kHz
constexpr float highestFeedback = 0.995f;

// Frequency to the fraction 0..1 of the plot's width.
float widthFraction (float frequency) noexcept
{
    // Logarithmic in frequency: 1 kHz gives ln 100 / ln 1800, about 0.61, and frequencies outside
    // the span clamp to the edges.
    return juce::jlimit (0.0f, 1.0f, std::log (frequency / lowestFrequency) / std::log (frequencySpan));
}

// Feedback to the fraction 0..1 of the plot's height above its bottom edge.
float heightFraction (float feedback) noexcept
{
    // Normalised to highestFeedback, then 1 - (1 - x)^0.4, which spreads out the high feedbacks:
    // 0.5 sits about 24% up and 0.9 about 61% up. moveDraggedPoint applies the exact inverse.
    return 1.0f - std::pow (1.0f - juce::jlimit (0.0f, 1.0f, feedback / highestFeedback), 0.4f);
}

juce::Colour withAlpha (juce::Colour c, float alpha) noexcept
{
    return c.withAlpha (juce::jlimit (0.0f, 1.0f, alpha));
}
} // namespace

ResonatorGrid::ResonatorGrid (SliderSet frequencies, SliderSet feedbacks)
    : frequencySliders (frequencies), feedbackSliders (feedbacks)
{
    // Starts from the sliders' values, so repaintIfChanged does not repaint before anything
    // changes.
    paintedValues = currentValues();
}

void ResonatorGrid::setDimmed (bool shouldBeDimmed)
{
    if (dimmed == shouldBeDimmed)
        return;

    dimmed = shouldBeDimmed;
    repaint();
}

juce::Rectangle<float> ResonatorGrid::getPlotArea() const noexcept
{
    return { left, top, (float) juce::jmax (0, getWidth() - 18), (float) juce::jmax (0, getHeight() - 16) };
}

juce::Point<float> ResonatorGrid::positionOf (float frequency, float feedback) const noexcept
{
    const auto plot = getPlotArea();
    return { left + plot.getWidth() * widthFraction (frequency),
             top + plot.getHeight() - heightFraction (feedback) * plot.getHeight() };
}

bool ResonatorGrid::hasComb (int comb) const noexcept
{
    return frequencySliders[(size_t) comb] != nullptr && feedbackSliders[(size_t) comb] != nullptr;
}

// Frequency and feedback are interleaved per comb; a comb without both sliders leaves its pair at
// 0.
std::array<float, 2 * ResonatorGrid::combsPerGrid> ResonatorGrid::currentValues() const noexcept
{
    std::array<float, 2 * combsPerGrid> values {};

    for (int k = 0; k < combsPerGrid; ++k)
        if (hasComb (k))
        {
            values[(size_t) (2 * k)] = (float) frequencySliders[(size_t) k]->getValue();
            values[(size_t) (2 * k + 1)] = (float) feedbackSliders[(size_t) k]->getValue();
        }

    return values;
}

void ResonatorGrid::repaintIfChanged()
{
    // The picture depends only on the sizes, the dimming (both repaint when
    // they change) and these values.
    if (currentValues() != paintedValues)
        repaint();
}

// Picks the comb whose drawn centre is nearest the press, with a tie keeping the lower index, and
// moves it to the press at once. dragIndex starts at 0, so with no combs at all moveDraggedPoint
// returns on hasComb (0).
void ResonatorGrid::mouseDown (const juce::MouseEvent& e)
{
    if (getPlotArea().isEmpty())
        return;   // no finite value lies under any press

    const auto press = e.position;
    dragIndex = 0;
    float nearest = std::numeric_limits<float>::max();

    for (int k = 0; k < combsPerGrid; ++k)
    {
        if (! hasComb (k))
            continue;

        const float distance = press.getDistanceFrom (positionOf ((float) frequencySliders[(size_t) k]->getValue(),
                                                                  (float) feedbackSliders[(size_t) k]->getValue()));

        if (distance < nearest)
        {
            nearest = distance;
            dragIndex = k;
        }
    }

    moveDraggedPoint (press);
}

void ResonatorGrid::mouseDrag (const juce::MouseEvent& e)
{
    moveDraggedPoint (e.position);
}

void ResonatorGrid::mouseUp (const juce::MouseEvent&)
{
    // Until the next press, drags move nothing.
    dragIndex = -1;
}

void ResonatorGrid::moveDraggedPoint (juce::Point<float> position)
{
    const auto plot = getPlotArea();

    if (dragIndex < 0 || ! hasComb (dragIndex) || plot.isEmpty())
        return;

    // Clamped, so a drag outside the plot pins the point to its edges.
    const float across = juce::jlimit (0.0f, 1.0f, (position.x - left) / plot.getWidth());
    const float up = juce::jlimit (0.0f, 1.0f, (top + plot.getHeight() - position.y) / plot.getHeight());

    // These invert widthFraction and heightFraction: halfway across gives 10 * sqrt 1800, about
    // 424 Hz, and the top edge gives 0.995.
    const float frequency = lowestFrequency * std::pow (frequencySpan, across);
    const float feedback = highestFeedback * (1.0f - std::pow (1.0f - up, 2.5f));

    frequencySliders[(size_t) dragIndex]->setValue (frequency, juce::sendNotificationSync);
    feedbackSliders[(size_t) dragIndex]->setValue (feedback, juce::sendNotificationSync);
    repaintIfChanged();
}

void ResonatorGrid::paint (juce::Graphics& g)
{
    // Recorded before drawing, so repaintIfChanged compares against what this paint shows.
    paintedValues = currentValues();

    // The rings are many strokes: the picture is kept until a value, the
    // dimming or the size changes.
    CachedPicture::Key key;
    key.add (dimmed ? 1 : 0);

    for (const float value : paintedValues)
        key.add (value);

    picture.draw (g, *this, std::move (key), [this] (juce::Graphics& p) { paintPicture (p); });
}

void ResonatorGrid::paintPicture (juce::Graphics& g) const
{
    const auto plot = getPlotArea();
    const float pw = plot.getWidth(), ph = plot.getHeight();

    g.setColour (paletteColours::widgets::resonatorGround);
    g.fillRoundedRectangle (getLocalBounds().toFloat(), 5.0f);

    g.setColour (paletteColours::widgets::resonatorGrid);

    // Grid lines at fixed frequencies, truncated to whole pixels; they are skipped when the plot
    // has no height.
    if (ph > 0.0f)
        for (const float f : { 10.0f, 20.0f, 50.0f, 100.0f, 200.0f, 500.0f, 1000.0f, 2000.0f, 5000.0f, 18000.0f })
            g.fillRect ((float) (int) (left + pw * widthFraction (f)), top, 1.0f, ph);

    if (pw > 0.0f)
        for (int i = 1; i <= 3; ++i)
            g.fillRect (left, (float) (int) (top + (float) i * ph / 4.0f), pw, 1.0f);

    g.setColour (paletteColours::textBright.withAlpha ((juce::uint8) 89));
    g.setFont (9.0f);
    const int labelY = (int) (top + ph - 11.0f);
    g.drawText ("10", 9, labelY, 20, 10, juce::Justification::topLeft, true);
    g.drawText ("1k", (int) (left + pw / 2.0f - 10.0f), labelY, 20, 10, juce::Justification::centredTop, true);
    g.drawText ("18k", (int) (left + pw - 26.0f), labelY, 26, 10, juce::Justification::topRight, true);
    g.drawText ("FB", 11, 10, 18, 10, juce::Justification::topLeft, true);

    for (int k = 0; k < combsPerGrid; ++k)
        if (hasComb (k))
            paintComb (g, k);
}

// Draws 40 rings from radius 26 down to 0.65, outermost first. Each ring's alpha multiplies a fade
// toward the rim, a sine ripple whose rate runs from 1.4 at 10 Hz to 7.0 at 18 kHz, t itself and
// the feedback. At zero feedback a comb therefore shows no rings, only its dot and cross.
void ResonatorGrid::paintComb (juce::Graphics& g, int comb) const
{
    const float frequency = (float) frequencySliders[(size_t) comb]->getValue();
    const float feedback = (float) feedbackSliders[(size_t) comb]->getValue();
    const auto centre = positionOf (frequency, feedback);

    auto colour = paletteColours::combColours[(size_t) comb];
    float strength = 1.0f;

    // Dimmed combs are pulled 82% toward the muted text colour and drawn at 24% strength.
    if (dimmed)
    {
        colour = colour.interpolatedWith (paletteColours::textMuted, 0.82f);
        strength = 0.24f;
    }

    // Rings that ripple faster for higher combs and grow with the feedback.
    const float ringRate = widthFraction (frequency) * 5.6f + 1.4f;

    for (int n = 40; n >= 1; --n)
    {
        const float t = (float) n / 40.0f;
        const float r = 26.0f * t;
        const float alpha = std::pow (1.0f - t, 1.65f)
                            * (std::sin (juce::MathConstants<float>::twoPi * t * ringRate) * 0.5f + 0.5f)
                            * 0.7f * strength * t * feedback;
        g.setColour (withAlpha (colour, alpha));
        g.drawEllipse (centre.x - r, centre.y - r, 2.0f * r, 2.0f * r, 1.35f);
    }

    g.setColour (withAlpha (colour, (0.14f + 0.28f * feedback) * strength));
    g.fillEllipse (centre.x - 8.0f, centre.y - 8.0f, 16.0f, 16.0f);
    g.setColour (withAlpha (colour, 0.6f * strength));
    g.fillEllipse (centre.x - 7.0f, centre.y - 7.0f, 14.0f, 14.0f);
    g.setColour (withAlpha (colour, strength));
    g.drawLine (centre.x - 6.0f, centre.y, centre.x + 6.0f, centre.y, 2.0f);
    g.drawLine (centre.x, centre.y - 6.0f, centre.x, centre.y + 6.0f, 2.0f);
}

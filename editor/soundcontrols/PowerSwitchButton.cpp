/*
 * Draws a toggle button as a rounded switch with a power icon, and a click flips its toggle state.
 * Toggled on, it is drawn muted in the palette's surface, outline and muted-text colours. Toggled
 * off, it gets a faint fill of its buttonOnColourId colour, an outline and icon in that colour,
 * and a wider faint stroke behind the ring.
 */
#include "editor/soundcontrols/PowerSwitchButton.h"
#include "editor/skin/PaletteColours.h"

PowerSwitchButton::PowerSwitchButton (const juce::String& componentName)
{
    setName (componentName);
    setButtonText ({});
    setClickingTogglesState (true);
}

void PowerSwitchButton::paintButton (juce::Graphics& g, bool highlighted, bool down)
{
    const float w = (float) juce::jmax (0, getWidth() - 2);
    const float h = (float) juce::jmax (0, getHeight() - 2);
    const bool bypassed = getToggleState();
    const auto base = findColour (juce::TextButton::buttonOnColourId, false);

    auto body = bypassed ? paletteColours::surface : base.withAlpha ((juce::uint8) 61);

    if (highlighted || down)
        body = body.brighter (0.12f);

    g.setColour (body);
    g.fillRoundedRectangle (1.0f, 1.0f, w, h, 5.0f);

    g.setColour (bypassed ? paletteColours::outline.brighter (0.15f) : base);
    g.drawRoundedRectangle (1.5f, 1.5f, juce::jmax (0.0f, w - 1.0f), juce::jmax (0.0f, h - 1.0f), 5.0f, 1.0f);

    // An open ring with its gap at the top, and a stem through the gap.
    const float cx = w / 2.0f + 1.0f, cy = h / 2.0f + 1.0f;
    juce::Path ring;
    // JUCE angles run clockwise from twelve o'clock, so the arc from 0.23π to 1.77π leaves its gap
    // centred at the top. The stem from cy - 7 to cy + 0.5 crosses the gap, since the ring's top
    // is at cy - 5.
    ring.addCentredArc (cx, cy + 1.0f, 6.0f, 6.0f, 0.0f, 0.23f * juce::MathConstants<float>::pi,
                        1.77f * juce::MathConstants<float>::pi, true);
    const auto icon = bypassed ? paletteColours::textMuted : base;

    if (! bypassed)
    {
        g.setColour (base.withAlpha ((juce::uint8) 51));
        g.strokePath (ring, juce::PathStrokeType (5.0f, juce::PathStrokeType::mitered, juce::PathStrokeType::butt));
    }

    g.setColour (icon);
    g.strokePath (ring, juce::PathStrokeType (1.8f, juce::PathStrokeType::mitered, juce::PathStrokeType::butt));
    g.drawLine (cx, cy - 7.0f, cx, cy + 0.5f, 1.8f);
}

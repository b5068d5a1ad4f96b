// What the panel paints itself: the title strip and the dispersion display.

#include "editor/PaletteColours.h"
#include "editor/soundcontrols/DispersionDisplay.h"
#include "editor/soundcontrols/SoundControlsComponent.h"

namespace
{
// Height in pixels of the strip painted at the top for the sound's name.
constexpr int titleHeight = 32;
} // namespace

void SoundControlsComponent::paintBackground (juce::Graphics& g) const
{
    // A vertical gradient of a few levels per channel: bands of one colour,
    // filled solid, are much cheaper to repaint 30 times a second.
    const auto clip = g.getClipBounds();
    // The height is at least 1 so the fraction never divides by zero; y runs from the raised
    // background at the top to the window background at the bottom.
    const auto colourAt = [height = (float) juce::jmax (1, getHeight())] (int y)
    {
        return paletteColours::backgroundRaised.interpolatedWith (paletteColours::windowBackground, (float) y / height);
    };

    for (int y = clip.getY(); y < clip.getBottom();)
    {
        const auto colour = colourAt (y);
        int end = y + 1;

        // Rows whose interpolated colour comes out equal are merged into one fill, so a tall panel
        // needs one fillRect per colour step rather than one per row.
        while (end < clip.getBottom() && colourAt (end) == colour)
            ++end;

        g.setColour (colour);
        g.fillRect (clip.getX(), y, clip.getWidth(), end - y);
        y = end;
    }
}

void SoundControlsComponent::paint (juce::Graphics& g)
{
    const int width = getWidth(), height = getHeight();
    paintBackground (g);

    g.setColour (paletteColours::titleStrip);
    // Clipped to the panel's height when the panel is shorter than the strip.
    g.fillRect (0, 0, width, juce::jmin (height, titleHeight));

    g.setColour (paletteColours::text);
    g.setFont (juce::Font (16.0f, juce::Font::bold));

    if (currentSound >= 0)
    {
        auto name = processor.getSoundName (currentSound);

        // A sound with no name shows its 1-based number: sound 0 reads "Sound 1".
        if (name.isEmpty())
            name = "Sound " + juce::String (currentSound + 1);

        // A 10-pixel inset on each side; the width never goes below zero on a very narrow panel.
        g.drawText (name, 10, 0, juce::jmax (0, width - 20), juce::jmin (height, titleHeight), juce::Justification::centredLeft, true);
    }
    else
    {
        g.drawText ("Select a Sound", 0, 0, width, juce::jmin (height, titleHeight), juce::Justification::centredLeft, true);
    }

    // The dispersion display is painted only while the detailed controls are shown.
    if (showAdvanced)
    {
        const auto area = dispersionActivityBounds.toFloat();
        dispersionTrace.update (resonatorPreview.getSamples(), resonatorPreview.getGeneration(),
                                dispersiondisplay::columnsFor (area.getWidth()));
        dispersiondisplay::paint (g, area, dispersionTrace, dispersionActivity, dispersionPowerSwitch.getToggleState(),
                                  getSectionColour ("dispersion"));
    }

    // Painted last so the layout-edit marks lie over everything else.
    paintLayoutEditOverlay (g);
}

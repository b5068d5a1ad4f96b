// What the layout-edit mode paints over the panel: the 8-pixel grid below
// the title strip, a frame, a name tag and a resize grip for every stage and
// sub-section, the banner and the palette's swatches.

#include "editor/skin/PaletteColours.h"
#include "editor/soundcontrols/LayoutEditMode.h"
#include "editor/soundcontrols/SoundControlsComponent.h"

void LayoutEditMode::paintOverlay (juce::Graphics& g) const
{
    if (! layoutEditing)
        return;

    const auto& layout = panel.layout;
    const int width = panel.getWidth(), height = panel.getHeight();
    const int strip = soundcontrols::titleStripHeight;
    const int step = juce::jmax (2, juce::roundToInt (8.0f * layout.layoutScale));

    g.setColour (paletteColours::layoutEditGrid);

    if (height > strip)
        for (int x = 0; x < width; x += step)
            g.fillRect (x, strip, 1, height - strip);

    if (width > 0)
        for (int y = strip; y < height; y += step)
            g.fillRect (0, y, width, 1);

    const auto dragTag = juce::String::fromUTF8 ("  \xc2\xb7  DRAG");

    for (const auto& [name, rect] : layout.layoutRects)
    {
        const auto colour = panel.getSectionColour (name).withAlpha (name == dragSection ? 0.9f : 0.56f);
        const auto r = rect.toFloat();

        g.setColour (colour);
        g.drawRoundedRectangle (r.getX() + 0.75f, r.getY() + 0.75f, juce::jmax (r.getWidth() - 1.5f, 0.0f), juce::jmax (r.getHeight() - 1.5f, 0.0f),
                                5.5f, 1.5f);

        const juce::Rectangle<float> tag { r.getX() + 8.0f, r.getY() - 11.0f, 108.0f, 16.0f };
        g.fillRoundedRectangle (tag, 3.0f);
        g.setColour (paletteColours::backgroundRaised);
        g.setFont (juce::Font (9.0f, juce::Font::bold));
        g.drawText (soundcontrols::sectionKey (name).toUpperCase() + dragTag, tag, juce::Justification::centred, true);
        g.fillRect (r.getRight() - 12.0f, r.getBottom() - 12.0f, 10.0f, 10.0f);
    }

    const auto panelShade = paletteColours::backgroundRaised.withAlpha ((juce::uint8) 0xeb);
    const juce::Rectangle<float> banner { (float) width - 290.0f, 40.0f, 278.0f, 24.0f };
    g.setColour (panelShade);
    g.fillRoundedRectangle (banner, 4.0f);
    g.setColour (paletteColours::accent);
    g.setFont (juce::Font (10.0f, juce::Font::bold));
    g.drawText (juce::String::fromUTF8 ("LAYOUT EDIT \xc2\xb7 8 PX SNAP \xc2\xb7 DRAG STAGE HEADERS"), banner, juce::Justification::centred, true);

    g.setColour (panelShade);
    g.fillRoundedRectangle ((float) width - 394.0f, 68.0f, 382.0f, 34.0f, 4.0f);
    g.setColour (paletteColours::outline.withAlpha ((juce::uint8) 0xcc));
    g.drawRoundedRectangle ((float) width - 393.5f, 68.5f, 381.0f, 33.0f, 4.0f, 1.0f);
    g.setColour (paletteColours::textMuted);
    g.setFont (juce::Font (9.0f, juce::Font::bold));
    g.drawText ("PALETTE", juce::Rectangle<float> ((float) width - 394.0f, 68.0f, 56.0f, 34.0f), juce::Justification::centred, true);

    for (const auto& swatch : layout.paletteSwatches)
    {
        const auto colour = panel.getGroupColour (swatch.group);
        const auto b = swatch.bounds.toFloat();
        g.setColour (colour.withAlpha ((juce::uint8) 0x38));
        g.fillRoundedRectangle (b, 3.0f);
        g.setColour (colour.withAlpha ((juce::uint8) 0xe6));
        g.drawRoundedRectangle (b.getX() + 0.5f, b.getY() + 0.5f, juce::jmax (b.getWidth() - 1.0f, 0.0f), b.getHeight() - 1.0f, 3.0f, 1.0f);
        g.fillEllipse (b.getX() + 6.0f, b.getCentreY() - 4.0f, 8.0f, 8.0f);
        g.setColour (paletteColours::text);
        g.setFont (juce::Font (8.5f, juce::Font::bold));
        g.drawText (swatch.label, swatch.bounds.withTrimmedLeft (18), juce::Justification::centredLeft, true);
    }
}

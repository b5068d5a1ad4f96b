// What the layout-edit mode paints over the panel: the 8-pixel grid below
// the title strip, a frame, a name tag and a resize grip for every stage and
// sub-section, the banner and the palette's swatches.

#include "editor/skin/PaletteColours.h"
#include "editor/soundcontrols/LayoutEditMode.h"

// The grid, frames and tags are drawn before the banner and palette, so the banner and palette
// always sit on top of any stage or sub-section they overlap.
void LayoutEditMode::paintOverlay (juce::Graphics& g) const
{
    // While the mode is off nothing at all is painted, so the panel looks exactly as it does
    // without the editor.
    if (! layoutEditing)
        return;

    const int width = layout.panelSize.width, height = layout.panelSize.height;
    const int strip = soundcontrols::titleStripHeight;
    // The grid step is 8 canvas units in panel pixels, held to at least 2 so the loops always
    // advance: a layoutScale of 0.75 gives 6, and 0.1 would give 1, which is raised to 2.
    const int step = juce::jmax (2, juce::roundToInt (8.0f * layout.layoutScale));

    g.setColour (paletteColours::layoutEditGrid);

    // Vertical lines run only below the title strip. A panel no taller than the strip gets none,
    // since their height would be zero or less.
    if (height > strip)
        for (int x = 0; x < width; x += step)
            g.fillRect (x, strip, 1, height - strip);

    if (width > 0)
        for (int y = strip; y < height; y += step)
            g.fillRect (0, y, width, 1);

    const auto dragTag = juce::String::fromUTF8 ("  \xc2\xb7  DRAG");

    // Sections are painted in the map's order, so where two overlap, the later one's frame and tag
    // are drawn over the earlier one's.
    for (const auto& [section, rect] : layout.layoutRects)
    {
        // The section being dragged is drawn at 0.9 alpha so it stands out; every other section is
        // drawn at 0.56.
        const auto colour = sectionColourIn (skin, section).withAlpha (section == dragSection ? 0.9f : 0.56f);
        const auto r = rect.toFloat();
        const auto handles = layout.editHandles.find (section);

        // A section with no entry in editHandles is skipped entirely, frame included.
        if (handles == layout.editHandles.end())
            continue;

        g.setColour (colour);
        // The frame is inset by 0.75 so the 1.5-wide stroke falls inside the section's rectangle.
        // The width and height are clamped at zero for rectangles narrower or shorter than 1.5.
        g.drawRoundedRectangle (r.getX() + 0.75f, r.getY() + 0.75f, juce::jmax (r.getWidth() - 1.5f, 0.0f), juce::jmax (r.getHeight() - 1.5f, 0.0f),
                                5.5f, 1.5f);

        const auto tag = handles->second.tag.toFloat();
        g.fillRoundedRectangle (tag, 3.0f);
        // The tag is filled in the section's colour. The tag's text and the resize grip are both
        // drawn in backgroundRaised, set here.
        g.setColour (paletteColours::backgroundRaised);
        g.setFont (juce::Font (9.0f, juce::Font::bold));
        g.drawText (soundcontrols::sectionKey (section).toUpperCase() + dragTag, tag, juce::Justification::centred, true);
        g.fillRect (handles->second.grip.toFloat());
    }

    // One shade is shared by the banner and the palette frame: backgroundRaised at alpha 0xeb,
    // nearly opaque.
    const auto panelShade = paletteColours::backgroundRaised.withAlpha ((juce::uint8) 0xeb);
    const auto banner = layout.editBanner.toFloat();
    g.setColour (panelShade);
    g.fillRoundedRectangle (banner, 4.0f);
    g.setColour (paletteColours::accent);
    g.setFont (juce::Font (10.0f, juce::Font::bold));
    g.drawText (juce::String::fromUTF8 ("LAYOUT EDIT \xc2\xb7 8 PX SNAP \xc2\xb7 DRAG STAGE HEADERS"), banner, juce::Justification::centred, true);

    const auto frame = layout.paletteFrame.toFloat();
    g.setColour (panelShade);
    g.fillRoundedRectangle (frame, 4.0f);
    g.setColour (paletteColours::outline.withAlpha ((juce::uint8) 0xcc));
    // Shrinking by half a pixel centres the 1-pixel outline on whole pixels, inside the frame.
    g.drawRoundedRectangle (frame.reduced (0.5f), 4.0f, 1.0f);
    g.setColour (paletteColours::textMuted);
    g.setFont (juce::Font (9.0f, juce::Font::bold));
    g.drawText ("PALETTE", layout.paletteTitle.toFloat(), juce::Justification::centred, true);

    for (const auto& swatch : layout.paletteSwatches)
    {
        const auto colour = groupColourIn (skin, swatch.group);
        const auto b = swatch.bounds.toFloat();
        // Each swatch has a faint fill at alpha 0x38 and an outline and dot at 0xe6. The dot spans
        // x + 6 to x + 14, so the label starts 18 in, past the dot.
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

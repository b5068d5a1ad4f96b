/*
 * Gives the editor's widgets their look. The constructor starts the base look from a scheme built
 * from the palette and then sets single colour IDs, and the draw overrides paint buttons, combo
 * boxes and sliders from those colours. A per-component variant switches a combo box to a centred,
 * arrowless form and a horizontal slider to a fill from its left end; setVariant stores it as an
 * int property and variantOf reads it back. makeDialog and addNameField build alert windows that
 * draw with an owner's look and send typing into their name field.
 */
#include "editor/ThwomperLookAndFeel.h"
#include "editor/skin/PaletteColours.h"

namespace
{
const juce::Identifier variantProperty { "lookAndFeelVariant" };

// Standard for a component that never asked for a variant.
ThwomperLookAndFeel::Variant variantOf (const juce::Component& component)
{
    // A component without the property gives a void var, read as 0, which is the first enumerator,
    // standard.
    return (ThwomperLookAndFeel::Variant) (int) component.getProperties()[variantProperty];
}

// Where a linear slider's fill starts: the position of value 0 when the range
// straddles it, else the range's start (vertical sliders start at the bottom).
float fillOrigin (const juce::Slider& slider, float minSliderPos, float maxSliderPos, bool vertical)
{
    const auto minimum = slider.getMinimum();
    const auto maximum = slider.getMaximum();

    // A range wholly on one side of zero, or touching it at an end, fills from its start.
    if (! (minimum < 0.0 && 0.0 < maximum))
        return vertical ? maxSliderPos : minSliderPos;

    // For a range -1..1 on positions 10..110 the proportion is 0.5, so a horizontal fill starts at
    // 60 and a vertical one at 110 - 50 = 60.
    const auto zeroProportion = (float) ((0.0 - minimum) / (maximum - minimum));
    return vertical ? maxSliderPos - zeroProportion * (maxSliderPos - minSliderPos)
                    : minSliderPos + zeroProportion * (maxSliderPos - minSliderPos);
}

// The framework's scheme in the palette's colours: every widget it draws
// (dialogs, tooltips, text fields, menus, scroll bars) starts from these.
juce::LookAndFeel_V4::ColourScheme paletteScheme()
{
    using namespace paletteColours;
    // In the order of the framework's colour scheme: window background, widget background, menu
    // background, outline, default text, default fill, highlighted text, highlighted fill, menu
    // text.
    return { windowBackground, surface, surface, outline, text, accent, windowBackground, accent, text };
}
} // namespace

void ThwomperLookAndFeel::setVariant (juce::Component& component, Variant variant)
{
    // Stored as an int because a property holds a var; variantOf casts it back.
    component.getProperties().set (variantProperty, (int) variant);
}

ThwomperLookAndFeel::ThwomperLookAndFeel() : juce::LookAndFeel_V4 (paletteScheme())
{
    using namespace paletteColours;

    // Set after the base constructor has applied the scheme, so these IDs override it.
    setColour (juce::ResizableWindow::backgroundColourId, windowBackground);
    setColour (juce::Slider::rotarySliderFillColourId, accent);
    setColour (juce::Slider::rotarySliderOutlineColourId, outline);
    setColour (juce::Slider::thumbColourId, accent);
    setColour (juce::Slider::textBoxTextColourId, text);
    setColour (juce::Slider::textBoxBackgroundColourId, surface);
    setColour (juce::Slider::textBoxOutlineColourId, none);
    setColour (juce::ComboBox::backgroundColourId, surface);
    setColour (juce::ComboBox::outlineColourId, outline);
    setColour (juce::ComboBox::arrowColourId, accent);
    setColour (juce::ComboBox::textColourId, text);
    setColour (juce::TextButton::buttonColourId, surface);
    setColour (juce::TextButton::buttonOnColourId, accent);
    setColour (juce::TextButton::textColourOffId, text);
    setColour (juce::TextButton::textColourOnId, windowBackground);
    setColour (juce::PopupMenu::backgroundColourId, surface);
    setColour (juce::PopupMenu::textColourId, text);
    setColour (juce::PopupMenu::highlightedBackgroundColourId, accent);
    setColour (juce::PopupMenu::highlightedTextColourId, windowBackground);

    // Where the scheme alone would not read well: tooltips stand out from the
    // panels, selected text stays light, a field being typed in is marked.
    setColour (juce::TooltipWindow::backgroundColourId, titleStrip);
    setColour (juce::TooltipWindow::textColourId, text);
    setColour (juce::TooltipWindow::outlineColourId, accent);
    setColour (juce::AlertWindow::backgroundColourId, backgroundRaised);
    setColour (juce::AlertWindow::outlineColourId, outline);
    setColour (juce::TextEditor::backgroundColourId, displayBackground);
    setColour (juce::TextEditor::highlightedTextColourId, text);
    setColour (juce::TextEditor::focusedOutlineColourId, accent);
    setColour (juce::PopupMenu::headerTextColourId, textMuted);
}

juce::Label* ThwomperLookAndFeel::createSliderTextBox (juce::Slider& slider)
{
    // The base creates and wires up the label; only its font and borders change, to
    // valueBoxSideBorder left and right and 1 top and bottom.
    auto* box = juce::LookAndFeel_V4::createSliderTextBox (slider);
    box->setFont (valueBoxFont());
    box->setBorderSize ({ 1, valueBoxSideBorder, 1, valueBoxSideBorder });
    return box;
}

void ThwomperLookAndFeel::drawButtonBackground (juce::Graphics& g, juce::Button& button, const juce::Colour& backgroundColour,
                                                bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown)
{
    // Hover and press share one brighter shade; the colour passed in, on or off, still decides the
    // base.
    const auto colour = shouldDrawButtonAsHighlighted || shouldDrawButtonAsDown ? backgroundColour.brighter (0.1f)
                                                                                : backgroundColour;
    const auto bounds = juce::Rectangle<float> (0.0f, 0.0f, (float) button.getWidth(), (float) button.getHeight());

    g.setColour (colour);
    g.fillRoundedRectangle (bounds, 4.0f);
    g.setColour (paletteColours::outline);
    // The outline always takes the palette's outline colour, whatever the button fills with.
    g.drawRoundedRectangle (bounds, 4.0f, 1.0f);
}

void ThwomperLookAndFeel::drawComboBox (juce::Graphics& g, int width, int height, bool, int, int, int, int, juce::ComboBox& box)
{
    g.setColour (box.findColour (juce::ComboBox::backgroundColourId));
    g.fillRoundedRectangle (0.0f, 0.0f, (float) width, (float) height, 4.0f);
    g.setColour (box.findColour (juce::ComboBox::outlineColourId));
    // Inset by half a pixel so the 1 px stroke falls on whole pixels; jmax keeps a zero-sized box
    // from giving negative dimensions.
    g.drawRoundedRectangle (0.5f, 0.5f, (float) juce::jmax (width - 1, 0), (float) juce::jmax (height - 1, 0), 4.0f, 1.0f);

    if (variantOf (box) == Variant::centredWithoutArrow)
        return;

    // A V 14 px wide ending 13 px from the right edge; for a box 24 high, middle is 12 and the
    // points sit at y 10, 15, 10.
    const auto middle = (float) (height / 2);
    juce::Path chevron;
    chevron.startNewSubPath ((float) width - 27.0f, middle - 2.0f);
    chevron.lineTo ((float) width - 20.0f, middle + 3.0f);
    chevron.lineTo ((float) width - 13.0f, middle - 2.0f);

    g.setColour (box.findColour (juce::ComboBox::arrowColourId).withAlpha (box.isEnabled() ? 0.9f : 0.2f));
    g.strokePath (chevron, juce::PathStrokeType (2.0f, juce::PathStrokeType::mitered, juce::PathStrokeType::butt));
}

void ThwomperLookAndFeel::positionComboBoxText (juce::ComboBox& box, juce::Label& label)
{
    if (variantOf (box) == Variant::centredWithoutArrow)
    {
        // The label covers the whole box, since no arrow needs room.
        label.setBounds (0, 0, box.getWidth(), box.getHeight());
        label.setFont (juce::Font (13.0f, juce::Font::bold));
        label.setJustificationType (juce::Justification::centred);
        return;
    }

    // Leaves 30 px on the right, clear of the chevron drawn from width - 27.
    label.setBounds (1, 1, box.getWidth() - 30, box.getHeight() - 2);
    label.setFont (getComboBoxFont (box));
}

void ThwomperLookAndFeel::drawLinearSlider (juce::Graphics& g, int x, int y, int width, int height, float sliderPos,
                                            float minSliderPos, float maxSliderPos, juce::Slider::SliderStyle style,
                                            juce::Slider& slider)
{
    const auto colour = slider.findColour (juce::Slider::thumbColourId);
    // The track is the thumb colour at alpha 0x33 of 255, so it follows any colour a slider sets.
    const auto trackColour = colour.withAlpha ((juce::uint8) 0x33);
    const bool vertical = style == juce::Slider::LinearVertical || style == juce::Slider::LinearBarVertical;
    const auto origin = fillOrigin (slider, minSliderPos, maxSliderPos, vertical);

    if (vertical)
    {
        const auto cx = (float) x + (float) width * 0.5f;
        g.setColour (trackColour);
        g.fillRoundedRectangle (cx - 3.0f, (float) y, 6.0f, (float) height, 3.0f);
        g.setColour (colour);
        // jmin picks the upper end and abs the length, so the fill spans origin to thumb whichever
        // is higher.
        g.fillRoundedRectangle (cx - 3.0f, juce::jmin (sliderPos, origin), 6.0f, std::abs (sliderPos - origin), 2.0f);
        g.fillEllipse (cx - 7.0f, sliderPos - 7.0f, 14.0f, 14.0f);
        g.setColour (paletteColours::cutOut);
        // A 6 px dot in the cut-out colour over the 14 px thumb makes it a ring.
        g.fillEllipse (cx - 3.0f, sliderPos - 3.0f, 6.0f, 6.0f);
        return;
    }

    const auto cy = (float) y + (float) height * 0.5f;
    auto spanStart = juce::jmin (sliderPos, origin);
    auto spanEnd = juce::jmax (sliderPos, origin);

    // Only horizontal sliders honour this variant; the vertical branch has already returned.
    if (variantOf (slider) == Variant::fillFromLeft)
    {
        spanStart = (float) x;
        // Capped at the right edge, so a thumb position beyond it cannot push the fill past the
        // track.
        spanEnd = juce::jmin ((float) (x + width), sliderPos);
    }

    g.setColour (trackColour);
    g.fillRoundedRectangle ((float) x, cy - 3.0f, (float) width, 6.0f, 3.0f);
    g.setColour (colour);
    g.fillRoundedRectangle (spanStart, cy - 3.0f, juce::jmax (spanEnd - spanStart, 0.0f), 6.0f, 2.0f);
    g.fillEllipse (sliderPos - 7.0f, cy - 7.0f, 14.0f, 14.0f);
    g.setColour (paletteColours::cutOut);
    g.fillEllipse (sliderPos - 3.0f, cy - 3.0f, 6.0f, 6.0f);
}

void ThwomperLookAndFeel::drawRotarySlider (juce::Graphics& g, int x, int y, int width, int height, float sliderPosProportional,
                                            float rotaryStartAngle, float rotaryEndAngle, juce::Slider& slider)
{
    // For a 60 x 50 slider the radius is min (30, 25) - 5 = 20.
    const auto radius = (float) (juce::jmin (width / 2, height / 2) - 5);
    const auto cx = (float) x + (float) width * 0.5f;
    const auto cy = (float) y + (float) height * 0.5f;
    // A proportion of 0.5 between start -2.4 and end 2.4 radians gives an angle of 0.
    const auto angle = rotaryStartAngle + sliderPosProportional * (rotaryEndAngle - rotaryStartAngle);
    const auto outlineColour = slider.findColour (juce::Slider::rotarySliderOutlineColourId);
    const auto fillColour = slider.findColour (juce::Slider::rotarySliderFillColourId);
    const juce::PathStrokeType arcStroke (2.5f, juce::PathStrokeType::curved, juce::PathStrokeType::rounded);

    g.setColour (paletteColours::windowBackground);
    // A disc 3 px inside the arc's radius, leaving a gap between the background disc and the arcs.
    g.fillEllipse (cx - radius + 3.0f, cy - radius + 3.0f, 2.0f * (radius - 3.0f), 2.0f * (radius - 3.0f));

    juce::Path track;
    track.addCentredArc (cx, cy, radius, radius, 0.0f, rotaryStartAngle, rotaryEndAngle, true);
    g.setColour (outlineColour);
    g.strokePath (track, arcStroke);

    juce::Path value;
    // Stroked after the full track, so it covers the track from the start angle up to the current
    // one.
    value.addCentredArc (cx, cy, radius, radius, 0.0f, rotaryStartAngle, angle, true);
    g.setColour (fillColour);
    g.strokePath (value, arcStroke);

    g.setColour (fillColour.withMultipliedBrightness (0.75f));
    g.fillEllipse (cx - 1.75f, cy - 1.75f, 3.5f, 3.5f);
}

std::unique_ptr<juce::AlertWindow> makeDialog (const juce::String& title, const juce::String& message, juce::MessageBoxIconType icon,
                                               juce::Component& owner)
{
    auto dialog = std::make_unique<juce::AlertWindow> (title, message, icon, &owner);
    dialog->setLookAndFeel (&owner.getLookAndFeel());
    return dialog;
}

void addNameField (juce::AlertWindow& dialog, const juce::String& text)
{
    // The field is looked up by this same name on the next line, so the two must match.
    dialog.addTextEditor ("name", text);
    // Buttons come first in the focus order (1); the field, above them, goes before them at the same order.
    dialog.getTextEditor ("name")->setExplicitFocusOrder (1);
}

// The power switch drawn lit (section active) and bypassed, probed at pixels
// wholly inside its body and its outline.

#include "editor/skin/PaletteColours.h"
#include "editor/soundcontrols/PowerSwitchButton.h"
#include "tests/editor/GuiHarness.h"

namespace
{
juce::Image drawn (PowerSwitchButton& button, bool highlighted)
{
    juce::Image image (juce::Image::ARGB, 24, 24, true);
    juce::Graphics g (image);
    button.paintButton (g, highlighted, false);
    return image;
}

TEST (PowerSwitch, IsLitInTheSectionColourWhileTheSectionPlays)
{
    gui::initialise();
    const juce::Colour section (0xff49d6c5);
    PowerSwitchButton button ("Dispersion bypass");
    button.setSize (24, 24);
    button.setColour (juce::TextButton::buttonOnColourId, section);

    button.setToggleState (false, juce::dontSendNotification);
    auto image = drawn (button, false);
    // A translucent body is stored premultiplied: its colour comes back within a few steps.
    EXPECT_TRUE (gui::pixelIs (image, { 4, 20 }, section.withAlpha ((juce::uint8) 61), 3)) << "body";
    EXPECT_TRUE (gui::pixelIs (image, { 1, 12 }, section, 1)) << "outline";

    image = drawn (button, true);
    EXPECT_TRUE (gui::pixelIs (image, { 4, 20 }, section.withAlpha ((juce::uint8) 61).brighter (0.12f), 3)) << "a hovered body brightens";
    EXPECT_TRUE (gui::pixelIs (image, { 1, 12 }, section, 1)) << "its outline does not";

    button.setToggleState (true, juce::dontSendNotification);
    image = drawn (button, false);
    EXPECT_TRUE (gui::pixelIs (image, { 4, 20 }, paletteColours::surface, 1)) << "bypassed body";
    EXPECT_TRUE (gui::pixelIs (image, { 1, 12 }, paletteColours::outline.brighter (0.15f), 1)) << "bypassed outline";
    EXPECT_EQ (button.getName(), "Dispersion bypass");
    EXPECT_TRUE (button.getButtonText().isEmpty());
}
} // namespace

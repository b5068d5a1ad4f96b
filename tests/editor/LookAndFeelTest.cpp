// The look-and-feel and the folder button, drawn into images and probed at
// pixels that lie wholly inside what is drawn (no anti-aliased edges).

#include "editor/FolderButton.h"
#include "editor/skin/PaletteColours.h"
#include "editor/skin/SkinLayout.h"
#include "editor/ThwomperLookAndFeel.h"
#include "tests/editor/GuiHarness.h"

namespace
{
using gui::pixelIs;

// Each test draws with the look-and-feel into fresh transparent images. The GUI harness is
// initialised before each test.
class LookAndFeelDrawing : public testing::Test
{
protected:
    void SetUp() override { gui::initialise(); }

    // A transparent image, so that what is drawn keeps its own alpha.
    static juce::Image blank (int width, int height) { return juce::Image (juce::Image::ARGB, width, height, true); }

    ThwomperLookAndFeel lookAndFeel;
};

TEST_F (LookAndFeelDrawing, SetsTheFrameworkColoursFromThePalette)
{
    EXPECT_EQ (lookAndFeel.findColour (juce::ResizableWindow::backgroundColourId), paletteColours::windowBackground);
    EXPECT_EQ (lookAndFeel.findColour (juce::Slider::rotarySliderFillColourId), paletteColours::accent);
    EXPECT_EQ (lookAndFeel.findColour (juce::Slider::textBoxOutlineColourId), juce::Colour (0x00000000));
    EXPECT_EQ (lookAndFeel.findColour (juce::ComboBox::outlineColourId), paletteColours::outline);
    EXPECT_EQ (lookAndFeel.findColour (juce::TextButton::textColourOnId), paletteColours::windowBackground);
    EXPECT_EQ (lookAndFeel.findColour (juce::PopupMenu::highlightedBackgroundColourId), paletteColours::accent);
}

TEST_F (LookAndFeelDrawing, ButtonBackgroundBrightensWhenHighlightedOrDown)
{
    juce::TextButton button;
    button.setSize (60, 24);
    const juce::Colour base (0xff204060);
    // Each of red, green and blue: 255 - (255 - v) / 1.1, truncated.
    const juce::Colour brightened ((juce::uint8) (255 - (255 - 0x20) / 1.1f), (juce::uint8) (255 - (255 - 0x40) / 1.1f),
                                   (juce::uint8) (255 - (255 - 0x60) / 1.1f));

    // Any highlighted or pressed state gives the same brightened fill; only the idle state keeps
    // the base colour. For red 0x20 = 32, the brightened value is 255 - 223 / 1.1 ≈ 52.3,
    // truncated to 52.
    const struct { bool highlighted, down; juce::Colour fill; } cases[] = {
        { false, false, base }, { true, false, brightened }, { false, true, brightened }, { true, true, brightened },
    };

    for (const auto& c : cases)
    {
        auto image = blank (60, 24);
        juce::Graphics g (image);
        lookAndFeel.drawButtonBackground (g, button, base, c.highlighted, c.down);
        // The point (30, 12) is the button's centre, well away from its edges.
        EXPECT_TRUE (pixelIs (image, { 30, 12 }, c.fill)) << c.highlighted << c.down;
    }
}

TEST_F (LookAndFeelDrawing, ComboChevronFadesWhenDisabledAndNoArrowHasNone)
{
    // With a clear box, what the chevron leaves is the arrow colour at its own alpha.
    const auto chevronAlpha = [this] (const char* name, bool enabled)
    {
        // A fresh box is built for each call, so each reading depends only on that call's name and
        // enabled state.
        juce::ComboBox box (name);
        box.setLookAndFeel (&lookAndFeel);
        box.setSize (120, 24);
        box.setEnabled (enabled);
        // With the background and outline cleared, the only paint at the probe pixel is the
        // chevron.
        box.setColour (juce::ComboBox::backgroundColourId, juce::Colours::transparentBlack);
        box.setColour (juce::ComboBox::outlineColourId, juce::Colours::transparentBlack);
        auto image = blank (120, 24);
        juce::Graphics g (image);
        lookAndFeel.drawComboBox (g, 120, 24, false, 0, 0, 120, 24, box);
        // (96, 12) lies on the chevron's first stroke, from (93, 10) to (100, 15).
        const auto pixel = image.getPixelAt (96, 12);
        // The probe must be the accent colour at whatever alpha was drawn, within a tolerance of
        // 6.
        EXPECT_TRUE (pixelIs (image, { 96, 12 }, paletteColours::accent.withAlpha (pixel.getAlpha()), 6)) << name << enabled;
        box.setLookAndFeel (nullptr);
        return (int) pixel.getAlpha();
    };

    // When enabled, the chevron is nearly opaque (about 230). When disabled, it drops to about 51.
    EXPECT_NEAR (chevronAlpha ("box", true), 230, 2);
    EXPECT_NEAR (chevronAlpha ("box", false), 51, 2);

    juce::ComboBox noArrow;
    // The variant is set before the look-and-feel is attached and before drawing.
    ThwomperLookAndFeel::setVariant (noArrow, ThwomperLookAndFeel::Variant::centredWithoutArrow);
    noArrow.setLookAndFeel (&lookAndFeel);
    noArrow.setSize (120, 24);
    auto image = blank (120, 24);
    juce::Graphics g (image);
    lookAndFeel.drawComboBox (g, 120, 24, false, 0, 0, 120, 24, noArrow);
    EXPECT_TRUE (pixelIs (image, { 96, 12 }, paletteColours::surface)) << "only the box's background";
    noArrow.setLookAndFeel (nullptr);
}

TEST_F (LookAndFeelDrawing, ComboTextSitsBesideTheArrowOrCentredOverANoArrowBox)
{
    juce::ComboBox box, noArrow;
    ThwomperLookAndFeel::setVariant (noArrow, ThwomperLookAndFeel::Variant::centredWithoutArrow);
    juce::Label label;

    box.setSize (150, 30);
    lookAndFeel.positionComboBoxText (box, label);
    // The plain box's label is inset by 1 pixel and stops at x 121, leaving 150 - 121 = 29 pixels
    // on the right for the arrow.
    EXPECT_EQ (label.getBounds(), juce::Rectangle<int> (1, 1, 120, 28));

    noArrow.setSize (150, 30);
    lookAndFeel.positionComboBoxText (noArrow, label);
    EXPECT_EQ (label.getBounds(), juce::Rectangle<int> (0, 0, 150, 30));
    EXPECT_EQ (label.getJustificationType(), juce::Justification::centred);
    EXPECT_TRUE (label.getFont().isBold());
    EXPECT_EQ (label.getFont().getHeight(), 13.0f);
}

TEST_F (LookAndFeelDrawing, RotarySliderDrawsDiscTrackValueArcAndCentreDot)
{
    juce::Slider slider;
    slider.setColour (juce::Slider::rotarySliderFillColourId, juce::Colour (0xff3bd9ff));
    slider.setColour (juce::Slider::rotarySliderOutlineColourId, juce::Colour (0xff2c3744));
    auto image = blank (100, 100);
    juce::Graphics g (image);
    // Radius 45 around (50, 50); the value reaches angle 1.2 (clockwise from the top).
    lookAndFeel.drawRotarySlider (g, 0, 0, 100, 100, 0.75f, -2.4f, 2.4f, slider);

    // With a start of -2.4, an end of 2.4 and a position of 0.75, the value angle is -2.4 + 0.75 *
    // 4.8 = 1.2. The arc therefore covers the top (angle 0) and the left (about -1.57), while
    // angle 2 is bare track.
    EXPECT_TRUE (pixelIs (image, { 50, 5 }, juce::Colour (0xff3bd9ff))) << "the value arc passes the top";
    EXPECT_TRUE (pixelIs (image, { 90, 68 }, juce::Colour (0xff2c3744))) << "the track beyond the value, at angle 2";
    EXPECT_TRUE (pixelIs (image, { 50, 30 }, paletteColours::windowBackground)) << "the disc";
    EXPECT_TRUE (pixelIs (image, { 49, 49 }, juce::Colour (0xff3bd9ff).withMultipliedBrightness (0.75f))) << "the centre dot";
    EXPECT_TRUE (pixelIs (image, { 5, 50 }, juce::Colour (0xff3bd9ff))) << "the value arc passes the left";
    // The span from 2.4 round the bottom to -2.4 lies outside the sweep, so nothing is drawn
    // there.
    EXPECT_TRUE (pixelIs (image, { 50, 94 }, juce::Colours::transparentBlack)) << "nothing in the gap at the bottom";
}

// A 180-pixel horizontal track from x 10 (positions 10..190), centred on y 20.
struct LinearCase
{
    const char* name;
    // These are the slider's range and value, from which the test derives the thumb's pixel
    // position.
    double minimum, maximum, value;
    int filledX;    // a pixel inside the fill
    int trackX;     // a pixel of the bare track
};

// Take the second case as a worked example: value 0.5 in -1..1 lands at 10 + 180 * 0.75 = 145, and
// zero lands at 100. So x 120 lies inside the fill, while x 60 is bare track.
const LinearCase linearCases[] = {
    { "range from 0 fills from the start", 0.0, 1.0, 0.5, 30, 150 },
    { "range straddling 0 fills from the zero point", -1.0, 1.0, 0.5, 120, 60 },
    { "below zero fills back to the zero point", -1.0, 1.0, -0.5, 80, 150 },
    { "bank-level fills from the left end", -72.0, 6.0, -36.0, 20, 160 },
};

TEST_F (LookAndFeelDrawing, LinearSliderFillsFromWhereItsRangeSays)
{
    const juce::Colour thumb (0xffd68e3d);

    for (const auto& c : linearCases)
    {
        SCOPED_TRACE (c.name);
        juce::Slider slider;

        // Only the bank-level case switches to the variant that fills from the left end. It uses a
        // range that straddles zero, which the earlier cases fill from the zero point.
        if (juce::String (c.name).startsWith ("bank-level"))
            ThwomperLookAndFeel::setVariant (slider, ThwomperLookAndFeel::Variant::fillFromLeft);

        slider.setRange (c.minimum, c.maximum);
        slider.setColour (juce::Slider::thumbColourId, thumb);
        // This maps the value to track pixels. For bank-level, 10 + 180 * (-36 + 72) / 78 ≈ 93.1.
        const auto position = 10.0f + 180.0f * (float) ((c.value - c.minimum) / (c.maximum - c.minimum));

        auto image = blank (200, 40);
        juce::Graphics g (image);
        lookAndFeel.drawLinearSlider (g, 10, 0, 180, 40, position, 10.0f, 190.0f, juce::Slider::LinearHorizontal, slider);

        EXPECT_TRUE (pixelIs (image, { c.filledX, 19 }, thumb));
        // The bare track is the thumb colour at alpha 0x33, within a tolerance of 2.
        EXPECT_TRUE (pixelIs (image, { c.trackX, 19 }, thumb.withAlpha ((juce::uint8) 0x33), 2));
        EXPECT_TRUE (pixelIs (image, { juce::roundToInt (position) - 1, 20 }, juce::Colour (0xff111317))) << "the thumb's centre";
        EXPECT_TRUE (pixelIs (image, { c.filledX, 10 }, juce::Colours::transparentBlack)) << "nothing above the track";
    }
}

TEST_F (LookAndFeelDrawing, VerticalSliderFillsUpFromTheBottom)
{
    const juce::Colour thumb (0xff95ebb0);
    juce::Slider slider;
    slider.setRange (0.0, 1.0);
    slider.setColour (juce::Slider::thumbColourId, thumb);
    auto image = blank (40, 200);
    juce::Graphics g (image);
    // Position 100 is the middle of 10..190. The fill runs from there down to the bottom end, so y
    // 150 is filled and y 50 is bare track.
    lookAndFeel.drawLinearSlider (g, 0, 10, 40, 180, 100.0f, 10.0f, 190.0f, juce::Slider::LinearVertical, slider);

    EXPECT_TRUE (pixelIs (image, { 19, 150 }, thumb));
    EXPECT_TRUE (pixelIs (image, { 19, 50 }, thumb.withAlpha ((juce::uint8) 0x33), 2));
}

TEST_F (LookAndFeelDrawing, FolderButtonBackgroundFollowsItsState)
{
    FolderButton button ("Folder");
    button.setSize (30, 28);
    // A pressed button has the same background whether or not it is highlighted. Only the released
    // states differ, depending on highlight.
    const struct { bool highlighted, down; juce::uint32 background; } cases[] = {
        { false, false, 0xff282c35 }, { true, false, 0xff3a3f4b }, { false, true, 0xff1c1f26 }, { true, true, 0xff1c1f26 },
    };

    for (const auto& c : cases)
    {
        auto image = blank (30, 28);
        juce::Graphics g (image);
        button.paintButton (g, c.highlighted, c.down);
        // The point (3, 14) lies in the background, left of the folder drawing.
        EXPECT_TRUE (pixelIs (image, { 3, 14 }, juce::Colour (c.background)));
        // The folder's left edge runs down x = 7.5 from y 9 to 21.
        EXPECT_TRUE (pixelIs (image, { 7, 15 }, juce::Colour (0xffcccccc), 2));
    }
}

TEST_F (LookAndFeelDrawing, SkinPaletteNeverChangesTheApplicationColours)
{
    // The skin's palette number is read as an ARGB colour, as the next line checks.
    auto skin = SkinLayout::fromText (R"({"version": 4, "sections": {}, "palette": {"synthesis": 4278190335}})");
    EXPECT_EQ (skin.palette.at ("synthesis").getARGB(), 0xff0000ffu);
    // A look-and-feel built after a skin has been parsed still takes its fill from the fixed
    // palette, so parsing a skin leaves the application colours unchanged.
    const ThwomperLookAndFeel afterwards;
    EXPECT_EQ (afterwards.findColour (juce::Slider::rotarySliderFillColourId), juce::Colour (0xff3bd9ff));
    EXPECT_EQ (paletteColours::accent, juce::Colour (0xff3bd9ff));
}
} // namespace

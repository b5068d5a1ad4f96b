// The section colours: which group a stage or sub-section name belongs to,
// the skin's colour for it or the group's fallback, and the colours the
// controls and displays take at a layout pass.

#include "editor/skin/PaletteColours.h"
#include "tests/editor/SoundPanelFixture.h"

namespace
{
// Adds nothing to the panel fixture; each test edits the panel's skin palette directly.
class SectionColours : public soundpanel::PanelTest
{
};

TEST_F (SectionColours, NamesMapToTheirGroupsColourInTheSkin)
{
    // Each group key gets a colour ending in its own digit 1..5, so a comparison shows which key a
    // name resolved to.
    auto& palette = panel->skinLayout.palette;
    palette["velocity"] = juce::Colour (0xff000001);
    palette["synthesis"] = juce::Colour (0xff000002);
    palette["dispersion"] = juce::Colour (0xff000003);
    palette["resonators"] = juce::Colour (0xff000004);
    palette["finish"] = juce::Colour (0xff000005);

    // Case does not matter, numbered resonator names go to "resonators", and names with no group
    // ("osc", "resonators2", the empty name) take the synthesis colour.
    const std::pair<const char*, juce::uint32> names[] = {
        { "Velocity", 0xff000001 }, { "dispersion", 0xff000003 }, { "Resonators", 0xff000004 },
        { "resonator 2", 0xff000004 }, { "Resonator 3", 0xff000004 }, { "resonators2", 0xff000002 },
        { "Dist", 0xff000005 }, { "EQ", 0xff000005 }, { "output", 0xff000005 }, { "SCOPE", 0xff000005 },
        { "finish", 0xff000005 }, { "osc", 0xff000002 }, { "filter", 0xff000002 }, { "waveform", 0xff000002 },
        { "", 0xff000002 },
    };

    for (const auto& [name, argb] : names)
        EXPECT_EQ (panel->getSectionColour (name), juce::Colour (argb)) << name;
}

TEST_F (SectionColours, AGroupMissingFromTheSkinTakesItsFallback)
{
    auto& palette = panel->skinLayout.palette;
    // With the palette emptied, every group falls back to a fixed colour of its own.
    palette.clear();

    const std::pair<const char*, juce::uint32> fallbacks[] = {
        { "velocity", 0xff5ec9ff }, { "osc", 0xff3bd9ff }, { "dispersion", 0xff49d6c5 }, { "resonator 1", 0xff91dc72 }, { "eq", 0xffaaa0f6 },
    };

    for (const auto& [name, argb] : fallbacks)
        EXPECT_EQ (panel->getSectionColour (name), juce::Colour (argb)) << name;
}

TEST_F (SectionColours, ALayoutPassColoursControlsAndDisplaysBySection)
{
    auto& palette = panel->skinLayout.palette;
    const juce::Colour synthesis (0xff102030), finish (0xff405060), dispersion (0xff708090), velocity (0xffa0b0c0);
    palette["synthesis"] = synthesis;
    palette["finish"] = finish;
    palette["dispersion"] = dispersion;
    palette["velocity"] = velocity;
    // The layout pass hands the palette colours to the controls and displays; the checks below
    // read them only after this pass.
    panel->resized();

    auto& gain = *panel->findSlider ("eqGain");
    EXPECT_EQ (gain.findColour (juce::Slider::rotarySliderFillColourId), finish);
    EXPECT_EQ (gain.findColour (juce::Slider::thumbColourId), finish);
    // The outline is the fixed outline colour blended 18% toward the section colour; the combo box
    // below blends 20%.
    EXPECT_EQ (gain.findColour (juce::Slider::rotarySliderOutlineColourId), paletteColours::outline.interpolatedWith (finish, 0.18f));
    EXPECT_EQ (panel->findSlider ("velNoise")->findColour (juce::Slider::thumbColourId), velocity);
    EXPECT_EQ (panel->findSlider ("oscDecay")->findColour (juce::Slider::rotarySliderFillColourId), synthesis);

    EXPECT_EQ (panel->waveformBox->findColour (juce::ComboBox::arrowColourId), synthesis);
    EXPECT_EQ (panel->waveformBox->findColour (juce::ComboBox::outlineColourId), paletteColours::outline.interpolatedWith (synthesis, 0.2f));
    EXPECT_EQ (panel->dispersionPowerSwitch.findColour (juce::TextButton::buttonOnColourId), dispersion);

    // The three envelope displays take the synthesis colour; the EQ display and the oscilloscope
    // take the finish colour.
    for (auto* display : { panel->oscEnvelopeDisplay.get(), panel->noiseEnvelopeDisplay.get(), panel->pitchEnvelopeDisplay.get() })
        EXPECT_EQ (display->colour, synthesis);

    EXPECT_EQ (panel->filterDisplay->colour, synthesis);
    EXPECT_EQ (panel->waveformDisplay->colour, synthesis);
    EXPECT_EQ (panel->eqDisplay->colour, finish);
    EXPECT_EQ (panel->oscilloscope->colour, finish);
}
} // namespace

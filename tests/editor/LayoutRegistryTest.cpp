// The layout registry: which section each control belongs to, the skin keys
// of the controls, and offsets stored under older keys.

#include "tests/editor/WindowedPanelFixture.h"

namespace
{
// The fixture installs a skin built from a fragment of the sections object and lays the panel out
// straight away.
class LayoutRegistry : public soundpanel::WindowedPanelTest
{
protected:
    // The fragment is placed inside a version 4 skin's sections object. An empty fragment gives a
    // skin with no entries, so controls sit at their natural places.
    void layOut (const juce::String& sections)
    {
        panel->skinLayout = SkinLayout::fromText (R"({"version":4,"sections":{)" + sections + "}}");
        panel->resized();
    }

    // The skin file as it is on disk, read as a skin.
    static SkinLayout skinOnDisk() { return SkinLayout::fromText (SkinLayout::getSkinFile().loadFileAsString()); }
};

TEST_F (LayoutRegistry, EachControlBelongsToItsSectionInTheControlTable)
{
    // Laying out the built-in skin fills the control table that maps each piece index to its
    // section.
    panel->skinLayout = SkinLayout::fromText (SkinLayout::embeddedDefaultText());
    panel->resized();

    const std::pair<juce::Component*, const char*> sections[] = {
        { panel->findSlider ("filterType"), "filter" },
        { panel->waveformBox.get(), "waveform" },
        { panel->loadButton.get(), "waveform" },
        { panel->bankLevelSliders[1], "resonator 2" },
        { panel->resonatorGrids[2].get(), "resonator 3" },
        { &panel->dispersionPowerSwitch, "dispersion" },
        { panel->chokeSelector.get(), "output" },
        { panel->findSlider ("sourceMix"), "osc" },
        { panel->findSlider ("velNoise"), "velocity" },
        { panel->findSlider ("metalCombMix"), "resonators" },
        { panel->findSlider ("distDrive"), "dist" },
    };

    // Each control's section is looked up by its piece index, and a failure names the control by
    // its key.
    for (const auto& [control, section] : sections)
        EXPECT_EQ (soundcontrols::sectionKey (panel->layout.controlSections[panel->pieceIndexOf (control)]), section)
            << panel->getControlKey (control);

    // Hidden controls with empty bounds, labels, displays and the title strip's buttons are not registered.
    for (const juce::Component* unregistered : { (juce::Component*) panel->combFrequencySliders[0], (juce::Component*) panel->oscilloscope.get(),
                                                 (juce::Component*) panel->filterDisplay.get(), (juce::Component*) &panel->copyButton,
                                                 (juce::Component*) panel->getCaption (panel->findSlider ("oscDecay")) })
        EXPECT_EQ (panel->layout.controlAnchors.count (panel->pieceIndexOf (unregistered)), 0u);
}

// Named controls get position and size keys that share one name after the control/ and
// control-size/ prefixes. Controls without a name fall back to unknown- plus their child index.
TEST_F (LayoutRegistry, ControlKeys)
{
    layOut ({});

    const std::tuple<juce::Component*, const char*, const char*> keys[] = {
        { panel->findSlider ("oscPitch"), "control/osc-pitch", "control-size/osc-pitch" },
        { panel->waveformBox.get(), "control/osc-waveform", "control-size/osc-waveform" },
        { panel->outputSelector.get(), "control/output-routing", "control-size/output-routing" },
        { &panel->resonatorPowerSwitch, "control/resonators-power", "control-size/resonators-power" },
        { panel->findSlider ("velPitch"), "control/velocity-pitch-envelope", "control-size/velocity-pitch-envelope" },
        { panel->bankHighpassSliders[1], "control/resonator-2-highpass", "control-size/resonator-2-highpass" },
        { panel->bankShiftSliders[0], "control/resonator-1-shift", "control-size/resonator-1-shift" },
        { panel->bankLevelSliders[0], "control/resonator-1-level", "control-size/resonator-1-level" },
        { panel->bankPanSliders[2], "control/resonator-3-pan", "control-size/resonator-3-pan" },
        { panel->resonatorGrids[2].get(), "control/resonator-3-grid", "control-size/resonator-3-grid" },
    };

    for (const auto& [control, key, sizeKey] : keys)
    {
        EXPECT_EQ (panel->getControlKey (control), key);
        EXPECT_EQ (panel->getControlSizeKey (control), sizeKey);
    }

    auto* comb = panel->combLevelSliders[0];
    const auto index = juce::String (panel->getIndexOfChildComponent (comb));
    // Comb level slider 0 has no name, so its keys use its child index. A null control gives the
    // index -1, as the next check shows.
    EXPECT_EQ (panel->getControlKey (comb), "control/unknown-" + index);
    EXPECT_EQ (panel->getControlSizeKey (comb), "control-size/unknown-" + index);
    EXPECT_EQ (panel->getControlKey (nullptr), "control/unknown--1");

    // Only bank sliders have a bank index (from 0 to 2); any other control, and nullptr, gives -1.
    EXPECT_EQ (panel->getResonatorBankIndex (panel->bankPanSliders[2]), 2);
    EXPECT_EQ (panel->getResonatorBankIndex (panel->findSlider ("oscPitch")), -1);
    EXPECT_EQ (panel->getResonatorBankIndex (nullptr), -1);
}

TEST_F (LayoutRegistry, AnOffsetUnderAnOlderKeyMovesToTheNamedKeyAndIsWritten)
{
    const auto skinFile = SkinLayout::getSkinFile();
    // Every check below that nothing was written depends on the file not existing at the start.
    ASSERT_FALSE (skinFile.exists());
    auto& pitch = *panel->findSlider ("oscPitch");
    // The pitch knob is child 2, so control/2 is its older key.
    ASSERT_EQ (panel->getIndexOfChildComponent (&pitch), 2);

    layOut ({});
    const auto natural = pitch.getPosition();
    ASSERT_FALSE (skinFile.exists()) << "a skin without older keys writes nothing";

    // An offset under the named key moves the knob but writes nothing, because no older key has to
    // be carried over.
    layOut (R"("control/osc-pitch":{"x":16,"y":-8})");
    const auto moved = pitch.getPosition();
    ASSERT_NE (moved, natural);
    ASSERT_FALSE (skinFile.exists());

    // Snapped to the grid under the new key; the old entry stays. The layout
    // writes nothing (it runs at every start); the skin's next change does.
    layOut (R"("control/2":{"x":13,"y":-5})");
    EXPECT_EQ (pitch.getPosition(), moved);
    ASSERT_FALSE (skinFile.exists());
    // Changing the velocity stage's position is what makes the skin write itself. The whole skin,
    // including the carried-over key, then reaches disk.
    panel->skinLayout.setPosition ("velocity", { 16, 56 });
    const auto written = skinOnDisk();
    // The older offset (13, -5) is carried over snapped as (16, -8), and the old entry is still
    // kept in the file.
    EXPECT_EQ (written.positions.at ("control/osc-pitch"), juce::Point<int> (16, -8));
    EXPECT_EQ (written.positions.at ("control/2"), juce::Point<int> (13, -5));

    // The named key wins over the old one.
    layOut (R"("control/2":{"x":13,"y":-5},"control/osc-pitch":{"x":0,"y":0})");
    // When both keys are present, the named key's (0, 0) wins, so the knob returns to its natural
    // place.
    EXPECT_EQ (pitch.getPosition(), natural);
}

TEST_F (LayoutRegistry, AGridSizeUnderTheOlderKeyIsTakenOver)
{
    // In the older key, the bank number comes after grid. The layout reads it as bank 2's grid
    // size.
    layOut (R"("control-size/resonator-grid-2":{"width":300,"height":100})");

    EXPECT_EQ (panel->resonatorGrids[1]->getLocalBounds().getBottomRight(), juce::Point<int> (300, 100));
    EXPECT_EQ (panel->resonatorGrids[0]->getLocalBounds().getBottomRight(), juce::Point<int> (436, 92)) << "the natural grid: (1568 - 48) / 3 - 70";
    EXPECT_FALSE (SkinLayout::getSkinFile().exists()) << "written by the skin's next change";
    // The carried-over size reaches disk only with the skin's next change, triggered here.
    panel->skinLayout.setPosition ("velocity", { 16, 56 });
    const auto written = skinOnDisk();
    ASSERT_EQ (written.sizes.count ("control-size/resonator-2-grid"), 1u);
    EXPECT_EQ (written.sizes.at ("control-size/resonator-2-grid"), (SkinLayout::Size { 300, 100 }));
}

TEST_F (LayoutRegistry, AnOffsetStopsSixPixelsInsideTheSection)
{
    // An offset of 4000 right and 4000 up lies far outside osc, so both clamps apply.
    layOut (R"("control/osc-fm":{"x":4000,"y":-4000})");
    const auto osc = panel->layout.layoutRects[soundcontrols::Section::osc];
    const auto fm = panel->findSlider ("xModAmount")->getBounds();

    EXPECT_EQ (fm.getRight(), osc.getRight() - 6);
    EXPECT_EQ (fm.getY(), osc.getY() + 6);
    // Its caption moves with it.
    EXPECT_EQ (panel->getCaption (panel->findSlider ("xModAmount"))->getBounds().getPosition(), fm.getPosition().translated (0, -18));
}
} // namespace

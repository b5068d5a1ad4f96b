// What the sound panel shows and refreshes: which controls are visible, the
// displays following the bound sound's parameters, its sample and its hits,
// and a panel that leaves the skin file alone.

#include "editor/skin/PaletteColours.h"
#include "editor/soundcontrols/DispersionDisplay.h"
#include "tests/editor/PathPoints.h"
#include "tests/editor/SoundPanelFixture.h"

#include <juce_audio_formats/juce_audio_formats.h>

#include <set>

namespace
{
using soundcontrols::Shown;

// Each test gets its panel from PanelTest. These helpers compare visibility as sets of component
// pointers, so the order of children plays no part in the checks.
class Refresh : public soundpanel::PanelTest
{
protected:
    // The children that are not visible, captions included.
    std::set<juce::Component*> hiddenChildren() const
    {
        std::set<juce::Component*> hidden;

        // Only the panel's direct children are examined, so a hidden component nested inside
        // another child is never counted here.
        for (auto* child : panel->getChildren())
            if (! child->isVisible())
                hidden.insert (child);

        return hidden;
    }

    // The set the table says is never shown: the cymbal, comb and "Motion
    // Smooth" sliders with their captions, and the "Advanced" button.
    std::set<juce::Component*> neverShown() const
    {
        std::set<juce::Component*> never { &panel->advancedButton };
        const auto& rows = soundcontrols::sliderRows();

        // Row i of the table is matched with panel->sliders[i], which assumes the sliders are
        // built in table order.
        for (size_t i = 0; i < rows.size(); ++i)
            if (rows[i].shown == Shown::never)
            {
                never.insert (panel->sliders[i].get());
                never.insert (panel->getCaption (panel->sliders[i].get()));
            }

        return never;
    }
};

TEST_F (Refresh, OnlyTheNeverShownControlsAreHiddenWhateverTheWaveformAndSwitches)
{
    const auto never = neverShown();
    // 42 never-shown rows, each adding its slider and its caption, plus the button, make 2 × 42 +
    // 1 = 85. Because this is a set, a shared or null caption pointer would lower the count.
    EXPECT_EQ (never.size(), 2u * (5 + 36 + 1) + 1);

    // Each sound, waveform and switch case must leave the same hidden set. Six waveforms × two
    // switch cases × two sounds make 24 checks.
    for (const int sound : { 0, 4 })
    {
        panel->setSound (sound);

        for (int waveform = 0; waveform <= 5; ++waveform)
            for (const bool bypassed : { false, true })
            {
                set (sound, "oscWaveform", (float) waveform);
                // The two bypass switches are always set opposite, so each case has exactly one of
                // the two sections on.
                set (sound, "metalDispBypass", bypassed ? 1.0f : 0.0f);
                set (sound, "metalCombBypass", bypassed ? 0.0f : 1.0f);
                // One timer tick lets the panel update visibility before it is checked.
                ticks (1);
                EXPECT_EQ (hiddenChildren(), never) << "waveform " << waveform << ", bypassed " << bypassed;
            }
    }

    // The captions of shown controls are shown: "FM" once, with its caption.
    int fmCaptions = 0;

    for (const auto& label : panel->captionLabels)
        if (label->getText() == "FM")
        {
            ++fmCaptions;
            EXPECT_TRUE (label->isVisible());
        }

    EXPECT_EQ (fmCaptions, 1);
}

// The fixture starts with the detailed controls open. The first click closes them and relabels the
// button "Advanced", and the second reopens them with the label "Close".
TEST_F (Refresh, TheAdvancedToggleHidesAndShowsTheDetailedControls)
{
    ASSERT_TRUE (panel->showAdvanced);
    panel->advancedButton.onClick();
    EXPECT_FALSE (panel->showAdvanced);
    EXPECT_EQ (panel->advancedButton.getButtonText(), "Advanced");

    const auto& rows = soundcontrols::sliderRows();

    for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i].shown == Shown::advanced)
        {
            EXPECT_FALSE (panel->sliders[i]->isVisible()) << rows[i].parameter;
            EXPECT_FALSE (panel->getCaption (panel->sliders[i].get())->isVisible()) << rows[i].parameter;
        }

    for (auto& grid : panel->resonatorGrids)
        EXPECT_FALSE (grid->isVisible());

    EXPECT_FALSE (panel->dispersionPowerSwitch.isVisible());
    EXPECT_TRUE (panel->findSlider ("oscDecay")->isVisible());

    panel->advancedButton.onClick();
    EXPECT_TRUE (panel->showAdvanced);
    EXPECT_EQ (panel->advancedButton.getButtonText(), "Close");
    EXPECT_TRUE (panel->findSlider ("metalDispDelay")->isVisible());
    EXPECT_TRUE (panel->resonatorPowerSwitch.isVisible());
    // While the detailed controls are open, the test expects the toggle itself to be hidden.
    EXPECT_FALSE (panel->advancedButton.isVisible());
}

TEST_F (Refresh, BuildingLayingOutAndTickingWritesNoSkinFile)
{
    const auto skinFile = SkinLayout::getSkinFile();
    ASSERT_NE (skinFile, juce::File());
    // The fixture's panel is destroyed first, and the file must be absent then. That way the final
    // check only reflects what the new panel did.
    panel.reset();
    ASSERT_FALSE (skinFile.exists());

    panel = std::make_unique<SoundControlsComponent> (*processor);
    panel->setSize (soundpanel::panelWidth, soundpanel::panelHeight);
    panel->setSound (0);
    ticks (10);
    EXPECT_FALSE (skinFile.exists());
}

TEST_F (Refresh, TheDisplaysFollowTheBoundSoundsParameters)
{
    panel->setSound (1);
    set (1, "filterType", 0.0f);
    const auto lowPass = panel->filterDisplay->getResponsePath();
    set (1, "filterType", 3.0f);
    // No tick comes between the change and the check, so a parameter change must reach the display
    // at once.
    EXPECT_NE (panel->filterDisplay->getResponsePath(), lowPass) << "a knob's change refreshes the displays";

    set (1, "eqQ", 1.0f);
    set (1, "eqGain", 12.0f);
    const float h = (float) panel->eqDisplay->getHeight();
    // The expected top is h/2 − 12·h/96, so the display spans 96 dB with 0 dB at mid-height. For h
    // = 96 that puts the top at 48 − 12 = 36 px, within 0.3 px.
    EXPECT_NEAR (panel->eqDisplay->getResponsePath().getBounds().getY(), h / 2.0f - 12.0f * h / 96.0f, 0.3f) << "+12 dB at once";

    set (1, "noiseAttack", 0.0f);
    set (1, "noiseDecay", 1.0f);
    const auto longDecay = panel->noiseEnvelopeDisplay->getCurvePath();
    set (1, "noiseAttack", 1.0f);
    EXPECT_NE (panel->noiseEnvelopeDisplay->getCurvePath(), longDecay);

    const auto preview = panel->resonatorPreview.getSamples();
    set (1, "metalFeedbackDb", -20.0f);
    EXPECT_NE (panel->resonatorPreview.getSamples(), preview) << "the dispersion preview follows its settings";

    // Another sound's displays come with its binding.
    set (2, "filterType", 0.0f);
    // Both sounds get the same cutoff and resonance, so the filter type is the only difference
    // between their curves.
    set (2, "filterCutoff", 20000.0f);
    set (2, "filterRes", 0.707f);
    set (1, "filterCutoff", 20000.0f);
    set (1, "filterRes", 0.707f);
    set (1, "filterType", 0.0f);
    const auto soundOnesPath = panel->filterDisplay->getResponsePath();
    set (2, "filterType", 3.0f);
    // Sound 1 is still bound, so changing sound 2 must leave the path as it was. Binding sound 2
    // then brings its curve in.
    EXPECT_EQ (panel->filterDisplay->getResponsePath(), soundOnesPath) << "an unbound sound does not reach the display";
    panel->setSound (2);
    EXPECT_NE (panel->filterDisplay->getResponsePath(), soundOnesPath);
}

TEST_F (Refresh, TheWaveformDisplayTracesTheSoundsSampleOrItsWaveform)
{
    panel->setSound (3);
    const float height = (float) panel->waveformDisplay->getHeight();

    // Sample chosen, none loaded: a flat line at mid-height.
    set (3, "oscWaveform", 5.0f);
    ticks (1);
    // Waveform value 5 appears as combo item id 6, which is one above the parameter value.
    EXPECT_EQ (panel->waveformBox->getSelectedId(), 6);
    auto points = gui::subPathsOf (panel->waveformDisplay->getWaveformPath());
    ASSERT_EQ (points.size(), 1u);
    EXPECT_EQ (points[0].size(), 2u);
    // With no sample loaded, the trace is a single two-point segment at mid-height.
    EXPECT_EQ (points[0][0].y, height / 2.0f);

    // An imported sample: a file in a temporary folder, as the user loads one.
    const juce::TemporaryFile wav (".wav");
    {
        // 20000 samples make a square step: the first 10000 are at +0.9 and the rest at −0.9.
        juce::AudioBuffer<float> ramp (1, 20000);
        for (int i = 0; i < ramp.getNumSamples(); ++i)
            ramp.setSample (0, i, i < 10000 ? 0.9f : -0.9f);

        juce::WavAudioFormat format;
        // The writer owns the released stream. Leaving this block destroys the writer and
        // completes the file before loadSampleFile reads it.
        std::unique_ptr<juce::AudioFormatWriter> writer (format.createWriterFor (
            wav.getFile().createOutputStream().release(), 48000.0, 1, 16, {}, 0));
        ASSERT_NE (writer, nullptr);
        writer->writeFromAudioSampleBuffer (ramp, 0, ramp.getNumSamples());
    }

    processor->loadSampleFile (3, wav.getFile());
    ticks (1);
    points = gui::subPathsOf (panel->waveformDisplay->getWaveformPath());
    // The test expects width + 1 subpaths, for example 401 for a 400 px wide display.
    ASSERT_EQ (points.size(), (size_t) panel->waveformDisplay->getWidth() + 1) << "one min-max stroke per column";
    // The second subpath must reach higher than 15% of the height from the top, since h/2 − 0.35h
    // = 0.15h.
    EXPECT_LT (points[1][1].y, height / 2.0f - 0.35f * height) << "the first half is high";
    EXPECT_GT (points.back()[0].y, height / 2.0f + 0.35f * height) << "the second half low";

    // The same sample traced again is the same trace, not a new one.
    const auto traced = panel->waveformDisplay->getWaveformPath();
    ticks (3);
    // Three more ticks with the same sample must give an identical path.
    EXPECT_EQ (panel->waveformDisplay->getWaveformPath(), traced);

    set (3, "oscWaveform", 0.0f);
    ticks (1);
    EXPECT_EQ (gui::subPathsOf (panel->waveformDisplay->getWaveformPath()).size(), 1u) << "back to the sine";
}

TEST_F (Refresh, AHitShowsInTheScopeThePlayheadsAndTheDispersionActivity)
{
    panel->setSound (0);
    set (0, "metalDispBypass", 0.0f);
    set (0, "oscDecay", 2.0f);
    ticks (1);
    // A trace less than half a pixel tall counts as silence.
    EXPECT_TRUE (panel->oscilloscope->getTracePath().getBounds().getHeight() < 0.5f) << "silence: a flat trace";
    EXPECT_EQ (panel->dispersionActivity, 0.0f);

    hit (0, 12);   // 0.128 s of a hit
    ticks (1);
    EXPECT_GT (panel->oscilloscope->getTracePath().getBounds().getHeight(), 1.0f);
    EXPECT_GT (panel->oscEnvelopeDisplay->getPlayhead(), 0.001f);
    EXPECT_TRUE (panel->oscEnvelopeDisplay->getPlayheadPoint().has_value());
    // Activity is twice the play time, so 0.5 s of play gives 1.0. At the 0.128 s of this hit that
    // is about 0.256, which also passes the check below.
    EXPECT_NEAR (panel->dispersionActivity, 2.0f * processor->sounds[0].playTime.load(), 1.0e-4f);
    EXPECT_GT (panel->dispersionActivity, 0.2f);

    hit (0, 60);
    ticks (1);
    // The exact 1.0 expected after the longer hit means activity stops at 1.
    EXPECT_EQ (panel->dispersionActivity, 1.0f) << "half a second of play reaches the end";

    set (0, "metalDispBypass", 1.0f);
    ticks (1);
    EXPECT_EQ (panel->dispersionActivity, 0.0f) << "a bypassed dispersion has no activity";
}

TEST_F (Refresh, TheGridsDimWithTheResonatorBypass)
{
    // Only sound 0's comb bypass is changed here; the fixture decides which sound the panel is
    // bound to.
    set (0, "metalCombBypass", 1.0f);
    ticks (1);

    for (auto& grid : panel->resonatorGrids)
        EXPECT_TRUE (grid->isDimmed());

    set (0, "metalCombBypass", 0.0f);
    ticks (1);

    for (auto& grid : panel->resonatorGrids)
        EXPECT_FALSE (grid->isDimmed());
}

TEST_F (Refresh, BeforeTheFirstBindingNothingIsBoundAndTheTimerOnlyKeepsVisibility)
{
    // This panel replaces the fixture's and never gets setSound, so it starts unbound with current
    // sound −1 and no attachments.
    panel = std::make_unique<SoundControlsComponent> (*processor);
    panel->setSize (soundpanel::panelWidth, soundpanel::panelHeight);
    EXPECT_EQ (panel->currentSound, -1);
    EXPECT_TRUE (panel->sliderAttachments.empty());
    // Two ticks on an unbound panel must leave the preview and the scope empty, while visibility
    // still matches the table.
    ticks (2);
    EXPECT_TRUE (panel->resonatorPreview.getSamples().empty());
    EXPECT_TRUE (panel->oscilloscope->getTracePath().isEmpty());
    EXPECT_EQ (hiddenChildren(), neverShown());
}

TEST_F (Refresh, TheBackgroundIsTheVerticalGradientWhereverItIsRepainted)
{
    // The gradient as the framework draws it, to compare the panel's with.
    juce::Image reference (juce::Image::ARGB, soundpanel::panelWidth, soundpanel::panelHeight, true);
    {
        juce::Graphics g (reference);
        // The reference gradient runs from backgroundRaised at y 0 to windowBackground at the
        // panel's full height.
        g.setGradientFill (juce::ColourGradient::vertical (paletteColours::backgroundRaised, 0.0f, paletteColours::windowBackground,
                                                           (float) soundpanel::panelHeight));
        g.fillAll();
    }

    const auto whole = gui::snapshot (*panel);
    // This snapshot covers x 1590–1597 and y 700–869. Its pixel (2, y − 700) is therefore panel
    // pixel (1592, y), which is why it is checked only for y in [700, 870).
    const auto part = panel->createComponentSnapshot ({ 1590, 700, 8, 170 });

    for (const int y : { 40, 300, 610, 700, 745, 869, 879 })
    {
        // Each sampled pixel may differ from the framework's gradient by at most 1.
        EXPECT_TRUE (gui::pixelIs (whole, { 1592, y }, reference.getPixelAt (1592, y), 1)) << y;

        if (y >= 700 && y < 870)
        {
            EXPECT_TRUE (gui::pixelIs (part, { 2, y - 700 }, reference.getPixelAt (1592, y), 1)) << "repainted in part at " << y;
        }
    }
}

TEST_F (Refresh, PasteIsEnabledWhenTheProcessorsClipboardHoldsASound)
{
    EXPECT_FALSE (panel->pasteButton.isEnabled());
    processor->presetManager.copySound (0);

    // A panel built after the copy enables Paste straight away. The existing panel picks it up
    // when setSound binds a new sound.
    SoundControlsComponent another (*processor);
    EXPECT_TRUE (another.pasteButton.isEnabled()) << "the clipboard lives in the processor";
    panel->setSound (4);
    EXPECT_TRUE (panel->pasteButton.isEnabled());
}
} // namespace

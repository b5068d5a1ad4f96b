// The sound panel bound to a sound: every kind of control follows its
// parameter and moves it, for several sounds; a new binding releases the old
// one; what the text boxes show; the selectors, synchronised only on a new
// binding.

#include "tests/editor/SoundPanelFixture.h"

namespace
{
using soundpanel::centreOf;

class Binding : public soundpanel::PanelTest
{
protected:
    // Where a child of a child of the panel sits, in the panel.
    juce::Point<float> centreInPanel (juce::Component& component) const
    {
        // Converts the centre from the component's own coordinates, through its parents, into the
        // panel's. centreOf uses bounds in the immediate parent, so it fits only direct children
        // of the panel.
        return panel->getLocalPoint (&component, component.getLocalBounds().getCentre()).toFloat();
    }

    juce::Slider& slider (const char* name) const
    {
        // Looks the slider up by its parameter name.
        auto* s = panel->findSlider (name);
        jassert (s != nullptr);
        return *s;
    }

    // Opens the output menu with a click; the menu's own window, which takes
    // its keys, as the window system would hand them to it.
    juce::ComponentPeer& openOutputMenu()
    {
        window->click (centreOf (*panel->outputSelector));
        // The menu is only found after messages are pumped, so the wait is for some component to
        // become modal.
        gui::pumpUntil ([] { return juce::Component::getCurrentlyModalComponent() != nullptr; });
        auto* menu = juce::Component::getCurrentlyModalComponent();
        jassert (menu != nullptr && menu->getPeer() != nullptr);
        return *menu->getPeer();
    }

    // Opens the output menu and chooses bus with the keys.
    void chooseOutput (int bus)
    {
        auto& menu = openOutputMenu();

        // Each down key moves the highlight by one item; bus presses are expected to land on bus
        // number bus (7 gives outputBus 7).
        for (int i = 0; i < bus; ++i)
            menu.handleKeyPress (juce::KeyPress (juce::KeyPress::downKey));

        menu.handleKeyPress (juce::KeyPress (juce::KeyPress::returnKey));
        // Return picks the item. Waiting for the modal state to end, and then pumping, lets the
        // choice reach the parameter before it is read.
        ASSERT_TRUE (gui::pumpUntil ([] { return juce::Component::getCurrentlyModalComponent() == nullptr; }));
        gui::pumpMessages (20);
    }
};

TEST_F (Binding, EveryKindOfControlFollowsAndMovesTheSelectedSoundsParameters)
{
    show();

    // Sounds at the start, middle and end of the kit; 12 lies outside it, as a later test shows.
    for (const int sound : { 0, 2, 11 })
    {
        SCOPED_TRACE (sound);
        // Binding another sound first, and setting outputBus and chokeGroup while it is bound,
        // means the selectors can only show 4 and group 1 through the new binding's
        // synchronisation.
        panel->setSound ((sound + 1) % numSounds);
        set (sound, "outputBus", 4.0f);
        set (sound, "chokeGroup", 1.0f);
        panel->setSound (sound);
        EXPECT_EQ (panel->currentSound, sound);

        // Parameter to control.
        set (sound, "oscDecay", 2.5f);
        EXPECT_NEAR (slider ("oscDecay").getValue(), 2.5, 1.0e-6);
        set (sound, "velCut", -0.4f);
        EXPECT_NEAR (slider ("velCut").getValue(), -0.4, 1.0e-6);
        set (sound, "oscWaveform", 3.0f);
        // Waveform index 3 shows as item id 4, one above the index.
        EXPECT_EQ (panel->waveformBox->getSelectedId(), 4);
        set (sound, "metalDispBypass", 0.0f);
        EXPECT_FALSE (panel->dispersionPowerSwitch.getToggleState());
        set (sound, "metalDispBypass", 1.0f);
        EXPECT_TRUE (panel->dispersionPowerSwitch.getToggleState()) << "on means bypassed";
        set (sound, "metalBankLevel2", 0.5f);
        // A level of 0.5 shows in decibels: 20·log10(0.5) ≈ -6.02, within 0.05 of -6.
        EXPECT_NEAR (panel->bankLevelSliders[1]->getValue(), -6.0, 0.05);
        EXPECT_EQ (panel->outputSelector->currentBus, 4);
        EXPECT_TRUE (panel->chokeSelector->buttons[1]->getToggleState());

        // Control to parameter, through the window where a person would use it.
        auto& decay = slider ("oscDecay");
        const auto before = value (sound, "oscDecay");
        // An upward drag of 60 pixels through the window, which must raise the decay.
        window->mouseDown (centreOf (decay));
        window->mouseDrag (centreOf (decay) + juce::Point<float> (0.0f, -60.0f));
        window->mouseUp (centreOf (decay) + juce::Point<float> (0.0f, -60.0f));
        EXPECT_GT (value (sound, "oscDecay"), before);
        // The parameter must hold exactly the slider's value.
        EXPECT_EQ (value (sound, "oscDecay"), (float) decay.getValue());

        slider ("velCut").setValue (0.3, juce::sendNotificationSync);
        EXPECT_NEAR (value (sound, "velCut"), 0.3f, 1.0e-6f);
        panel->waveformBox->setSelectedId (2, juce::sendNotificationSync);
        EXPECT_EQ (value (sound, "oscWaveform"), 1.0f);
        window->click (centreOf (panel->dispersionPowerSwitch));
        // The click turns the switch off from the bypassed state set above, so the bypass becomes
        // 0.
        EXPECT_EQ (value (sound, "metalDispBypass"), 0.0f);
        panel->bankLevelSliders[1]->setValue (-20.0, juce::sendNotificationSync);
        // -20 dB maps back to 10^(-20/20) = 0.1.
        EXPECT_NEAR (value (sound, "metalBankLevel2"), 0.1f, 0.001f);
        chooseOutput (7);
        EXPECT_EQ (value (sound, "outputBus"), 7.0f);
        EXPECT_EQ (panel->outputSelector->currentBus, 7);
        // The choke buttons are grandchildren of the panel, so their centre goes through
        // centreInPanel.
        window->click (centreInPanel (*panel->chokeSelector->buttons[2]));
        EXPECT_EQ (value (sound, "chokeGroup"), 2.0f);
    }
}

TEST_F (Binding, ANewBindingReleasesTheOldSound)
{
    show();
    panel->setSound (2);
    set (2, "oscDecay", 3.0f);
    panel->setSound (5);
    // What the control shows must be sound 5's value.
    const double shown = slider ("oscDecay").getValue();
    EXPECT_NEAR (shown, value (5, "oscDecay"), 1.0e-6);

    set (2, "oscDecay", 7.0f);
    set (2, "metalDispBypass", 0.0f);
    set (2, "metalBankLevel1", 0.2f);
    // After the rebinding, changes to sound 2 leave the slider, the switch and the bank level on
    // sound 5's values.
    EXPECT_EQ (slider ("oscDecay").getValue(), shown) << "the old sound no longer moves the control";
    EXPECT_EQ (panel->dispersionPowerSwitch.getToggleState(), value (5, "metalDispBypass") >= 0.5f);
    EXPECT_NEAR (panel->bankLevelSliders[0]->getValue(), 20.0 * std::log10 (value (5, "metalBankLevel1")), 0.05);

    slider ("oscDecay").setValue (1.25, juce::sendNotificationSync);
    // Sound 2 keeps the 7.0 set above.
    EXPECT_NEAR (value (2, "oscDecay"), 7.0f, 0.001f) << "nor does the control move it";
    EXPECT_NEAR (value (5, "oscDecay"), 1.25f, 1.0e-6f);

    // A choice in a selector goes to the sound bound now.
    window->click (centreInPanel (*panel->chokeSelector->buttons[2]));
    EXPECT_EQ (value (5, "chokeGroup"), 2.0f);
    EXPECT_NE (value (2, "chokeGroup"), 2.0f);
}

TEST_F (Binding, IndicesOutsideTheKitAndTheBoundIndexChangeNothing)
{
    panel->setSound (2);
    // The address of the first attachment stands for the binding, since a rebinding would replace
    // it.
    const auto attachments = panel->sliderAttachments.front().get();

    // 12 is one past the last sound and -1 is below the first; 2 is the sound already bound. None
    // of them may rebind.
    for (const int ignored : { 12, -1, 2 })
    {
        panel->setSound (ignored);
        EXPECT_EQ (panel->currentSound, 2);
        EXPECT_EQ (panel->sliderAttachments.front().get(), attachments) << ignored << ": nothing was rebound";
    }

    set (2, "oscDecay", 4.0f);
    // The binding still works after the ignored calls.
    EXPECT_NEAR (slider ("oscDecay").getValue(), 4.0, 1.0e-6);
}

TEST_F (Binding, EveryControlOfTheTableIsBoundAndTheHiddenOnesTrackTheirParameters)
{
    panel->setSound (3);
    const auto& rows = soundcontrols::sliderRows();
    ASSERT_EQ (panel->sliders.size(), rows.size());

    // Every slider follows its parameter, shown or not.
    for (size_t i = 0; i < rows.size(); ++i)
    {
        auto& p = parameter (3, rows[i].parameter);
        p.setValueNotifyingHost (0.75f);
        // Bank level sliders show decibels of the plain value, and the others show the plain
        // value. The tolerance is loose enough for the decibel display.
        const double expected = rows[i].style == soundcontrols::SliderStyle::bankLevel
                                    ? 20.0 * std::log10 (p.convertFrom0to1 (0.75f))
                                    : (double) p.convertFrom0to1 (0.75f);
        EXPECT_NEAR (panel->sliders[i]->getValue(), expected, 0.06) << rows[i].parameter;
    }

    // The bank levels are bound through bankLevelAttachments instead, which is why there are three
    // fewer.
    EXPECT_EQ (panel->sliderAttachments.size(), rows.size() - 3) << "all but the three bank levels";

    for (const auto& attachment : panel->bankLevelAttachments)
        EXPECT_NE (attachment, nullptr);
}

TEST_F (Binding, TextBoxesShowTheDecimalsOfTheirKind)
{
    panel->setSound (1);

    struct Shown { const char* name; float value; const char* text; };
    const Shown shown[] = {
        { "oscPitch", 60.0f, "60" },                   // 0 decimals, not "60.0000000"
        { "oscDecay", 0.5f, "0.50" },                  // knobs: 2
        { "metalDispDelay", 0.004f, "0.0040" },        // 4
        { "metalAllpassDelay", 0.7f, "0.700" },        // 3
        { "metalVibratoSpeed", 2.0f, "2.00" },
        { "metalCombFrequency1", 430.0f, "430" },
        { "metalCombMix", 1.0f, "1.00" },
        { "velVol", 1.0f, "1.00" },                    // velocity sliders keep the knobs' 2
        { "metalBankPan1", -0.5f, "-0.50" },
        { "metalBankShift1", -35.2f, "-35 Hz" },       // texts of their own
        { "metalBankHighpassCutoff2", 120.0f, "120 Hz" },
        { "metalBankLevel1", 1.0f, "0.0 dB" },
        { "metalBankLevel2", 0.5f, "-6.0 dB" },
        { "metalBankLevel3", 0.0f, "Off" },
    };

    for (const auto& [name, plainValue, text] : shown)
    {
        // Each value is set on the parameter, then formatted by the slider's own text function.
        set (1, name, plainValue);
        auto& s = slider (name);
        EXPECT_EQ (s.getTextFromValue (s.getValue()), juce::String (text)) << name;
    }
}

TEST_F (Binding, SelectorsFollowTheirParametersOnEveryTickAndOnSelectingTheBoundSound)
{
    show();
    // The start-up kit puts sound 7 in choke group A.
    panel->setSound (6);
    ASSERT_TRUE (panel->chokeSelector->buttons[1]->getToggleState());

    // A kit in which sound 7 is in group B on output 3, with a longer decay.
    set (6, "chokeGroup", 2.0f);
    set (6, "outputBus", 3.0f);
    set (6, "oscDecay", 6.0f);
    // The kit is saved holding group B, output 3 and decay 6. The values are then moved away, so
    // the load shows a change.
    processor->presetManager.saveKit ("Binding test");
    set (6, "chokeGroup", 1.0f);
    set (6, "outputBus", 1.0f);
    set (6, "oscDecay", 0.5f);
    // One tick brings the selectors to the moved values before the load.
    ticks (1);
    ASSERT_TRUE (panel->chokeSelector->buttons[1]->getToggleState());
    ASSERT_EQ (panel->outputSelector->currentBus, 1);

    // Loads the saved kit into sound index 6.
    processor->presetManager.loadPreset ("Kits/Binding test", 6);
    ASSERT_EQ (value (6, "chokeGroup"), 2.0f);
    // The sliders follow their attachments at once, while the selectors wait for the timer.
    EXPECT_NEAR (slider ("oscDecay").getValue(), 6.0, 1.0e-6) << "the sliders show the kit at once";
    ticks (1);
    EXPECT_TRUE (panel->chokeSelector->buttons[2]->getToggleState()) << "the selectors show it on the next tick";
    EXPECT_FALSE (panel->chokeSelector->buttons[1]->getToggleState());
    EXPECT_EQ (panel->outputSelector->currentBus, 3);

    // Selecting the bound sound again shows its values at once.
    set (6, "chokeGroup", 0.0f);
    set (6, "outputBus", 12.0f);
    // Calling setSound with the bound index synchronises the selectors at once, without any tick;
    // a previous test shows it does not rebind the attachments.
    panel->setSound (6);
    EXPECT_TRUE (panel->chokeSelector->buttons[0]->getToggleState());
    EXPECT_EQ (panel->outputSelector->currentBus, 12);
}

TEST_F (Binding, TheOutputMenuListsTheBusesAndADismissedMenuChangesNothing)
{
    show();
    set (0, "outputBus", 5.0f);
    panel->setSound (1);
    // outputBus is set while sound 0 is bound, and then the panel is rebound through sound 1, so
    // the selector reads 5 from the new binding and not from a tick.
    panel->setSound (0);
    ASSERT_EQ (panel->outputSelector->currentBus, 5);

    // Escape dismisses the menu without a choice.
    openOutputMenu().handleKeyPress (juce::KeyPress (juce::KeyPress::escapeKey));
    ASSERT_TRUE (gui::pumpUntil ([] { return juce::Component::getCurrentlyModalComponent() == nullptr; }));
    gui::pumpMessages (20);

    EXPECT_EQ (panel->outputSelector->currentBus, 5);
    EXPECT_EQ (value (0, "outputBus"), 5.0f);

    // Choosing bus 12 after the dismissal shows the menu still works.
    chooseOutput (12);
    EXPECT_EQ (value (0, "outputBus"), 12.0f);
}
} // namespace

// The main panel: header, page and pad-strip geometry, keys through the
// window's peer, focus, and its painting.

#include "editor/ThwomperV2AudioProcessorEditor.h"
#include "tests/editor/GuiHarness.h"
#include "tests/editor/StateChangeCounter.h"

namespace
{
using Rect = juce::Rectangle<int>;

// Each test gets a fresh processor; gui is declared first, so the GUI initialiser is constructed
// before the processor and destroyed after it.
class MainPanelTest : public testing::Test
{
protected:
    gui::Initialiser gui;
    ThwomperV2AudioProcessor processor;
};

TEST_F (MainPanelTest, HeaderRowIsCentredAndWidensForTheUpdateButton)
{
    MainPanel panel (processor);
    // The origin is the x of the row's first button. The row is 830 wide without the update button
    // (736 + 94) and 974 with it (864 + 110), and it is centred. At 1624 wide it starts at (1624 -
    // 830) / 2 = 397, or (1624 - 974) / 2 = 325 with the button. Negative origins show that a row
    // wider than the panel is not clamped.
    const struct { int width; bool update; int origin; } cases[] = {
        { 830, false, 0 }, { 600, false, -115 }, { 974, false, 72 }, { 1624, false, 397 },
        { 830, true, -72 }, { 600, true, -187 }, { 974, true, 0 }, { 1624, true, 325 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String (c.width) + (c.update ? " with the update button" : ""));
        panel.updateButton.setVisible (c.update);
        panel.setSize (c.width, 1040);
        const auto d = c.origin;

        EXPECT_EQ (panel.prevButton.getBounds(), Rect (d, 4, 30, 28));
        EXPECT_EQ (panel.presetButton.getBounds(), Rect (d + 34, 4, 200, 28));
        EXPECT_EQ (panel.nextButton.getBounds(), Rect (d + 238, 4, 30, 28));
        EXPECT_EQ (panel.folderButton.getBounds(), Rect (d + 272, 4, 30, 28));
        EXPECT_EQ (panel.supportButton.getBounds(), Rect (d + 312, 4, 80, 28));
        EXPECT_EQ (panel.saveButton.getBounds(), Rect (d + 480, 4, 80, 28));
        EXPECT_EQ (panel.saveAsButton.getBounds(), Rect (d + 564, 4, 100, 28));
        EXPECT_EQ (panel.kitButton.getBounds(), Rect (d + 668, 4, 64, 28));
        // The sequencer button widens from 94 to 124 only while the update button shows.
        EXPECT_EQ (panel.sequencerButton.getBounds(), Rect (d + 736, 4, c.update ? 124 : 94, 28));
        // The Layout button keeps the same bounds at every width; the checks after the loop show
        // it is never placed on the panel.
        EXPECT_EQ (panel.layoutButton.getBounds(), Rect (166, 8, 64, 20));

        if (c.update)
        {
            EXPECT_EQ (panel.updateButton.getBounds(), Rect (d + 864, 4, 110, 28));
        }
    }

    EXPECT_EQ (panel.layoutButton.getParentComponent(), nullptr) << "the Layout button is never shown";
    EXPECT_FALSE (panel.layoutButton.isVisible());
}

TEST_F (MainPanelTest, PageAreaAndPadStripShareTheRestOfTheHeight)
{
    MainPanel panel (processor);
    // Below a 48-pixel header and above a 12-pixel margin, the pad strip takes 100 and the page
    // the rest. At 1040, 1040 - 60 = 980 splits into 880 + 100. At 130 only 70 remains, all of it
    // for the pads and none for the page. At 30 nothing remains, the buttons shrink to 22, and the
    // area starts at 42.
    const struct { int width, height, buttonHeight; Rect page, pads; } cases[] = {
        { 1624, 1040, 28, { 12, 48, 1600, 880 }, { 12, 928, 1600, 100 } },
        { 1000, 400, 28, { 12, 48, 976, 240 }, { 12, 288, 976, 100 } },
        { 1000, 130, 28, { 12, 48, 976, 0 }, { 12, 48, 976, 70 } },
        { 1000, 30, 22, { 12, 42, 976, 0 }, { 12, 42, 976, 0 } },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String (c.width) + " x " + juce::String (c.height));
        panel.setSize (c.width, c.height);
        EXPECT_EQ (panel.soundPanel.getBounds(), c.page);
        // The sequencer view and the sound page share one page area; only their visibility tells
        // them apart.
        EXPECT_EQ (panel.sequencerView.getBounds(), c.page);
        EXPECT_EQ (panel.pads.getBounds(), c.pads);
        EXPECT_EQ (panel.saveButton.getHeight(), c.buttonHeight);
    }

    // Pads: an 8-pixel margin and 6-pixel gaps; (976 - 16 - 66) / 12 = 74 wide.
    panel.setSize (1000, 400);
    EXPECT_EQ (panel.pads.pads[0].x, 8);
    EXPECT_EQ (panel.pads.pads[1].x, 88);
    // Pads sit 80 apart, 74 wide plus the 6-pixel gap, so pad 11 starts at 888.
    EXPECT_EQ (panel.pads.pads[11].x, 8 + 11 * 80);
    EXPECT_EQ (panel.pads.pads[11].width, 74);
    // The pad height is the strip's 100 less its two 8-pixel margins.
    EXPECT_EQ (panel.pads.pads[11].height, 84);
}

TEST_F (MainPanelTest, HeaderAndTitlePaintOverTheGradient)
{
    MainPanel panel (processor);
    panel.setSize (1624, 1040);
    panel.setLookAndFeel (nullptr);
    const auto image = gui::snapshot (panel);
    gui::writePng (image, gui::snapshotFile ("main-panel"));

    // The bar's colour and its lighter last row are matched exactly; the gradient just under the
    // header and near the bottom is allowed a tolerance of 2.
    EXPECT_TRUE (gui::pixelIs (image, { 200, 10 }, juce::Colour (0xff1c1f26))) << "the bar";
    EXPECT_TRUE (gui::pixelIs (image, { 200, 35 }, juce::Colour (0xff282c35))) << "its last row";
    EXPECT_TRUE (gui::pixelIs (image, { 5, 1035 }, juce::Colour (0xff101116), 2)) << "the gradient's bottom";
    EXPECT_TRUE (gui::pixelIs (image, { 5, 40 }, juce::Colour (0xff15181d), 2)) << "the gradient's top";

    int titlePixels = 0;

    // Counts exact title-colour pixels between y 8 and 28, left of the Layout button's x of 166;
    // more than 50 shows the title is drawn without depending on glyph shapes.
    for (int y = 8; y < 28; ++y)
        for (int x = 16; x < 166; ++x)
            titlePixels += image.getPixelAt (x, y) == juce::Colour (0xff34d1ff) ? 1 : 0;

    EXPECT_GT (titlePixels, 50) << "the title in its colour";
}

TEST_F (MainPanelTest, ViewSwitchShowsOnePageAndKeepsExactlyOneToggleOn)
{
    MainPanel panel (processor);
    panel.setSize (1624, 1040);
    gui::DesktopWindow window (panel);
    // Button bounds are in the panel's coordinates, which are the window's here because the panel
    // is its content.
    const auto clickOn = [&] (juce::Button& button) { window.click (button.getBounds().getCentre().toFloat()); };

    EXPECT_TRUE (panel.kitButton.getToggleState());
    EXPECT_TRUE (panel.soundPanel.isVisible());
    EXPECT_FALSE (panel.sequencerView.isVisible());

    // Each toggle is clicked twice in a row, so a click on the toggle that is already on must
    // leave it on rather than turn both off.
    for (auto* button : { &panel.sequencerButton, &panel.sequencerButton, &panel.kitButton, &panel.kitButton, &panel.sequencerButton })
    {
        clickOn (*button);
        const bool sequencer = button == &panel.sequencerButton;
        EXPECT_EQ (panel.viewMode, sequencer ? MainPanel::ViewMode::sequencer : MainPanel::ViewMode::kit);
        EXPECT_EQ (panel.sequencerButton.getToggleState(), sequencer);
        EXPECT_EQ (panel.kitButton.getToggleState(), ! sequencer);
        EXPECT_EQ (panel.sequencerView.isVisible(), sequencer);
        EXPECT_EQ (panel.soundPanel.isVisible(), ! sequencer);
    }
}

TEST_F (MainPanelTest, StartsWithTheCurrentPresetTheVelocityStepColourAndTheShownSoundSelected)
{
    MainPanel panel (processor);
    // These are the values of a freshly built processor: its current preset, the step colour, and
    // sound 0 selected in both the panel and its sound page.
    EXPECT_EQ (panel.presetButton.getButtonText(), "Rezodo");
    EXPECT_EQ (panel.currentPresetKey, "Kits/Factory/Default/Rezodo");
    EXPECT_EQ (panel.sequencerView.stepColour, juce::Colour (0xffd68e3d));
    EXPECT_EQ (panel.getSelectedSound(), 0);
    EXPECT_EQ (panel.soundPanel.currentSound, 0);
    EXPECT_FALSE (panel.updateButton.isVisible());
    EXPECT_EQ (panel.updateButton.getButtonText(), "Update Available!");
    EXPECT_EQ (panel.folderButton.getTooltip(), "Open Presets Folder");
}

//==============================================================================
// Keys through the editor's window, with the pad strip holding the focus.
class KeyRouting : public MainPanelTest
{
protected:
    void SetUp() override
    {
        // The counter listens before the editor exists, so no announcement the editor makes is
        // missed.
        processor.addListener (&stateChanges);
        editor = std::make_unique<ThwomperV2AudioProcessorEditor> (processor);
        window = std::make_unique<gui::DesktopWindow> (*editor);
        // Every test here sends keys to the focused component, so it cannot run unless the pads
        // take the focus.
        ASSERT_TRUE (window->focusOn (panel().pads)) << "the pads take the focus";
    }

    void TearDown() override
    {
        // The window is destroyed before the editor it shows, and the listener is removed only
        // once both are gone.
        window.reset();
        editor.reset();
        processor.removeListener (&stateChanges);
    }

    MainPanel& panel() { return editor->mainPanel; }

    void reset()
    {
        // Puts keys, transport, pattern and row mutes and solos back to their start, and zeroes
        // the count so each case counts only its own announcements.
        processor.keyboardState.reset();
        processor.setPlaying (false);
        processor.selectPattern (0);

        for (int row = 0; row < numSequencerRows; ++row)
            processor.rowMuted[(size_t) row] = processor.rowSoloed[(size_t) row] = false;

        stateChanges.announcements = 0;
    }

    StateChangeCounter stateChanges;
    std::unique_ptr<ThwomperV2AudioProcessorEditor> editor;
    std::unique_ptr<gui::DesktopWindow> window;
};

juce::KeyPress typed (juce::juce_wchar character, juce::ModifierKeys mods = {})
{
    // Key code and text character are the same value, as for a typed lower-case letter or digit;
    // upper-case letters are built by hand in the table.
    return juce::KeyPress ((int) character, mods, character);
}

TEST_F (KeyRouting, KeysDoWhatTheViewAndArmedModeSay)
{
    // Each row gives the view and the keys typed first to arm a mode (each must be used). It then
    // gives the key, whether the window reports it used, and the expected results. These are the
    // pad note on (36 plus the pad, -1 for none), the zero-based pattern, the transport, the muted
    // and soloed row (-1 for none) and the armed mode: 0 for none, 1 for mute and 2 for solo, as
    // the M and S rows show.
    const struct
    {
        const char* what;
        bool sequencer;
        const char* armingKeys;
        juce::KeyPress key;
        bool used;
        int note;         // the note now on, -1 none
        int pattern;
        bool playing;
        int mutedRow, soloedRow;
        int armedAfter;
    } cases[] = {
        { "kit: Q plays pad 0", false, "", typed ('q'), true, 36, 0, false, -1, -1, 0 },
        { "kit: the upper-case key code plays it too", false, "", juce::KeyPress (81, {}, 'Q'), true, 36, 0, false, -1, -1, 0 },
        { "kit: 2 plays pad 1", false, "", typed ('2'), true, 37, 0, false, -1, -1, 0 },
        { "kit: U plays pad 11", false, "", typed ('u'), true, 47, 0, false, -1, -1, 0 },
        { "kit: Space is no key", false, "", typed (' '), false, -1, 0, false, -1, -1, 0 },
        { "kit: M is no key", false, "", typed ('m'), false, -1, 0, false, -1, -1, 0 },
        { "kit: 1 is no key", false, "", typed ('1'), false, -1, 0, false, -1, -1, 0 },
        { "sequencer: Q plays pad 0", true, "", typed ('q'), true, 36, 0, false, -1, -1, 0 },
        { "sequencer: 2 selects pattern 2", true, "", typed ('2'), true, -1, 1, false, -1, -1, 0 },
        { "sequencer: 3 selects pattern 3", true, "", typed ('3'), true, -1, 2, false, -1, -1, 0 },
        { "sequencer: Space starts", true, "", typed (' '), true, -1, 0, true, -1, -1, 0 },
        { "sequencer: Shift+Space is no key", true, "", typed (' ', juce::ModifierKeys::shiftModifier), false, -1, 0, false, -1, -1, 0 },
        { "sequencer: M arms mute", true, "", typed ('M'), true, -1, 0, false, -1, -1, 1 },
        { "sequencer: S arms solo", true, "", typed ('s'), true, -1, 0, false, -1, -1, 2 },
        { "mute armed: 2 mutes row 1", true, "m", typed ('2'), true, -1, 0, false, 1, -1, 0 },
        { "mute armed: 1 selects pattern 1 and disarms", true, "m", typed ('1'), true, -1, 0, false, -1, -1, 0 },
        { "mute armed: 4 is a pattern key", true, "m", typed ('4'), true, -1, 3, false, -1, -1, 0 },
        { "mute armed: X is no key and stays armed", true, "m", typed ('x'), false, -1, 0, false, -1, -1, 1 },
        { "mute armed: S re-arms as solo", true, "m", typed ('s'), true, -1, 0, false, -1, -1, 2 },
        { "solo armed: U solos row 11", true, "s", typed ('u'), true, -1, 0, false, -1, 11, 0 },
        { "solo armed: Q solos row 0", true, "s", juce::KeyPress (81, {}, 'Q'), true, -1, 0, false, -1, 0, 0 },
    };

    // Pattern keys count from one, so typing 3 selects pattern index 2.
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        reset();
        (c.sequencer ? panel().sequencerButton : panel().kitButton).triggerClick();
        // The view switch is waited for by pumping messages, because what the key does depends on
        // the view.
        ASSERT_TRUE (gui::pumpUntil ([&] { return (panel().viewMode == MainPanel::ViewMode::sequencer) == c.sequencer; }));

        for (const auto* k = c.armingKeys; *k != 0; ++k)
            ASSERT_TRUE (window->pressKey (typed ((juce::juce_wchar) *k)));

        // The window reports whether the key was used; an unused key must leave all the state
        // checked below unchanged.
        EXPECT_EQ (window->pressKey (c.key), c.used);

        // Only pad notes 36 to 47 on channel 1 are checked; at most one of them may be on.
        for (int note = 36; note < 48; ++note)
            EXPECT_EQ (processor.keyboardState.isNoteOn (1, note), note == c.note) << note;

        EXPECT_EQ (processor.currentPattern.load(), c.pattern);
        EXPECT_EQ (processor.playing.load(), c.playing);

        for (int row = 0; row < numSequencerRows; ++row)
        {
            EXPECT_EQ (processor.rowMuted[(size_t) row].load(), row == c.mutedRow) << row;
            EXPECT_EQ (processor.rowSoloed[(size_t) row].load(), row == c.soloedRow) << row;
        }

        EXPECT_EQ (panel().armedMode, c.armedAfter);
        EXPECT_EQ (panel().sequencerView.armedMode, c.armedAfter);
        // A case that mutes or solos must announce exactly once and any other case never, since
        // reset zeroed the count.
        EXPECT_EQ (stateChanges.announcements, c.mutedRow >= 0 || c.soloedRow >= 0 ? 1 : 0) << "a mute or solo tells the host";
    }
}

TEST_F (KeyRouting, InSongModeAPatternKeyRewritesAChainSlotAndTellsTheHost)
{
    panel().sequencerButton.triggerClick();
    ASSERT_TRUE (gui::pumpUntil ([this] { return panel().viewMode == MainPanel::ViewMode::sequencer; }));
    reset();
    processor.songMode = true;
    ASSERT_TRUE (window->pressKey (typed ('3')));
    // In song mode the key writes the zero-based pattern into chain slot 0 (3 becomes 2) instead
    // of only selecting it.
    EXPECT_EQ (processor.songChain[0].load(), 2);
    EXPECT_EQ (stateChanges.announcements, 1);
}

TEST_F (KeyRouting, APadKeySelectsItsSoundAndItsReleaseSendsTheNoteOff)
{
    juce::MidiBuffer seen;
    processor.keyboardState.noteOn (1, 60, 1.0f); // a note that no pad key releases
    ASSERT_TRUE (window->pressKey (typed ('w')));
    // Pad 2 plays note 38, 36 plus its index, and selecting the pad also shows its sound on the
    // page.
    EXPECT_TRUE (processor.keyboardState.isNoteOn (1, 38));
    EXPECT_TRUE (panel().pads.pads[2].held);
    EXPECT_EQ (panel().getSelectedSound(), 2);
    EXPECT_EQ (panel().soundPanel.currentSound, 2);

    // Auto-repeat triggers the pad again; the key's release (no key is down on
    // the test display) sends one note-off.
    ASSERT_TRUE (window->pressKey (typed ('w')));
    window->keyStateChanged (false);
    EXPECT_FALSE (processor.keyboardState.isNoteOn (1, 38));
    EXPECT_FALSE (panel().pads.pads[2].held);
    EXPECT_TRUE (processor.keyboardState.isNoteOn (1, 60));

    // Draining the pending messages shows that the repeat press and the release together produced
    // one note-off for 38, not one per press.
    processor.keyboardState.processNextMidiBuffer (seen, 0, 512, true);
    int noteOffs = 0;

    for (const auto metadata : seen)
        noteOffs += metadata.getMessage().isNoteOff() && metadata.getMessage().getNoteNumber() == 38 ? 1 : 0;

    EXPECT_EQ (noteOffs, 1);
}

TEST_F (KeyRouting, FocusReturnsToThePadsAndTheMouseWorksWithoutIt)
{
    // Giving the sound page the focus takes it from the pads, the state the click below must undo.
    panel().soundPanel.setWantsKeyboardFocus (true);
    panel().soundPanel.grabKeyboardFocus();
    ASSERT_FALSE (panel().pads.hasKeyboardFocus (false));

    // A press on the panel's own background (the header bar beside the title).
    const auto onBar = editor->getLocalPoint (&panel(), juce::Point<int> (250, 18)).toFloat();
    window->click (onBar);
    EXPECT_TRUE (panel().pads.hasKeyboardFocus (false));

    // Without any focus (as in a host that gives none) a click on a pad's
    // trigger zone still plays it.
    juce::Component::unfocusAllComponents();
    const auto& pad = panel().pads.pads[4];
    // Horizontally centred in pad 4 and 30 pixels below its top; pad 4 plays note 40.
    const auto inPad = editor->getLocalPoint (&panel().pads, juce::Point<int> (pad.x + pad.width / 2, pad.y + 30)).toFloat();
    // The pointer moves there before the press, as a real pointer would.
    window->mouseMove (inPad);
    window->mouseDown (inPad);
    EXPECT_TRUE (processor.keyboardState.isNoteOn (1, 40));
    window->mouseUp (inPad);
    EXPECT_FALSE (processor.keyboardState.isNoteOn (1, 40));
}
} // namespace

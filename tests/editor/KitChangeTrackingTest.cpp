// Every edit of what a kit file keeps, made through the editor's window,
// marks the kit: ">" then asks before it loads another kit, and Save writes
// the edit into the kit's file. A host's restore of a session with nothing
// unsaved, and the window's size, mark nothing.

#include "editor/ThwomperV2AudioProcessorEditor.h"
#include "tests/editor/GuiHarness.h"
#include "tests/editor/OpenDialogs.h"
#include "tests/editor/SampleFiles.h"

#include <functional>

namespace
{
// The names currentPresetName reports for the kits that SetUp saves as "Track A" and "Track B".
// With only these two kits, ">" from A is expected to land on B and "<" from B to go back to A.
const juce::String kitA ("Kits/Track A"), kitB ("Kits/Track B");
// The sequencer geometry at 1600 by 880. Click points in the sequencer view are worked out from
// it, so it has to agree with where the view draws its cells and labels, or the clicks miss.
const SequencerLayout sequencerLayout { 1600, 880 };

// Lets probes that read switches return text, so their results compare the same way as numeric
// probes.
juce::String flag (bool on)
{
    return on ? "on" : "off";
}

// Public: the table's edits reach into it.
class KitChangeTracking : public testing::Test
{
public:
    // Both kits are saved from the same fresh processor, so they start identical. Whatever A holds
    // after "<" can only have come from Save.
    void SetUp() override
    {
        // An empty presets root keeps kits left by earlier runs out of the order that ">" and "<"
        // walk through.
        PresetManager::getPresetsRoot().deleteRecursively();
        ASSERT_TRUE (processor.presetManager.saveKit ("Track A"));
        ASSERT_TRUE (processor.presetManager.saveKit ("Track B"));

        editor = std::make_unique<ThwomperV2AudioProcessorEditor> (processor);
        // The size is set before the window wraps the editor, so the window opens at this size.
        editor->setSize (1624, 1040);
        window = std::make_unique<gui::DesktopWindow> (*editor);
        // Key presses go to the focused component, so the M-then-2 edit needs the pads focused.
        ASSERT_TRUE (window->focusOn (panel().pads));
        // The import edit looks up samplefiles::Folder::mono16 by name inside the scratch folder.
        files = std::make_unique<samplefiles::Folder> (scratch.folder);
    }

    void TearDown() override
    {
        // The window is destroyed before the editor it wraps, so it never holds a destroyed
        // editor.
        window.reset();
        editor.reset();
    }

    MainPanel& panel() { return editor->mainPanel; }

    // Kit A freshly loaded, the current preset.
    void startFromKitA()
    {
        // The pump lets the preset button's refresh and any queued updates settle before the name
        // and the modified flag are checked.
        ASSERT_TRUE (processor.presetManager.loadPreset (kitA, -1));
        panel().refreshPresetButton();
        gui::pumpMessages (50);
        ASSERT_EQ (processor.presetManager.currentPresetName, kitA);
        ASSERT_FALSE (processor.presetManager.kitModified.load()) << "a load leaves the kit unmodified";
    }

    // A click at a point of a component inside the editor.
    void clickOn (juce::Component& component, juce::Point<int> point, juce::ModifierKeys buttons = juce::ModifierKeys::leftButtonModifier)
    {
        // The window clicks in the editor's coordinates, so the point is first converted from the
        // component's coordinates.
        window->click (editor->getLocalPoint (&component, point).toFloat(), buttons);
        gui::pumpMessages (20);
    }

    void clickOn (juce::Component& component)
    {
        clickOn (component, component.getLocalBounds().getCentre());
    }

    // Clicks the sequencer or the kit button, then waits, because the view mode may only change
    // after message-loop turns.
    void showSequencer (bool sequencer)
    {
        (sequencer ? panel().sequencerButton : panel().kitButton).triggerClick();
        ASSERT_TRUE (gui::pumpUntil ([&] { return (panel().viewMode == MainPanel::ViewMode::sequencer) == sequencer; }));
    }

    void clickSequencer (juce::Point<int> point)
    {
        clickOn (panel().sequencerView, point);
    }

    // The member pointer picks which zone of the pad to use. The result is the zone's centre in
    // the pads component's coordinates, the form clickOn (panel().pads, ...) expects.
    juce::Point<int> padZone (int pad, juce::Rectangle<int> MainPanel::DrumPadComponent::Zones::* zone)
    {
        return (MainPanel::DrumPadComponent::zonesOf (panel().pads.pads[(size_t) pad]).*zone).getCentre();
    }

    // The sound the sound panel is showing. The name, sample, Evolve and knob probes read this
    // sound.
    int boundSound() { return panel().soundPanel.currentSound; }

    // Every parameter value of a sound, as text.
    juce::String soundValues (int sound)
    {
        // Each parameter value is followed by a space, so a change to any one parameter changes
        // the string. This lets one probe cover Paste, Evolve and a knob.
        juce::String text;

        for (const auto& row : soundParameterTable())
            text << processor.parameters.getRawParameterValue (soundParameterId (sound, row.name))->load() << " ";

        return text;
    }

    // Whether the unsaved-changes question for the kit is in front; it is answered with Cancel.
    bool kitQuestionAsked()
    {
        // The pump gives a question that opens asynchronously time to appear. A null result means
        // nothing stopped the load.
        gui::pumpMessages (50);
        auto* question = dialogs::inFront();

        if (question == nullptr)
            return false;

        EXPECT_EQ (question->getName(), "Unsaved Changes");
        EXPECT_EQ (dialogs::message (*question), "The current Kit has unsaved changes. Do you want to overwrite it?");
        // Answering Cancel leaves kit A loaded with its edit still unsaved, so the later Save
        // writes into A.
        EXPECT_TRUE (dialogs::answer (*question, "Cancel"));
        return true;
    }

    // Members are built in declaration order: the GUI is set up first and the processor exists
    // before SetUp creates the editor.
    gui::Initialiser gui;
    ThwomperV2AudioProcessor processor;
    std::unique_ptr<ThwomperV2AudioProcessorEditor> editor;
    std::unique_ptr<gui::DesktopWindow> window;
    statetest::ScratchFolder scratch;
    std::unique_ptr<samplefiles::Folder> files;
};

// One row of the table. The view is switched before the edit, and the edit is driven through the
// window as a user would do it.
struct KitEdit
{
    const char* what;
    bool sequencerView;
    std::function<void (KitChangeTracking&)> edit;
    // The edited thing as text: what the edit changes and the kit file keeps.
    std::function<juce::String (KitChangeTracking&)> probe;
};

// Each entry runs: edit, a refused ">", Save, ">", then "<". Kit A's file gathers the saved edits
// one after another.
TEST_F (KitChangeTracking, EveryEditOfTheKitAsksBeforeTheNextKitAndIsSavedInTheKitFile)
{
    using Zones = MainPanel::DrumPadComponent::Zones;
    using T = KitChangeTracking;

    // The row and step cell's centre in sequencer-view coordinates, from the layout above.
    const auto cellCentre = [] (int row, int step) { return sequencerLayout.cell (row, step, 16).getCentre().toInt(); };
    // A point 11 pixels right of a row badge's left edge and 12 below the row's label top. Mute
    // badges start at 190 and solo badges at 218.
    const auto badge = [] (int left, int row) { return juce::Point<int> (left + 11, sequencerLayout.labelTop (row) + 12); };

    const KitEdit edits[] = {
        { "a step switched", true,
          [&] (T& t) { t.clickSequencer (cellCentre (1, 2)); },
          [] (T& t) { return flag (t.processor.isStepOn (0, 1, 2)); } },
        { "a step's velocity", true,
          [&] (T& t)
          {
              // A press on a cell followed by a 10-pixel drag down. The probe reads both the
              // step's on flag and its velocity, so a change to either counts.
              auto& view = t.panel().sequencerView;
              const auto press = t.editor->getLocalPoint (&view, cellCentre (3, 4)).toFloat();
              t.window->mouseDown (press);
              t.window->mouseDrag (press.translated (0.0f, 10.0f));
              t.window->mouseUp (press.translated (0.0f, 10.0f));
          },
          [] (T& t) { return flag (t.processor.isStepOn (0, 3, 4)) + juce::String (t.processor.getStepVelocity (0, 3, 4), 2); } },
        { "a row's resolution", true,
          [&] (T& t)
          {
              // Clicks the label of row 2. The wait is for resolution 5, where the six down
              // presses and return are expected to land, giving up after 3000.
              t.clickSequencer ({ 25, sequencerLayout.labelTop (2) + 12 });
              for (int i = 0; i < 6; ++i)
                  t.window->pressKey (juce::KeyPress (juce::KeyPress::downKey));
              t.window->pressKey (juce::KeyPress (juce::KeyPress::returnKey));
              gui::pumpUntil ([&] { return t.processor.rowResolution[2].load() == 5; }, 3000);
          },
          [] (T& t) { return juce::String (t.processor.rowResolution[2].load()); } },
        { "the tempo", true,
          [&] (T& t)
          {
              // The tempo is the first slider in the sequencer view. A 25-pixel drag right from
              // (30, 12) inside it changes bpm.
              auto& slider = *gui::childrenOfType<juce::Slider> (t.panel().sequencerView).front();
              const auto from = t.editor->getLocalPoint (&slider, juce::Point<int> (30, 12)).toFloat();
              t.window->mouseDown (from);
              t.window->mouseDrag (from.translated (25.0f, 0.0f));
              t.window->mouseUp (from.translated (25.0f, 0.0f));
          },
          [] (T& t) { return juce::String (t.processor.bpm.load()); } },
        { "song mode", true,
          [&] (T& t) { t.clickSequencer (sequencertopbar::modeTab (t.processor.songMode.load() ? 0 : 1).getCentre().toInt()); },
          [] (T& t) { return flag (t.processor.songMode.load()); } },
        { "a chain slot", true,
          [&] (T& t) { t.clickSequencer (sequencertopbar::chainSlot (3).getCentre().toInt()); },
          [] (T& t) { return juce::String (t.processor.songChain[3].load()); } },
        { "a row's mute", true,
          [&] (T& t) { t.clickSequencer (badge (190, 4)); },
          [] (T& t) { return flag (t.processor.rowMuted[4].load()); } },
        { "a row's solo", true,
          [&] (T& t) { t.clickSequencer (badge (218, 5)); },
          [] (T& t) { return flag (t.processor.rowSoloed[5].load()); } },
        { "a row's mute by the keys M and 2", true,
          [&] (T& t)
          {
              // M then 2 is expected to toggle row 1's mute; the probe reads rowMuted[1].
              t.window->pressKey (juce::KeyPress ('m', {}, 'm'));
              t.window->pressKey (juce::KeyPress ('2', {}, '2'));
          },
          [] (T& t) { return flag (t.processor.rowMuted[1].load()); } },
        { "a pad's sound", false,
          [&] (T& t) { t.clickOn (t.panel().pads, t.padZone (0, &Zones::assignment)); },
          [] (T& t) { return juce::String (t.processor.noteMap[0].load()); } },
        { "a pad's mute", false,
          [&] (T& t) { t.clickOn (t.panel().pads, t.padZone (2, &Zones::muteBadge)); },
          [] (T& t) { return flag (t.processor.sounds[(size_t) t.processor.noteMap[2].load()].muted.load()); } },
        { "a pad's solo", false,
          [&] (T& t) { t.clickOn (t.panel().pads, t.padZone (3, &Zones::soloBadge)); },
          [] (T& t) { return flag (t.processor.sounds[(size_t) t.processor.noteMap[3].load()].soloed.load()); } },
        { "a sound's name", false,
          [&] (T& t)
          {
              // A click at (20, 16) of the sound panel is expected to open the rename dialog.
              // Without it, the edit stops here.
              t.clickOn (t.panel().soundPanel, { 20, 16 });
              auto* dialog = dialogs::inFront();
              ASSERT_NE (dialog, nullptr);
              dialog->getTextEditor ("name")->setText ("Renamed");
              ASSERT_TRUE (dialogs::answer (*dialog, "OK"));
          },
          [] (T& t) { return t.processor.getSoundName (t.boundSound()); } },
        { "a sample imported", false,
          [&] (T& t)
          {
              auto& soundPanel = t.panel().soundPanel;
              // The drop point is taken from the layout only after painting, then converted into
              // the editor's coordinates for the peer.
              gui::snapshot (*t.editor);   // painting places the drop area
              const auto at = t.editor->getLocalPoint (&soundPanel, soundPanel.layout.waveformDropArea.getCentre());
              const juce::ComponentPeer::DragInfo info { { t.scratch.folder.getChildFile (samplefiles::Folder::mono16).getFullPathName() }, {}, at };
              // A move comes before the drop, as in a real drag. The probe compares the held
              // sample's frame counts.
              t.window->peer().handleDragMove (info);
              t.window->peer().handleDragDrop (info);
              gui::pumpMessages (50);
          },
          [] (T& t) { return juce::String (statetest::heldSample (t.processor.sounds[(size_t) t.boundSound()]).frames); } },
        { "Paste", false,
          [&] (T& t)
          {
              // Copies the bound sound, selects pad 6 by its name strip, then pastes. The probe
              // reads the values of pad 6's sound, not the bound sound from before.
              t.clickOn (t.panel().soundPanel.copyButton);
              t.clickOn (t.panel().pads, t.padZone (6, &Zones::nameStrip));
              t.clickOn (t.panel().soundPanel.pasteButton);
          },
          [] (T& t) { return t.soundValues (t.processor.noteMap[6].load()); } },
        { "Evolve", false,
          [&] (T& t) { t.clickOn (t.panel().soundPanel.evolveButton); },
          [] (T& t) { return t.soundValues (t.boundSound()); } },
        { "a knob", false,
          [&] (T& t)
          {
              // Drags the oscDecay knob 30 pixels up from its centre.
              auto& knob = *t.panel().soundPanel.findSlider ("oscDecay");
              const auto from = t.editor->getLocalPoint (&knob, knob.getLocalBounds().getCentre()).toFloat();
              t.window->mouseDown (from);
              t.window->mouseDrag (from.translated (0.0f, -30.0f));
              t.window->mouseUp (from.translated (0.0f, -30.0f));
          },
          [] (T& t) { return t.soundValues (t.boundSound()); } },
    };

    // Every entry starts from A's file, which by then holds the edits saved by earlier entries.
    // That is why "before" is read after the load, not once.
    for (const auto& e : edits)
    {
        SCOPED_TRACE (e.what);
        startFromKitA();
        showSequencer (e.sequencerView);
        const auto before = e.probe (*this);

        e.edit (*this);
        const auto edited = e.probe (*this);
        // An edit that changed nothing could not show tracking, so the entry stops here.
        ASSERT_NE (edited, before) << "the edit changed something";

        clickOn (panel().nextButton);
        // The question is answered with Cancel, so A stays current.
        EXPECT_TRUE (kitQuestionAsked()) << "\">\" asks first";
        EXPECT_EQ (processor.presetManager.currentPresetName, kitA);

        clickOn (panel().saveButton);
        // Save writes the edit into A's file and clears the mark.
        EXPECT_FALSE (processor.presetManager.kitModified.load()) << "saved";

        clickOn (panel().nextButton);
        EXPECT_FALSE (kitQuestionAsked()) << "nothing unsaved after Save";
        // With nothing unsaved, ">" loads B directly.
        EXPECT_EQ (processor.presetManager.currentPresetName, kitB);

        // Back to A from its file: it holds the edit.
        clickOn (panel().prevButton);
        EXPECT_FALSE (kitQuestionAsked());
        ASSERT_EQ (processor.presetManager.currentPresetName, kitA);
        // A was reloaded from its file, so the probe reads what Save wrote.
        EXPECT_EQ (e.probe (*this), edited) << "the kit file keeps the edit";
    }
}

// Each change runs from a freshly loaded A. Afterwards ">" must load B without asking.
TEST_F (KitChangeTracking, AHostsRestoreAndTheWindowsSizeMarkNothing)
{
    startFromKitA();

    // A state the host saved earlier, of the kit as another session left it
    // with nothing unsaved.
    juce::MemoryBlock other;
    {
        // A separate processor builds the state. It is destroyed at the block's end, leaving only
        // the bytes in other.
        ThwomperV2AudioProcessor elsewhere;
        elsewhere.setStep (2, 2, 2, true, 0.5f);
        elsewhere.setTempo (77.0f);
        // Cleared before the state is taken, so the restored session is one with nothing unsaved.
        elsewhere.presetManager.kitModified = false;
        elsewhere.getStateInformation (other);
    }

    const struct
    {
        const char* what;
        std::function<void()> change;
    } changes[] = {
        { "a host's restore", [&] { processor.setStateInformation (other.getData(), (int) other.getSize()); } },
        { "the window's size", [&] { editor->setSize (1300, 833); } },
    };

    for (const auto& c : changes)
    {
        SCOPED_TRACE (c.what);
        startFromKitA();
        c.change();
        // Long enough for any deferred marking to fire before ">" checks the flag.
        gui::pumpMessages (600);   // past the parameter state's slowest timer

        clickOn (panel().nextButton);
        EXPECT_FALSE (kitQuestionAsked());
        EXPECT_EQ (processor.presetManager.currentPresetName, kitB);
    }
}
} // namespace

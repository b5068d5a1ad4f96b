// Unsaved work on a kit outlives the session: edited in one window, saved
// in the state block as the standalone program does when it closes (and a
// host with its project), restored into a new processor as at the next start,
// the kit is still the current one and still counts as modified, so ">" asks
// before another kit replaces it. A host's restore while the window is open
// brings its kit onto the preset button.

#include "editor/ThwomperV2AudioProcessorEditor.h"
#include "tests/editor/GuiHarness.h"
#include "tests/editor/OpenDialogs.h"
#include "tests/editor/StateChangeCounter.h"

namespace
{
const juce::String kitA ("Kits/Track A"), kitB ("Kits/Track B"), factoryKit ("Kits/Factory/Default/Deep House Kit 01");
const SequencerLayout sequencerLayout { 1600, 880 };

// One run of the program: a processor (whose constructor loads the last
// preset), and its editor in a window once opened.
struct ProgramRun
{
    ProgramRun() = default;

    ~ProgramRun()
    {
        window.reset();
        editor.reset();
    }

    void open()
    {
        editor = std::make_unique<ThwomperV2AudioProcessorEditor> (processor);
        editor->setSize (1624, 1040);
        window = std::make_unique<gui::DesktopWindow> (*editor);
        ASSERT_TRUE (window->focusOn (panel().pads));
    }

    MainPanel& panel() { return editor->mainPanel; }

    void clickOn (juce::Component& component, juce::Point<int> point)
    {
        window->click (editor->getLocalPoint (&component, point).toFloat());
        gui::pumpMessages (20);
    }

    void clickOn (juce::Component& component) { clickOn (component, component.getLocalBounds().getCentre()); }

    // Four steps set and the Snare pad muted, as a user would.
    void editTheKit()
    {
        clickOn (panel().sequencerButton);

        for (const auto step : { 0, 4, 8, 12 })
            clickOn (panel().sequencerView, sequencerLayout.cell (0, step, 16).getCentre().toInt());

        clickOn (panel().kitButton);
        const auto snareMute = MainPanel::DrumPadComponent::zonesOf (panel().pads.pads[2]).muteBadge;
        clickOn (panel().pads, snareMute.getCentre());
    }

    juce::String edits()
    {
        juce::String text;

        for (const auto step : { 0, 4, 8, 12 })
            text << (processor.isStepOn (0, 0, step) ? "x" : ".");

        return text + (processor.sounds[2].muted.load() ? " snare muted" : " snare playing");
    }

    // Whether ">" asks about the kit's unsaved changes; the question is answered Cancel.
    bool nextKitAsks()
    {
        clickOn (panel().nextButton);
        gui::pumpMessages (50);
        auto* question = dialogs::inFront();

        if (question == nullptr)
            return false;

        EXPECT_EQ (dialogs::message (*question), "The current Kit has unsaved changes. Do you want to overwrite it?");
        EXPECT_TRUE (dialogs::answer (*question, "Cancel"));
        return true;
    }

    juce::MemoryBlock stateBlock()
    {
        juce::MemoryBlock block;
        processor.getStateInformation (block);
        return block;
    }

    gui::Initialiser gui;
    ThwomperV2AudioProcessor processor;
    std::unique_ptr<ThwomperV2AudioProcessorEditor> editor;
    std::unique_ptr<gui::DesktopWindow> window;
};

class UnsavedWorkAcrossSessions : public testing::Test
{
protected:
    void SetUp() override
    {
        PresetManager::getPresetsRoot().deleteRecursively();
        ProgramRun setUp;
        ASSERT_TRUE (setUp.processor.presetManager.saveKit ("Track A"));
        ASSERT_TRUE (setUp.processor.presetManager.saveKit ("Track B"));
    }

    // The kit loaded from its file and edited in the window; the state block
    // that the session leaves, as a host or the closing program takes it.
    juce::MemoryBlock editedSession (const juce::String& kit)
    {
        ProgramRun first;
        EXPECT_TRUE (first.processor.presetManager.loadPreset (kit, -1));
        first.open();
        first.editTheKit();
        EXPECT_EQ (first.edits(), "xxxx snare muted");
        EXPECT_TRUE (first.nextKitAsks()) << "before the session ends";
        return first.stateBlock();
    }
};

TEST_F (UnsavedWorkAcrossSessions, TheNextRunStillAsksBeforeAnotherKitReplacesTheEdits)
{
    for (const auto& kit : { kitA, factoryKit })
    {
        SCOPED_TRACE (kit);
        const auto block = editedSession (kit);

        ProgramRun next;
        StateChangeCounter host;
        next.processor.addListener (&host);
        next.processor.setStateInformation (block.getData(), (int) block.getSize());
        next.processor.removeListener (&host);
        EXPECT_EQ (host.announcements, 0) << "a restore is no change the host should save";

        next.open();
        EXPECT_EQ (next.panel().presetButton.getButtonText(), kit.fromLastOccurrenceOf ("/", false, false));
        EXPECT_EQ (next.edits(), "xxxx snare muted") << "the session came back";

        EXPECT_TRUE (next.nextKitAsks());
        EXPECT_EQ (next.processor.presetManager.currentPresetName, kit);
        EXPECT_EQ (next.edits(), "xxxx snare muted") << "Cancel keeps them";

        // And the run after it, with nothing done in between.
        const auto again = next.stateBlock();
        ProgramRun third;
        third.processor.setStateInformation (again.getData(), (int) again.getSize());
        third.open();
        EXPECT_TRUE (third.nextKitAsks());
    }
}

TEST_F (UnsavedWorkAcrossSessions, AHostsRestoreWhileTheWindowIsOpenShowsTheRestoredKit)
{
    const auto block = editedSession (kitA);

    ProgramRun running;
    ASSERT_TRUE (running.processor.presetManager.loadPreset (kitB, -1));
    running.open();
    ASSERT_EQ (running.panel().presetButton.getButtonText(), "Track B");

    running.processor.setStateInformation (block.getData(), (int) block.getSize());
    EXPECT_TRUE (gui::pumpUntil ([&] { return running.panel().presetButton.getButtonText() == "Track A"; }, 3000));
    EXPECT_EQ (running.panel().currentPresetKey, kitA) << "what Save writes";
    EXPECT_TRUE (running.nextKitAsks());
}
} // namespace

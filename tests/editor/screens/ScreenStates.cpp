#include "tests/editor/screens/ScreenStates.h"
#include "tests/editor/screens/LayoutScreenStates.h"
#include "tests/editor/screens/PaletteScreenStates.h"
#include "tests/editor/screens/PresetSaveScreenStates.h"
#include "tests/editor/screens/SoundActionScreenStates.h"
#include "tests/editor/screens/SoundPanelScreenStates.h"
#include "tests/editor/GuiHarness.h"
#include "tests/editor/OpenDialogs.h"

namespace
{
using Editor = ThwomperV2AudioProcessorEditor;

// A click through the window at the centre of one of the editor's components.
void clickOn (gui::DesktopWindow& window, Editor& editor, juce::Component& component)
{
    window.click (editor.getLocalPoint (&component, component.getLocalBounds().getCentre()).toFloat());
}

// A press on pad i's trigger zone, held.
void holdPad (gui::DesktopWindow& window, Editor& editor, int i)
{
    auto& strip = editor.mainPanel.pads;
    const auto trigger = MainPanel::DrumPadComponent::zonesOf (strip.pads[(size_t) i]).trigger;
    const auto position = editor.getLocalPoint (&strip, trigger.getCentre()).toFloat();
    window.mouseMove (position);
    window.mouseDown (position);
}

void kitView (ThwomperV2AudioProcessor&, Editor&, gui::DesktopWindow&) {}

// Pads 1 and 4 muted, pads 2 and 7 soloed, pad 4 both.
void padsMutedAndSoloed (ThwomperV2AudioProcessor& p, Editor&, gui::DesktopWindow&)
{
    for (auto pad : { 1, 4 })
        p.sounds[(size_t) p.noteMap[(size_t) pad].load()].muted = true;

    for (auto pad : { 2, 4, 7 })
        p.sounds[(size_t) p.noteMap[(size_t) pad].load()].soloed = true;
}

// Pads 3 and 8 play sound 3, selected by a click on pad 8's name strip; pad 11 plays no sound.
void padsSelected (ThwomperV2AudioProcessor& p, Editor& editor, gui::DesktopWindow& window)
{
    p.noteMap[8] = 3;
    p.noteMap[11] = 12;
    auto& strip = editor.mainPanel.pads;
    const auto nameStrip = MainPanel::DrumPadComponent::zonesOf (strip.pads[8]).nameStrip;
    window.click (editor.getLocalPoint (&strip, nameStrip.getCentre()).toFloat());
}

// Pad 2 held by the mouse, pad 9's note held by the host, a sequencer hit on pad 11 fading.
void padsFlashing (ThwomperV2AudioProcessor& p, Editor& editor, gui::DesktopWindow& window)
{
    holdPad (window, editor, 2);
    p.keyboardState.noteOn (1, 36 + 9, 1.0f);
    p.triggeredRows.fetch_or (1 << 11);
}

void sequencerView (ThwomperV2AudioProcessor&, Editor& editor, gui::DesktopWindow& window)
{
    clickOn (window, editor, editor.mainPanel.sequencerButton);
}

// Every resolution, a groove at varied velocities in the current pattern, a
// muted and two soloed rows.
void mixedPattern (ThwomperV2AudioProcessor& p, Editor& editor, gui::DesktopWindow& window)
{
    sequencerView (p, editor, window);

    for (int row = 0; row < numSequencerRows; ++row)
    {
        editor.mainPanel.sequencerView.setRowResolution (row, row % 6 + 1);
        const auto n = ThwomperV2AudioProcessor::stepsPerBarForResolution (row % 6);

        for (int step = 0; step < n; ++step)
            p.setStep (p.currentPattern.load(), row, step, (step * (row + 3)) % 5 < 2,
                       0.1f + 0.9f * (float) ((step * 7 + row * 3) % 10) / 9.0f);
    }

    p.rowMuted[2] = true;
    p.rowSoloed[0] = true;
    p.rowSoloed[5] = true;
}

// The mixed pattern with M or S typed to the pad strip, which holds the focus.
void armedWith (char key, ThwomperV2AudioProcessor& p, Editor& editor, gui::DesktopWindow& window)
{
    mixedPattern (p, editor, window);
    window.focusOn (editor.mainPanel.pads);
    window.pressKey (juce::KeyPress (key, {}, (juce::juce_wchar) key));
}

void songAt (ThwomperV2AudioProcessor& p, int position)
{
    const int chain[numSongSlots] = { 0, 0, 1, 2, 0, 0, 1, 3, 2, 2, 1, 0, 3, 3, 2, 1 };

    for (int slot = 0; slot < numSongSlots; ++slot)
        p.songChain[(size_t) slot] = chain[slot];

    p.songMode = true;
    p.songPosition = position;
    p.currentPattern = chain[position];
}

// The transport running at a step (nothing plays the processor here, so the step stays).
void playingAt (ThwomperV2AudioProcessor& p, int step)
{
    p.playing = true;
    p.currentStep = step;
}

// The mixed pattern on a skin whose canvas leaves the sequencer view the given size.
void mixedPatternOnCanvas (int viewWidth, int viewHeight, ThwomperV2AudioProcessor& p, Editor& editor, gui::DesktopWindow& window)
{
    editor.mainPanel.soundPanel.skinLayout.setCanvasSize ({ viewWidth + 24, viewHeight + 160 });
    editor.resized();
    mixedPattern (p, editor, window);
}

void updateAvailable (ThwomperV2AudioProcessor&, Editor& editor, gui::DesktopWindow&)
{
    editor.mainPanel.showUpdateAvailable (true, "1.6.0");
}

void unsavedChanges (ThwomperV2AudioProcessor& processor, Editor& editor, gui::DesktopWindow&)
{
    processor.presetManager.kitModified = true;
    editor.mainPanel.loadPresetChecked (PresetManager::startupFactoryKit, -1);
}

void saveAs (ThwomperV2AudioProcessor&, Editor& editor, gui::DesktopWindow& window)
{
    clickOn (window, editor, editor.mainPanel.saveAsButton);
}

void support (ThwomperV2AudioProcessor&, Editor& editor, gui::DesktopWindow& window)
{
    clickOn (window, editor, editor.mainPanel.supportButton);
}

// The preset menu opened down to its first folder of factory kits: Kits > Factory > Default,
// where the start-up kit is ticked.
void presetMenu (ThwomperV2AudioProcessor&, Editor& editor, gui::DesktopWindow& window)
{
    clickOn (window, editor, editor.mainPanel.presetButton);

    for (const auto key : { juce::KeyPress::downKey, juce::KeyPress::rightKey, juce::KeyPress::rightKey, juce::KeyPress::rightKey })
    {
        gui::pumpMessages (50);
        dialogs::pressKeyInMenu (juce::KeyPress (key));
    }
}

// The preset menu just opened: the folder that holds the current kit is ticked.
void presetMenuTop (ThwomperV2AudioProcessor&, Editor& editor, gui::DesktopWindow& window)
{
    clickOn (window, editor, editor.mainPanel.presetButton);
}

juce::Component* dialogInFront (Editor&)
{
    return dialogs::inFront();
}

juce::Component* windowInFront (Editor&)
{
    return juce::Component::getCurrentlyModalComponent();
}

struct WindowSize
{
    int width, height;
};

constexpr WindowSize fullSize { 1624, 1040 }, threeQuarterSize { 1218, 780 }, squareSize { 1000, 1000 }, smallSize { 800, 560 };

// The state once at each window size, its name ending in the size: "kit-800x560".
void addAtSizes (std::vector<ScreenState>& states, const ScreenState& state, std::initializer_list<WindowSize> sizes)
{
    for (const auto size : sizes)
    {
        auto sized = state;
        sized.name += "-" + std::to_string (size.width) + "x" + std::to_string (size.height);
        sized.width = size.width;
        sized.height = size.height;
        states.push_back (std::move (sized));
    }
}
} // namespace

const std::vector<ScreenState>& screenStates()
{
    static const auto states = []
    {
        std::vector<ScreenState> all;
        addAtSizes (all, { "kit", 0, 0, kitView }, { fullSize, squareSize, smallSize });
        all.insert (all.end(), {
            { "pads-muted-soloed", 1624, 1040, padsMutedAndSoloed },
            { "pads-selected", 1624, 1040, padsSelected },
            { "pads-flashing", 1624, 1040, padsFlashing },
        });

        addAtSizes (all, { "sequencer", 0, 0, sequencerView }, { fullSize, squareSize, smallSize });
        all.insert (all.end(), {
            { "sequencer-mixed", 1624, 1040, mixedPattern },
            { "sequencer-mute-armed", 1624, 1040, [] (auto& p, auto& e, auto& w) { armedWith ('m', p, e, w); } },
            { "sequencer-solo-armed", 1624, 1040, [] (auto& p, auto& e, auto& w) { armedWith ('s', p, e, w); } },
            { "sequencer-song-mode", 1624, 1040, [] (auto& p, auto& e, auto& w) { songAt (p, 6); mixedPattern (p, e, w); } },
            { "sequencer-playing", 1624, 1040, [] (auto& p, auto& e, auto& w) { mixedPattern (p, e, w); playingAt (p, 6); } },
            { "sequencer-playing-song", 1624, 1040,
              [] (auto& p, auto& e, auto& w)
              {
                  songAt (p, 13);
                  mixedPattern (p, e, w);
                  playingAt (p, 11);
              } },
            { "sequencer-short", 1424, 560, [] (auto& p, auto& e, auto& w) { mixedPatternOnCanvas (1400, 400, p, e, w); } },
            { "sequencer-narrow", 1024, 720, [] (auto& p, auto& e, auto& w) { mixedPatternOnCanvas (1000, 560, p, e, w); } },
        });

        // The sound panel in the editor at full size, then at three quarters of it.
        const ScreenState soundStates[] = {
            { "sound-default", 0, 0, soundpanelscreens::defaultSound },
            { "sound-sample", 0, 0, soundpanelscreens::soundWithSample },
            { "sound-hit", 0, 0, soundpanelscreens::soundBeingHit },
            { "sound-sections-on", 0, 0, soundpanelscreens::sectionsOn },
            { "sound-sections-off", 0, 0, soundpanelscreens::sectionsOff },
            { "sound-drop-highlight", 0, 0, soundpanelscreens::dropHighlight },
            { "sound-natural-layout", 0, 0, layoutscreens::naturalLayout },
        };

        for (const auto size : { fullSize, threeQuarterSize })
            for (const auto& state : soundStates)
                addAtSizes (all, state, { size });

        // The layout-edit mode sizes the editor one to one with the skin's
        // canvas whatever the window was, so it has the full size only.
        addAtSizes (all, { "sound-layout-edit", 0, 0, layoutscreens::layoutEditMode }, { fullSize });
        all.insert (all.end(), {
            // The panel alone, named by its own size.
            { "sound-layout-edit-1600x880", 1624, 1040, layoutscreens::layoutEditMode, layoutscreens::soundPanel },
            { "sound-narrow-panel-900x600", 1624, 1040, layoutscreens::narrowPanel, layoutscreens::soundPanel },
            { "dialog-rename-sound", 1624, 1040, soundactionscreens::renameDialog, dialogInFront },
            { "dialog-sample-not-loaded", 1624, 1040, soundactionscreens::sampleNotLoaded, dialogInFront },
        });

        addAtSizes (all, { "update-button", 0, 0, updateAvailable }, { fullSize, smallSize });
        all.insert (all.end(), {
            { "dialog-unsaved-changes", 1624, 1040, unsavedChanges, dialogInFront },
            { "dialog-save-as", 1624, 1040, saveAs, dialogInFront },
            { "dialog-save-as-factory-kit", 1624, 1040, presetsavescreens::saveOfFactoryKit, dialogInFront },
            { "dialog-kit-not-saved-empty-name", 1624, 1040, presetsavescreens::emptyName, dialogInFront },
            { "dialog-kit-not-saved-factory-folder", 1624, 1040, presetsavescreens::nameInFactoryFolder, dialogInFront },
            { "dialog-sound-not-saved-characters", 1624, 1040, presetsavescreens::unusableCharacters, dialogInFront },
            { "dialog-sound-not-saved-read-only", 1624, 1040, presetsavescreens::readOnlyFolder, dialogInFront },
            { "dialog-save-as-back-with-refused-name", 1624, 1040, presetsavescreens::saveAsBack, dialogInFront },
            { "sound-saved-as-header", 1624, 1040, presetsavescreens::soundSavedAs },
            { "sound-saved-as-save-tooltip", 1624, 1040, presetsavescreens::soundSavedAs, presetsavescreens::tooltip },
            { "dialog-kit-not-loaded", 1624, 1040, presetsavescreens::kitNotLoaded, dialogInFront },
            { "dialog-support", 1624, 1040, support, dialogInFront },
            { "preset-menu-factory-kits", 1624, 1040, presetMenu, windowInFront },
            { "preset-menu-top", 1624, 1040, presetMenuTop, windowInFront },
        });
        palettescreens::addStates (all);
        return all;
    }();

    return states;
}

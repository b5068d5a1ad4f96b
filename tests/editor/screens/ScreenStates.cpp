#include "tests/editor/screens/ScreenStates.h"
#include "tests/editor/screens/SoundActionScreenStates.h"
#include "tests/editor/screens/SoundPanelScreenStates.h"
#include "tests/editor/GuiHarness.h"
#include "tests/editor/OpenDialogs.h"

namespace
{
void kitView (ThwomperV2AudioProcessor&, ThwomperV2AudioProcessorEditor&) {}

void sequencerView (ThwomperV2AudioProcessor&, ThwomperV2AudioProcessorEditor& editor)
{
    editor.mainPanel.sequencerButton.triggerClick();
}

void updateAvailable (ThwomperV2AudioProcessor&, ThwomperV2AudioProcessorEditor& editor)
{
    editor.mainPanel.showUpdateAvailable (true, "1.6.0");
}

void unsavedChanges (ThwomperV2AudioProcessor& processor, ThwomperV2AudioProcessorEditor& editor)
{
    processor.presetManager.kitModified = true;
    editor.mainPanel.loadPresetChecked (PresetManager::startupFactoryKit, -1);
}

void saveAs (ThwomperV2AudioProcessor&, ThwomperV2AudioProcessorEditor& editor)
{
    editor.mainPanel.saveAsButton.triggerClick();
}

void support (ThwomperV2AudioProcessor&, ThwomperV2AudioProcessorEditor& editor)
{
    editor.mainPanel.supportButton.triggerClick();
}

// The preset menu opened down to its first folder of factory kits: Kits > Factory > Default.
void presetMenu (ThwomperV2AudioProcessor&, ThwomperV2AudioProcessorEditor& editor)
{
    editor.mainPanel.presetButton.triggerClick();

    for (const auto key : { juce::KeyPress::downKey, juce::KeyPress::rightKey, juce::KeyPress::rightKey, juce::KeyPress::rightKey })
    {
        gui::pumpMessages (50);

        if (auto* menu = juce::Component::getCurrentlyModalComponent(); menu != nullptr && menu->getPeer() != nullptr)
            menu->getPeer()->handleKeyPress (juce::KeyPress (key));
    }
}

juce::Component* dialogInFront (ThwomperV2AudioProcessorEditor&)
{
    return dialogs::inFront();
}

juce::Component* windowInFront (ThwomperV2AudioProcessorEditor&)
{
    return juce::Component::getCurrentlyModalComponent();
}
} // namespace

const std::vector<ScreenState>& screenStates()
{
    static const std::vector<ScreenState> states {
        { "kit-1624x1040", 1624, 1040, kitView },
        { "kit-1000x1000", 1000, 1000, kitView },
        { "kit-800x560", 800, 560, kitView },
        { "sequencer-1624x1040", 1624, 1040, sequencerView },
        { "sequencer-1000x1000", 1000, 1000, sequencerView },
        { "sequencer-800x560", 800, 560, sequencerView },
        { "sound-default-1624x1040", 1624, 1040, soundpanelscreens::defaultSound },
        { "sound-sample-1624x1040", 1624, 1040, soundpanelscreens::soundWithSample },
        { "sound-hit-1624x1040", 1624, 1040, soundpanelscreens::soundBeingHit },
        { "sound-sections-on-1624x1040", 1624, 1040, soundpanelscreens::sectionsOn },
        { "sound-sections-off-1624x1040", 1624, 1040, soundpanelscreens::sectionsOff },
        { "dialog-rename-sound", 1624, 1040, soundactionscreens::renameDialog, dialogInFront },
        { "update-button-1624x1040", 1624, 1040, updateAvailable },
        { "update-button-800x560", 800, 560, updateAvailable },
        { "dialog-unsaved-changes", 1624, 1040, unsavedChanges, dialogInFront },
        { "dialog-save-as", 1624, 1040, saveAs, dialogInFront },
        { "dialog-support", 1624, 1040, support, dialogInFront },
        { "preset-menu-factory-kits", 1624, 1040, presetMenu, windowInFront },
    };
    return states;
}

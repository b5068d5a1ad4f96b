#include "tests/editor/screens/SoundActionScreenStates.h"
#include "tests/processor/HostileAudioFiles.h"

namespace soundactionscreens
{
void renameDialog (ThwomperV2AudioProcessor& processor, ThwomperV2AudioProcessorEditor& editor, gui::DesktopWindow& window)
{
    processor.renameSound (0, "Deep Kick");
    editor.mainPanel.selectSound (0);
    auto& panel = editor.mainPanel.soundPanel;
    // A click in the left half of the title strip, as a user renames the sound.
    window.click (editor.getLocalPoint (&panel, juce::Point<int> (40, 16)).toFloat());
}

void sampleNotLoaded (ThwomperV2AudioProcessor&, ThwomperV2AudioProcessorEditor& editor, gui::DesktopWindow&)
{
    editor.mainPanel.selectSound (0);
    auto& panel = editor.mainPanel.soundPanel;
    const auto file = hostile::writtenFile (juce::File::getSpecialLocation (juce::File::userHomeDirectory).getChildFile ("Ten Channels.wav"),
                                            hostile::silentWav (10, 16, 1000, 44100));
    // Painting places the drop area.
    gui::snapshot (panel);
    const auto at = panel.layout.waveformDropArea.getCentre();
    panel.filesDropped (juce::StringArray (file.getFullPathName()), at.x, at.y);
    gui::pumpUntil ([&] { return ! panel.sampleLoader.isLoading (0); });
}
} // namespace soundactionscreens

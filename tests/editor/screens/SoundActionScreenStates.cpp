#include "tests/editor/screens/SoundActionScreenStates.h"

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
} // namespace soundactionscreens

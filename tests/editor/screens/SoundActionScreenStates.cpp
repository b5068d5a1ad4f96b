#include "tests/editor/screens/SoundActionScreenStates.h"
#include "tests/editor/GuiHarness.h"

namespace soundactionscreens
{
void renameDialog (ThwomperV2AudioProcessor& processor, ThwomperV2AudioProcessorEditor& editor)
{
    processor.renameSound (0, "Deep Kick");
    editor.mainPanel.selectSound (0);
    auto& panel = editor.mainPanel.soundPanel;
    // A click in the left half of the title strip, as a user renames the sound.
    gui::clickInWindow (editor, editor.getLocalPoint (&panel, juce::Point<int> (40, 16)).toFloat());
}
} // namespace soundactionscreens

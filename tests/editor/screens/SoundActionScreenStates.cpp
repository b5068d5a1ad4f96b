#include "tests/editor/screens/SoundActionScreenStates.h"
#include "tests/editor/GuiHarness.h"

namespace soundactionscreens
{
namespace
{
constexpr int shownSound = 0;

SoundControlsComponent& showSound (ThwomperV2AudioProcessorEditor& editor)
{
    editor.mainPanel.selectSound (shownSound);
    editor.mainPanel.soundPanel.timerCallback();
    return editor.mainPanel.soundPanel;
}
} // namespace

void renameDialog (ThwomperV2AudioProcessor& processor, ThwomperV2AudioProcessorEditor& editor)
{
    processor.renameSound (shownSound, "Deep Kick");
    auto& panel = showSound (editor);
    gui::clickInWindow (editor, editor.getLocalPoint (&panel, juce::Point<int> (40, 16)).toFloat());
}

void dropHighlight (ThwomperV2AudioProcessor&, ThwomperV2AudioProcessorEditor& editor)
{
    auto& panel = showSound (editor);
    gui::snapshot (editor);
    const auto file = juce::File::getSpecialLocation (juce::File::tempDirectory).getChildFile ("kick.wav");
    const auto over = editor.getLocalPoint (&panel, panel.waveformDropArea.getCentre());
    editor.getPeer()->handleDragMove ({ juce::StringArray { file.getFullPathName() }, {}, over });
}
} // namespace soundactionscreens

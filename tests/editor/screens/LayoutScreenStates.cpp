/*
 * Puts the sound panel into each layout state for a screenshot, always with sound 0 selected
 * first. The states either click the Layout toggle, or swap in a skin with no sections and lay the
 * panel out again. narrowPanel sets 900 by 600 before the swap, so the new layout uses that size.
 */
#include "tests/editor/screens/LayoutScreenStates.h"

namespace layoutscreens
{
namespace
{
void useEmptySkin (ThwomperV2AudioProcessorEditor& editor)
{
    auto& panel = editor.mainPanel.soundPanel;
    panel.skinLayout = SkinLayout::fromText (R"({"version":4,"sections":{}})");
    // Lays the panel out again at once under the new skin.
    panel.resized();
}
} // namespace

void layoutEditMode (ThwomperV2AudioProcessor&, ThwomperV2AudioProcessorEditor& editor, gui::DesktopWindow&)
{
    editor.mainPanel.selectSound (0);
    editor.mainPanel.layoutButton.triggerClick();
}

void naturalLayout (ThwomperV2AudioProcessor&, ThwomperV2AudioProcessorEditor& editor, gui::DesktopWindow&)
{
    editor.mainPanel.selectSound (0);
    useEmptySkin (editor);
}

void narrowPanel (ThwomperV2AudioProcessor&, ThwomperV2AudioProcessorEditor& editor, gui::DesktopWindow&)
{
    editor.mainPanel.selectSound (0);
    editor.mainPanel.soundPanel.setSize (900, 600);
    useEmptySkin (editor);
}

juce::Component* soundPanel (ThwomperV2AudioProcessorEditor& editor)
{
    return &editor.mainPanel.soundPanel;
}
} // namespace layoutscreens

#include "tests/editor/screens/ScreenStates.h"

namespace
{
void kitView (ThwomperV2AudioProcessor&, ThwomperV2AudioProcessorEditor&) {}

void sequencerView (ThwomperV2AudioProcessor&, ThwomperV2AudioProcessorEditor& editor)
{
    editor.mainPanel.sequencerButton.triggerClick();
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
    };
    return states;
}

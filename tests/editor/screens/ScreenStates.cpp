#include "tests/editor/screens/ScreenStates.h"
#include "tests/editor/screens/SoundPanelScreenStates.h"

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
        { "sound-default-1624x1040", 1624, 1040, soundpanelscreens::defaultSound },
        { "sound-sample-1624x1040", 1624, 1040, soundpanelscreens::soundWithSample },
        { "sound-hit-1624x1040", 1624, 1040, soundpanelscreens::soundBeingHit },
        { "sound-sections-on-1624x1040", 1624, 1040, soundpanelscreens::sectionsOn },
        { "sound-sections-off-1624x1040", 1624, 1040, soundpanelscreens::sectionsOff },
    };
    return states;
}

#pragma once

#include "editor/ThwomperV2AudioProcessorEditor.h"
#include "tests/editor/GuiHarness.h"

// States of the sound panel's actions for thwomper_screens: the rename dialog
// opened by a click in the title strip, and the message naming a dropped
// sample file that was refused.
namespace soundactionscreens
{
void renameDialog (ThwomperV2AudioProcessor&, ThwomperV2AudioProcessorEditor&, gui::DesktopWindow&);
void sampleNotLoaded (ThwomperV2AudioProcessor&, ThwomperV2AudioProcessorEditor&, gui::DesktopWindow&);
} // namespace soundactionscreens

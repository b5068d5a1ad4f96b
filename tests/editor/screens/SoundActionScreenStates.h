#pragma once

#include "editor/ThwomperV2AudioProcessorEditor.h"

// States of the sound panel's actions for thwomper_screens: the rename dialog
// opened from the title strip, and an audio file dragged over the oscillator
// area (the drop highlight).
namespace soundactionscreens
{
void renameDialog (ThwomperV2AudioProcessor&, ThwomperV2AudioProcessorEditor&);
void dropHighlight (ThwomperV2AudioProcessor&, ThwomperV2AudioProcessorEditor&);
} // namespace soundactionscreens

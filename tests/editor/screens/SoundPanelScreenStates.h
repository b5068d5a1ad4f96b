#pragma once

#include "editor/ThwomperV2AudioProcessorEditor.h"
#include "tests/editor/GuiHarness.h"

// States of the KIT page's sound panel for thwomper_screens: sound 1 as the
// start-up kit has it, with a loaded sample, being hit (scope and playheads),
// and with its dispersion and resonator sections on and off. Each prepares
// the processor at 48 kHz and plays on the message thread what a hit needs.
namespace soundpanelscreens
{
void defaultSound (ThwomperV2AudioProcessor&, ThwomperV2AudioProcessorEditor&, gui::DesktopWindow&);
void soundWithSample (ThwomperV2AudioProcessor&, ThwomperV2AudioProcessorEditor&, gui::DesktopWindow&);
void soundBeingHit (ThwomperV2AudioProcessor&, ThwomperV2AudioProcessorEditor&, gui::DesktopWindow&);
void sectionsOn (ThwomperV2AudioProcessor&, ThwomperV2AudioProcessorEditor&, gui::DesktopWindow&);
void sectionsOff (ThwomperV2AudioProcessor&, ThwomperV2AudioProcessorEditor&, gui::DesktopWindow&);
} // namespace soundpanelscreens

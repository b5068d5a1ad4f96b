#pragma once

#include "editor/ThwomperV2AudioProcessorEditor.h"
#include "tests/editor/GuiHarness.h"

// States of the sound panel's arrangement for thwomper_screens: the
// layout-edit mode switched on by the main panel's Layout toggle, the natural
// layout (an empty skin), and the panel alone at a narrow size.
namespace layoutscreens
{
void layoutEditMode (ThwomperV2AudioProcessor&, ThwomperV2AudioProcessorEditor&, gui::DesktopWindow&);
void naturalLayout (ThwomperV2AudioProcessor&, ThwomperV2AudioProcessorEditor&, gui::DesktopWindow&);
void narrowPanel (ThwomperV2AudioProcessor&, ThwomperV2AudioProcessorEditor&, gui::DesktopWindow&);
// The sound panel itself, at its own pixels (the editor sizes its window to
// the canvas in the layout-edit mode, and scales a narrow panel).
juce::Component* soundPanel (ThwomperV2AudioProcessorEditor&);
} // namespace layoutscreens

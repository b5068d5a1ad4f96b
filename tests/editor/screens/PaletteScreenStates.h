#pragma once

#include "tests/editor/screens/ScreenStates.h"

// States for thwomper_screens of what the editor shows beside its panels:
// tooltips and menus over the editor, five-digit values at the smallest
// window, and the first window on a small laptop's screen.
namespace palettescreens
{
void addStates (std::vector<ScreenState>& states);
} // namespace palettescreens

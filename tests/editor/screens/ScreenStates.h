#pragma once

#include "editor/ThwomperV2AudioProcessorEditor.h"
#include "tests/editor/GuiHarness.h"

#include <functional>
#include <string>
#include <vector>

// A named state of the editor that thwomper_screens pictures: the window size
// and what to do to a fresh editor (and its processor) in its window before
// the picture. The message loop runs for a moment between the two.
struct ScreenState
{
    std::string name;
    int width;
    int height;
    std::function<void (ThwomperV2AudioProcessor&, ThwomperV2AudioProcessorEditor&, gui::DesktopWindow&)> prepare;
    // What to picture, when not the editor (a dialog or a menu is a window of
    // its own); nullptr when it is missing.
    std::function<juce::Component* (ThwomperV2AudioProcessorEditor&)> subject = nullptr;
};

// Every state, in picture order. Add a view's states to the table in
// ScreenStates.cpp.
const std::vector<ScreenState>& screenStates();

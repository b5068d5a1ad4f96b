#pragma once

#include <juce_core/juce_core.h>

// The factory tools build the processor, which creates preset folders and tidies
// older presets in the user's configuration. This gives the process an empty
// home of its own: HOME points at a new temporary folder, removed again when the
// object goes away. Throws std::runtime_error when no folder can be made.
class PrivateHome
{
public:
    PrivateHome();
    ~PrivateHome();

    PrivateHome (const PrivateHome&) = delete;
    PrivateHome& operator= (const PrivateHome&) = delete;

private:
    juce::File folder;
};

#pragma once

#include <juce_core/juce_core.h>

// The user's per-user configuration folder, the home of the presets, the skin
// and the debug log (~/.config on Linux). Every such path is derived from here.
// Returns a default (empty) File when the user's home cannot be determined, so
// callers never end up writing to a relative path.
juce::File appDataFolder();

// "<app data>/Thwomper V2": the program's own folder for presets and the log.
juce::File programDataFolder();

#pragma once

// Writes a fuzz target's input into the one file the target reads it from, in
// place: replacing the file through a temporary and a rename on every run
// costs more than most runs' reading does.

#include <juce_core/juce_core.h>

#include <cstddef>

inline void overwriteFuzzInputFile (const juce::File& file, const void* data, std::size_t size)
{
    juce::FileOutputStream out (file);
    out.setPosition (0);
    out.truncate();
    out.write (data, size);
}

#pragma once

// Writes a fuzz target's input into the one file the target reads it from, in
// place and without syncing it to the disk: replacing the file through a
// temporary and a rename, or the framework's stream (which syncs when it
// flushes), costs more than most runs' reading does.

#include <juce_core/juce_core.h>

#include <cstddef>
#include <cstdio>

inline void overwriteFuzzInputFile (const juce::File& file, const void* data, std::size_t size)
{
    if (auto* out = std::fopen (file.getFullPathName().toRawUTF8(), "wb"))
    {
        std::fwrite (data, 1, size, out);
        std::fclose (out);
    }
}

#pragma once

#include <juce_core/juce_core.h>

// What a kit or sound save did: the file it wrote, or why it wrote nothing.
// A refused name writes nothing and changes nothing; a write that failed names
// the file and carries the file system's words for why.
// It converts to true when the file was written.
struct PresetSaveResult
{
    enum class Problem
    {
        none,
        noName,                // empty, or only spaces
        emptyFolderName,       // a part between "/" or "\" is empty or only spaces
        outsidePresetsFolder,  // an absolute path, or ".", ".." or "~" as a part
        factoryFolder,         // passes through a folder "Factory", the built-in presets' place
        unusableCharacters,    // characters that file names cannot hold
        nameTooLong,           // a part longer than a file name may be
        noPresetsFolder,       // there is no application-data folder
        noSound,               // no sound 0..11 to save
        notWritten             // the file could not be written
    };

    Problem problem = Problem::none;
    juce::String name;         // the name as given
    juce::File file;           // the file written, or the one that could not be
    // unusableCharacters: the characters found; notWritten: the file system's reason.
    juce::String detail;

    static PresetSaveResult refused (Problem why, const juce::String& refusedName)
    {
        PresetSaveResult result;
        result.problem = why;
        result.name = refusedName;
        return result;
    }

    bool saved() const { return problem == Problem::none; }
    explicit operator bool() const { return saved(); }
};

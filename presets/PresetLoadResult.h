#pragma once

#include <juce_core/juce_core.h>

// What a kit or sound load did: it applied the preset, or says why it applied
// nothing and which file it could not take. A load that applied nothing
// changed nothing: not the state, the flags, the current kit's name nor the
// last-preset file.
// It converts to true when the preset was applied.
struct PresetLoadResult
{
    enum class Problem
    {
        none,
        notFound,        // no file (or built-in preset) of that key
        tooLarge,        // larger than any preset file we write: not read
        unreadable,      // the file could not be read
        declarations,    // declares a document type or entities, which presets never do
        notPresetText,   // not XML we read: damaged, or built to harm the reader
        notAPreset,      // XML, but neither a kit nor a sound
        noSound          // a sound preset, with no sound 0..11 to load it into
    };

    Problem problem = Problem::none;
    juce::String key;    // the key as given
    juce::File file;     // the user file it read or looked for; none for a built-in preset

    bool loaded() const { return problem == Problem::none; }
    explicit operator bool() const { return loaded(); }
};

#pragma once

#include <juce_core/juce_core.h>

// The factory presets among the embedded files, and their preset keys: the file
// "Default__Rezodo.xml" holds the kit "Kits/Factory/Default/Rezodo", the file
// "Kicks__Kick 01.xml" the sound "Sounds/Factory/Kicks/Kick 01".
namespace FactoryPresets
{
enum class Kind
{
    kit,
    sound
};

// A text that names "<ThwomperSound" but not "<Parameters" (ignoring case) is a
// sound, one that names only "<Parameters" a kit; when it names both or neither,
// a file name holding "__" and not "kit" (ignoring case) makes it a sound.
Kind kindOf (const juce::String& text, const juce::String& fileName);

// The factory key of embedded entry index, or empty when the entry is not a
// preset (not an ".xml" file, no bytes, or not XML).
juce::String keyOfEntry (int index);

// The embedded entry that a factory key names, or -1. Only the text after the
// first "/Factory/" counts: "A/B" is looked for as the file "A__B.xml".
int entryOfKey (const juce::String& key);

// The factory keys of all embedded presets in table order. The embedded data
// never change, so the list is worked out once.
const juce::StringArray& allKeys();

// A key that contains "/Factory/" anywhere names a factory preset.
bool isFactoryKey (const juce::String& key);

// The bytes of embedded entry index as text, one character per byte; empty when
// the entry has no bytes.
juce::String textOfEntry (int index);
} // namespace FactoryPresets

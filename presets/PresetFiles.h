#pragma once

#include "presets/PresetLoadResult.h"

#include <juce_data_structures/juce_data_structures.h>

#include <memory>
#include <optional>

// The two preset file formats. A kit file holds the state tree: root
// "Parameters", one "PARAM" per parameter, the state's other children, and the
// root attribute "type" = "kit". A sound file has the root "ThwomperSound"
// ("type" = "sound", "name"), one sound's "PARAM" children with the sound prefix
// taken off their "id", and that sound's "Sample" when it holds one.
namespace PresetFiles
{
// What a folder's preset files match.
inline const juce::String xmlWildcard ("*.xml");

// 0 to 11: the index of one of the kit's twelve sounds.
bool isSoundIndex (int soundIndex);

// "s01_" to "s12_": the prefix of sound soundIndex's parameter identifiers.
juce::String soundPrefix (int soundIndex);

// The XML of a kit file for a copy of the state tree.
std::unique_ptr<juce::XmlElement> kitXml (const juce::ValueTree& stateCopy);

// The tree of a sound file holding sound soundIndex of a copy of the state tree.
juce::ValueTree soundPresetTree (const juce::ValueTree& stateCopy, int soundIndex, const juce::String& name);

// Writes the framework's default XML text (declaration, two-space indent, CR LF)
// with replaceContent.
juce::Result write (const juce::XmlElement& xml, const juce::File& file);

// Makes bytes the file's whole content: they are written in full beside it
// first and then take its place, so a write that fails half-way (a full disk)
// leaves the old file whole. A failure carries the file system's reason.
juce::Result replaceContent (const juce::File& file, const juce::MemoryBlock& bytes);

// The text of a file (a byte-order mark selects UTF-16 or UTF-8, else UTF-8),
// or nothing when it cannot be read or holds more than maxBytes.
std::optional<juce::String> readText (const juce::File& file, juce::int64 maxBytes);

// The tree of a preset text, or an invalid tree when the text is not XML or is
// hostile (declarations, deep nesting, forged sample sizes).
juce::ValueTree parse (const juce::String& text);

// The tree of a preset text, or an invalid tree and why: the text is refused
// by parse, and names declarations (which parse refuses) or not.
juce::ValueTree parse (const juce::String& text, PresetLoadResult::Problem& why);

// The tree of a preset file, or an invalid tree and why: it cannot be read, is
// larger than any preset file we write, or its text is refused by parse.
juce::ValueTree read (const juce::File& file, PresetLoadResult::Problem& why);

// A sound preset: the root "ThwomperSound", or a "type" of exactly "sound".
bool isSoundPreset (const juce::ValueTree& tree);

// A kit: the root "Parameters" in any letter case, and not a sound preset.
bool isKit (const juce::ValueTree& tree);
} // namespace PresetFiles

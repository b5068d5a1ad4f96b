#pragma once

// The files compiled into the program: the factory kit and sound presets and the
// default skin "ThwomperSkin.json". Each is found by its resource name, made
// from its file name: spaces and dots become "_", any other character that is
// not an ASCII letter, digit or "_" is dropped ("Default__Tech kit 01.xml" is
// "Default__Tech_kit_01_xml").
namespace EmbeddedResources
{
constexpr int count = 48;

// Parallel lists of count entries; the order means nothing.
extern const char* const* const resourceNames;
extern const char* const* const fileNames;

// The entry's bytes, with their count in size; null and 0 when the name is null,
// empty or not in the table. The match is by a 32-bit hash of the name alone
// (31 × hash + byte, bytes taken as signed), so the lookup never allocates or
// compares strings.
const char* getByName (const char* resourceName, int& size);
} // namespace EmbeddedResources

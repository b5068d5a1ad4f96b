/*
 * Turns a failed preset load into a dialog title and message. The title and the kind word depend
 * on whether the key lies under "Sounds/" or the problem is noSound. The message names the file by
 * its full path, or a built-in preset by its quoted key, and gives the cause for each problem. It
 * always ends by saying nothing was changed.
 */
#include "editor/LoadProblemMessages.h"
#include "editor/SaveProblemMessages.h"

namespace LoadProblemMessages
{
namespace
{
using Problem = PresetLoadResult::Problem;

bool isSound (const PresetLoadResult& result)
{
    return result.problem == Problem::noSound || result.key.startsWith ("Sounds/");
}

// The file on a line of its own; a built-in preset, which has none, by its key.
juce::String theFile (const PresetLoadResult& result)
{
    // A default File marks a built-in preset. The trailing newline or space lets callers append
    // the rest, e.g. "The built-in preset", the quoted key, then "could not be read...".
    return result.file != juce::File() ? "The file\n" + result.file.getFullPathName() + "\n"
                                       : "The built-in preset " + SaveProblemMessages::quoted (result.key) + " ";
}

juce::String why (const PresetLoadResult& result)
{
    const auto kind = juce::String (isSound (result) ? "sound" : "kit");
    // Only the part after the last slash is named: a key "Kits/Rock/Basic" gives the name Basic,
    // quoted.
    const auto name = SaveProblemMessages::quoted (result.key.fromLastOccurrenceOf ("/", false, false));

    switch (result.problem)
    {
        // Here none gives no text, so message returns only the closing "Nothing was changed."
        // sentence.
        case Problem::none:
            break;
        case Problem::notFound:
            return "The " + kind + " " + name + " could not be found. "
                   + (result.file != juce::File() ? "It was looked for as the file\n" + result.file.getFullPathName()
                                                        + "\n\nIt may have been moved, renamed or deleted."
                                                  : juce::String ("This version of the program has no such built-in preset."));
        case Problem::tooLarge:
            return theFile (result) + "is larger than any kit or sound preset, so it was not read.";
        case Problem::unreadable:
            return theFile (result) + "could not be read. Please check that you are allowed to read it.";
        case Problem::declarations:
            return theFile (result) + "declares a document type or entities, which preset files never do. "
                                      "It was refused, so that it cannot harm the program.";
        case Problem::notPresetText:
            return theFile (result) + "is damaged or is not a preset file: its text is not XML that the program can read.";
        case Problem::notAPreset:
            return theFile (result) + "holds XML, but neither a kit nor a sound preset.";
        case Problem::noSound:
            return "No sound is selected. Click a pad's name to choose the sound to load " + name + " into.";
    }

    return {};
}
} // namespace

juce::String title (const PresetLoadResult& result)
{
    return isSound (result) ? "Sound Not Loaded" : "Kit Not Loaded";
}

juce::String message (const PresetLoadResult& result)
{
    return why (result) + "\n\nNothing was changed.";
}
} // namespace LoadProblemMessages

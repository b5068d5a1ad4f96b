/*
 * Turns a preset save result into what the editor shows: a title for the kind of preset, and a
 * message chosen by the result's problem. message quotes the name through quoted, which shortens
 * long names. For the factory-folder refusal it suggests only the name's last path part. For
 * unusable characters it lists them one by one from the result's detail. isNameProblem splits the
 * problems into those another typed name would put right and the rest.
 */
#include "editor/SaveProblemMessages.h"

namespace SaveProblemMessages
{
namespace
{
using Problem = PresetSaveResult::Problem;

juce::String kindOf (What what)
{
    // Any value other than kit reads as a sound.
    return what == What::kit ? "kit" : "sound";
}

// The refused characters one by one; the invisible ones by what they are.
juce::String listed (const juce::String& characters)
{
    juce::StringArray shown;
    bool invisible = false;

    // Walks the characters up to the string's terminator; an empty string gives an empty list.
    for (auto p = characters.getCharPointer(); ! p.isEmpty(); ++p)
    {
        // Codes below 32 and code 127 would show as nothing. However many there are, they become a
        // single entry added after the visible ones. For example, "a\tb\n" lists as "a   b   line
        // breaks or tabs".
        if (*p < 32 || *p == 127)
            invisible = true;
        else
            shown.add (juce::String::charToString (*p));
    }

    if (invisible)
        shown.add ("line breaks or tabs");

    // Three spaces keep single characters, such as a slash or a colon, apart when read.
    return shown.joinIntoString ("   ");
}

juce::String lastPartOf (const juce::String& name)
{
    // Cuts at either separator. "Factory/Drums/Snare" gives "Snare" and "Factory\Kick" gives
    // "Kick". A name with no separator comes back whole.
    return name.fromLastOccurrenceOf ("/", false, false).fromLastOccurrenceOf ("\\", false, false);
}
} // namespace

juce::String title (What what)
{
    return what == What::kit ? "Kit Not Saved" : "Sound Not Saved";
}

juce::String message (const PresetSaveResult& result, What what)
{
    // Quoted once here because most of the cases below start with it.
    const auto name = quoted (result.name);

    switch (result.problem)
    {
        case Problem::none:
            // Nothing to tell: the function falls through to the empty string at its end.
            break;
        case Problem::noName:
            return "Please enter a name for the " + kindOf (what) + ".";
        case Problem::emptyFolderName:
            return name + " has an empty folder name between two slashes. Please remove the extra slash or fill in the name.";
        case Problem::outsidePresetsFolder:
            return name + " would be saved outside the presets folder. Please use a plain name, or folders inside it such as \"Drums/My Kit\".";
        case Problem::factoryFolder:
            // The suggestion is the typed name without its folders.
            return "The folder \"Factory\" holds the built-in presets, so nothing can be saved in it. Please choose another name, such as "
                   + quoted (lastPartOf (result.name)) + ".";
        case Problem::unusableCharacters:
            // For this problem the result's detail holds the refused characters, not a reason.
            return name + " contains characters that cannot be used in a file name:\n\n" + listed (result.detail) + "\n\nPlease leave them out.";
        case Problem::nameTooLong:
            return name + " is too long for a file name. Please choose a shorter name.";
        case Problem::noPresetsFolder:
            return "There is no folder to save presets in: your home folder could not be found.";
        case Problem::noSound:
            return "No sound is selected. Click a pad's name to choose the sound to save.";
        case Problem::notWritten:
            // Here detail carries the failure's reason text, and file is the path that could not
            // be written.
            return "The " + kindOf (what) + " could not be written to the file\n" + result.file.getFullPathName() + "\n\nReason: " + result.detail
                   + "\n\nPlease check that the folder can be written to and that the disk has room.";
    }

    // Reached for none, and for any value outside the listed enumerators.
    return {};
}

juce::String quoted (const juce::String& name)
{
    constexpr int longest = 60;
    // A name over 60 characters keeps its first 60 and gains "..." inside the quotes. A
    // 61-character name therefore shows as 63 characters plus the two quotes; a 60-character name
    // is left as it is.
    return "\"" + (name.length() > longest ? name.substring (0, longest) + "..." : name) + "\"";
}

bool isNameProblem (Problem problem)
{
    // The first group is refusals of the typed name. A missing presets folder, a missing sound and
    // a failed write all come from elsewhere, so retyping would not help.
    switch (problem)
    {
        case Problem::noName:
        case Problem::emptyFolderName:
        case Problem::outsidePresetsFolder:
        case Problem::factoryFolder:
        case Problem::unusableCharacters:
        case Problem::nameTooLong:
            return true;
        case Problem::none:
        case Problem::noPresetsFolder:
        case Problem::noSound:
        case Problem::notWritten:
            return false;
    }

    // Only a value outside the enumerators gets here.
    return false;
}
} // namespace SaveProblemMessages

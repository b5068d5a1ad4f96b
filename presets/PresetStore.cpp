/*
 * Maps preset keys such as "Kits/Rock/Big" to XML files below a Presets folder in the program's
 * data folder, lists the keys for the menu and keeps the last key used in a ".last-preset" file
 * there. An empty juce::File stands for "no folder" throughout, and each function returns empty or
 * false on it. Typed names are checked strictly before a save; stored keys only have to stay
 * inside their folder.
 */
#include "presets/FactoryPresets.h"
#include "presets/PresetFiles.h"
#include "presets/PresetManager.h"
#include "state/AppDataFolder.h"
#include "state/DebugLog.h"

#include <optional>

namespace
{
// Far more than any preset key; a larger file is not one we wrote.
constexpr juce::int64 maxLastPresetFileBytes = 64 * 1024;

juce::String withoutKindPrefix (const juce::String& name)
{
    // Strips one prefix, matched exactly: "Sounds/Bass/Deep" gives "Bass/Deep", while "kits/x"
    // comes back unchanged.
    if (name.startsWith ("Kits/"))
        return name.substring (5);

    if (name.startsWith ("Sounds/"))
        return name.substring (7);

    return name;
}

// The path elements of a name below a presets folder ("/" and backslash both
// separate), or nothing when the name could reach outside that folder.
std::optional<juce::StringArray> elementsInsideFolder (const juce::String& name)
{
    if (name.isEmpty() || juce::File::isAbsolutePath (name))
        return {};

    const auto elements = juce::StringArray::fromTokens (name, "/\\", "");

    // Empty elements, as in "a//b" or after a trailing "/", are refused; unlike typed names, an
    // element of spaces passes here.
    for (const auto& element : elements)
        if (element.isEmpty() || element == "." || element == ".." || element == "~")
            return {};

    return elements;
}

juce::File xmlFileBelow (const juce::File& folder, const juce::StringArray& elements)
{
    // Rejoins with "/", so a backslash used as a separator also makes a subfolder: {"Bass",
    // "Deep"} gives Bass/Deep.xml below the folder.
    return folder.getChildFile (elements.joinIntoString ("/") + ".xml");
}

// A folder "Factory" would give a user file a factory preset's key, under which
// it could never be loaded.
bool passesThroughFactoryFolder (const juce::StringArray& elements)
{
    // The last element is the preset's own name, so "Drums/Factory" passes while "Factory/Kick"
    // does not; the compare is exact.
    for (int i = 0; i < elements.size() - 1; ++i)
        if (elements[i] == "Factory")
            return true;

    return false;
}

// A preset travels between computers: characters that one system or another
// refuses in file names are refused on every one. The separators are not among them.
const juce::String refusedInFileNames ("<>:\"|?*");

// Room for ".xml" and for the temporary name that a write uses beside the file,
// within the 255 bytes that a file name may take.
constexpr int maxNameElementBytes = 200;

juce::String unusableCharactersIn (const juce::String& name)
{
    juce::String found;

    // Walks code points; control characters (below 32, and 127) count too, each reported once in
    // first-found order: "a?b?:" gives "?:".
    for (auto p = name.getCharPointer(); ! p.isEmpty(); ++p)
    {
        const auto c = *p;

        if ((c < 32 || c == 127 || refusedInFileNames.containsChar (c)) && ! found.containsChar (c))
            found += juce::String::charToString (c);
    }

    return found;
}

// Why a typed name (without its kind) cannot name a file below a presets folder.
PresetSaveResult::Problem problemWithName (const juce::String& name)
{
    using Problem = PresetSaveResult::Problem;

    // The first failing check names the problem, so "a//b?" reports emptyFolderName, not
    // unusableCharacters.
    if (name.trim().isEmpty())
        return Problem::noName;

    if (juce::File::isAbsolutePath (name))
        return Problem::outsidePresetsFolder;

    const auto elements = juce::StringArray::fromTokens (name, "/\\", "");

    for (const auto& element : elements)
    {
        if (element.trim().isEmpty())
            return Problem::emptyFolderName;

        if (element == "." || element == ".." || element == "~")
            return Problem::outsidePresetsFolder;
    }

    if (unusableCharactersIn (name).isNotEmpty())
        return Problem::unusableCharacters;

    // Counts UTF-8 bytes, not characters: 100 two-byte characters make 200 and pass, while 101
    // make 202 and are refused.
    for (const auto& element : elements)
        if ((int) element.getNumBytesAsUTF8() > maxNameElementBytes)
            return Problem::nameTooLong;

    return passesThroughFactoryFolder (elements) ? Problem::factoryFolder : Problem::none;
}

juce::File lastPresetFile()
{
    const auto root = PresetManager::getPresetsRoot();
    return root == juce::File() ? juce::File() : root.getChildFile (".last-preset");
}
} // namespace

juce::File PresetManager::getPresetsRoot()
{
    const auto programFolder = programDataFolder();
    return programFolder == juce::File() ? juce::File() : programFolder.getChildFile ("Presets");
}

juce::File PresetManager::getKitsFolder() const
{
    const auto root = getPresetsRoot();
    return root == juce::File() ? juce::File() : root.getChildFile ("Kits");
}

juce::File PresetManager::getSoundsFolder() const
{
    const auto root = getPresetsRoot();
    return root == juce::File() ? juce::File() : root.getChildFile ("Sounds");
}

void PresetManager::findPresetFiles (juce::StringArray& keys, const juce::File& folder, const juce::String& prefix) const
{
    if (folder == juce::File() || ! folder.exists())
        return;

    // Searches subfolders too and drops the four characters of ".xml", so Kits/Rock/Big.xml
    // becomes "Kits/Rock/Big".
    for (const auto& file : folder.findChildFiles (juce::File::findFiles, true, PresetFiles::xmlWildcard, juce::File::FollowSymlinks::noCycles))
        keys.add (prefix + "/" + file.getRelativePathFrom (folder).dropLastCharacters (4));
}

juce::StringArray PresetManager::listPresetKeys() const
{
    juce::StringArray keys;
    findPresetFiles (keys, getKitsFolder(), "Kits");
    findPresetFiles (keys, getSoundsFolder(), "Sounds");

    // Only the top level of the Presets folder is read; its files are listed as kits, and
    // findUserPresetFile looks there last.
    if (const auto root = getPresetsRoot(); root != juce::File() && root.isDirectory())
        for (const auto& file : root.findChildFiles (juce::File::findFiles, false, PresetFiles::xmlWildcard))
            keys.add ("Kits/" + file.getFileName().dropLastCharacters (4));

    // A factory key already listed from a user file is not added twice; the sort ignores case.
    for (const auto& key : FactoryPresets::allKeys())
        keys.addIfNotAlreadyThere (key);

    keys.sort (true);
    return keys;
}

juce::String PresetManager::readLastPresetKey() const
{
    const auto file = lastPresetFile();

    if (file == juce::File() || ! file.existsAsFile())
        return {};

    // A failed read, or a file over the limit, gives an empty key.
    return PresetFiles::readText (file, maxLastPresetFileBytes).value_or (juce::String()).trim();
}

bool PresetManager::writeLastPresetKey (const juce::String& key)
{
    const auto file = lastPresetFile();

    if (file == juce::File())
        return false;

    juce::MemoryBlock text;

    {
        // The block holds exactly the written bytes only once the stream is destroyed, so the
        // stream lives in its own scope.
        juce::MemoryOutputStream out (text, false);
        out.writeText (key, false, false, "\r\n");
    }

    return PresetFiles::replaceContent (file, text);
}

juce::String PresetManager::startupPresetKey() const
{
    const auto key = readLastPresetKey();
    // A remembered key whose file is gone is no longer listed, so startup falls back to
    // startupFactoryKit, as it does when nothing is remembered.
    return key.isNotEmpty() && listPresetKeys().contains (key) ? key : juce::String (startupFactoryKit);
}

PresetSaveResult PresetManager::fileForTypedName (const juce::File& folder, const juce::String& name)
{
    const auto plainName = withoutKindPrefix (name);
    PresetSaveResult target;
    target.name = name;
    // A missing folder is reported before anything about the name; the result keeps the name as
    // typed, but only the part after the prefix is checked.
    target.problem = folder == juce::File() ? PresetSaveResult::Problem::noPresetsFolder : problemWithName (plainName);

    if (target.problem == PresetSaveResult::Problem::unusableCharacters)
        target.detail = unusableCharactersIn (plainName);

    if (target.saved())
    {
        target.file = xmlFileBelow (folder, juce::StringArray::fromTokens (plainName, "/\\", ""));

        // Checks the resolved file as well as its elements.
        if (! target.file.isAChildOf (folder))
            target.problem = PresetSaveResult::Problem::outsidePresetsFolder;
    }

    if (! target.saved())
        DebugLog ("Preset name refused: " + name);

    return target;
}

juce::File PresetManager::findUserPresetFile (const juce::String& key) const
{
    const auto elements = elementsInsideFolder (withoutKindPrefix (key));

    if (! elements.has_value())
        return {};

    // Tries the kits folder, then sounds, then the Presets folder itself; with the prefix gone,
    // the first file that exists is returned.
    for (const auto& folder : { getKitsFolder(), getSoundsFolder(), getPresetsRoot() })
        if (folder != juce::File())
            if (const auto file = xmlFileBelow (folder, *elements); file.existsAsFile())
                return file;

    return {};
}

juce::File PresetManager::userPresetFileOfKey (const juce::String& key) const
{
    const auto elements = elementsInsideFolder (withoutKindPrefix (key));
    // Only a "Sounds/" key goes to the sounds folder; every other key, with or without "Kits/",
    // goes to kits. The file need not exist.
    const auto folder = key.startsWith ("Sounds/") ? getSoundsFolder() : getKitsFolder();

    if (! elements.has_value() || folder == juce::File())
        return {};

    return xmlFileBelow (folder, *elements);
}

/*
 * Tidies an older preset layout at start-up. migrateLegacyPresets first deletes every file under
 * the presets root that is byte-identical to an embedded factory preset. It then moves top-level
 * XML files into the Kits folder. XML files under "Sounds_" go into the Sounds folder with their
 * subfolders kept, and "Sounds_" is removed once it holds no files. moveLegacyPresetFile never
 * overwrites: a clash with identical content drops the source, and any other clash leaves both
 * files.
 */
#include "presets/EmbeddedResources.h"
#include "presets/PresetFiles.h"
#include "presets/PresetManager.h"

namespace
{
juce::Array<juce::File> xmlFilesBelow (const juce::File& folder, bool recursive)
{
    return folder.findChildFiles (juce::File::findFiles, recursive, PresetFiles::xmlWildcard, juce::File::FollowSymlinks::noCycles);
}
} // namespace

void PresetManager::migrateLegacyPresets()
{
    const auto root = getPresetsRoot();

    // No app-data folder, or no presets root yet: there is nothing to migrate.
    if (root == juce::File() || ! root.exists())
        return;

    // Deletion runs first, so factory copies are never moved into the new folders.
    for (const auto& file : xmlFilesBelow (root, true))
        if (isFactoryPresetCopy (file))
            file.deleteFile();

    // Non-recursive, so files already inside the Kits or Sounds subfolders are not touched here.
    for (const auto& file : xmlFilesBelow (root, false))
        moveLegacyPresetFile (file, getKitsFolder().getChildFile (file.getFileName()));

    const auto legacySounds = root.getChildFile ("Sounds_");

    if (! legacySounds.isDirectory())
        return;

    for (const auto& file : xmlFilesBelow (legacySounds, true))
    {
        const auto relativePath = file.getRelativePathFrom (legacySounds);
        const auto lastSeparator = juce::jmax (relativePath.lastIndexOfChar ('/'), relativePath.lastIndexOfChar ('\\'));
        // "Kicks/Kick 01.xml" gives the folder "Kicks"; a file directly in "Sounds_" gives an
        // empty folder and lands at the top of Sounds.
        const auto folder = lastSeparator >= 0 ? relativePath.substring (0, lastSeparator) : juce::String();

        auto name = file.getFileNameWithoutExtension();

        // Drops everything up to the first "__": "Kicks__Kick 01" becomes "Kick 01".
        if (name.contains ("__"))
            name = name.fromFirstOccurrenceOf ("__", false, false);

        const auto destinationFolder = folder.isEmpty() ? getSoundsFolder() : getSoundsFolder().getChildFile (folder);
        moveLegacyPresetFile (file, destinationFolder.getChildFile (name + ".xml"));
    }

    // Anything else the user kept there (samples, notes) keeps the folder alive.
    if (legacySounds.findChildFiles (juce::File::findFiles, true, "*", juce::File::FollowSymlinks::noCycles).isEmpty())
        legacySounds.deleteRecursively();
}

// Only a file with the name and the size of a factory preset is read: user
// kits may be large, and the start-up runs whenever a host builds a plug-in.
bool PresetManager::isFactoryPresetCopy (const juce::File& file)
{
    const auto fileName = file.getFileName();

    for (int index = 0; index < EmbeddedResources::count; ++index)
    {
        const juce::String entryFileName (EmbeddedResources::fileNames[index]);

        if (! entryFileName.endsWith (".xml"))
            continue;

        // A copy may carry the full resource file name or only the part after the last "__", such
        // as "Kick 01.xml".
        const auto shortName = entryFileName.fromLastOccurrenceOf ("__", false, false);

        if (fileName != entryFileName && fileName != shortName)
            continue;

        int size = 0;
        const auto* data = EmbeddedResources::getByName (EmbeddedResources::resourceNames[index], size);
        juce::MemoryBlock bytes;

        if (size > 0 && file.getSize() == size && file.loadFileAsData (bytes) && bytes.matches (data, (size_t) size))
            return true;
    }

    return false;
}

void PresetManager::moveLegacyPresetFile (const juce::File& source, const juce::File& destination)
{
    // Source and destination name the same file, ignoring case, so there is nothing to move.
    if (source.getFullPathName().equalsIgnoreCase (destination.getFullPathName()))
        return;

    destination.getParentDirectory().createDirectory();

    if (destination.exists())
    {
        // Compared piece by piece, never read whole.
        if (source.hasIdenticalContentTo (destination))
            source.deleteFile();

        return;
    }

    source.moveFileTo (destination);
}

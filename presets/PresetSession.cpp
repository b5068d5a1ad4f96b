// The preset library's part of a host's state block: the current kit's name
// and what of it is unsaved. It belongs to the session, not to the kit: a
// project reopened, or the standalone program started again, still knows
// which kit it edits and asks before that work is replaced. Kit files never
// carry it. An older build finds its own children by name and passes over it.

#include "presets/PresetManager.h"
#include "state/StateNumbers.h"

namespace
{
const juce::Identifier sessionType ("PresetSession"), presetProperty ("preset"), kitModifiedProperty ("kitModified"),
    soundsModifiedProperty ("soundsModified");
} // namespace

void PresetManager::writeSession (juce::ValueTree& stateCopy) const
{
    const std::scoped_lock lock (stateLock);
    juce::ValueTree session (sessionType);
    session.setProperty (presetProperty, currentPresetName, nullptr);
    session.setProperty (kitModifiedProperty, kitModified.load() ? 1 : 0, nullptr);

    juce::String sounds;

    for (const auto& flag : soundModified)
        sounds << (flag.load() ? "1" : "0");

    session.setProperty (soundsModifiedProperty, sounds, nullptr);

    takeSession (stateCopy);
    stateCopy.appendChild (session, nullptr);
}

// An older build keeps a restored session in its state as it came, and writes
// its own children after it: only a session that ends the tree is the one
// written with it. A stale one would name a kit the state no longer holds.
juce::ValueTree PresetManager::takeSession (juce::ValueTree& tree)
{
    const auto last = tree.getChild (tree.getNumChildren() - 1);
    const auto session = last.hasType (sessionType) ? last : juce::ValueTree();

    for (auto found = tree.getChildWithName (sessionType); found.isValid(); found = tree.getChildWithName (sessionType))
        tree.removeChild (found, nullptr);

    return session;
}

// Only flags are set: nothing is announced, as the restored work is as
// unsaved, and as saved in the host's project, as it was.
void PresetManager::restoreSession (const juce::ValueTree& session)
{
    const std::scoped_lock lock (stateLock);

    if (const auto name = session[presetProperty].toString(); name.isNotEmpty())
        currentPresetName = name;

    kitModified = integerIn (session[kitModifiedProperty]) != 0;
    const auto sounds = session[soundsModifiedProperty].toString();

    for (size_t i = 0; i < soundModified.size(); ++i)
        soundModified[i] = (int) i < sounds.length() && sounds[(int) i] == '1';

    ++sessionsRestored;
}

juce::String PresetManager::getCurrentPresetName() const
{
    const std::scoped_lock lock (stateLock);
    return currentPresetName;
}

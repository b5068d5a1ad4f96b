#pragma once

#include "presets/PresetLoadResult.h"
#include "presets/PresetSaveResult.h"
#include "presets/PresetTreeNode.h"
#include "state/SampleCodec.h"
#include "state/SoundParameterTable.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <array>
#include <atomic>
#include <functional>
#include <map>
#include <mutex>

// The preset library: kit and sound preset files, user and factory, the
// last-preset file, the unsaved-changes flags of the kit and of each sound, the
// one-sound clipboard, evolve, the preset menu tree, and the tidying of older
// preset folders. It works on the processor's parameter state and reaches the
// rest of the processor (samples, note map, names, sequencer) only through the
// four function objects. Everything but the listener runs on the message thread.
// The operations that read or change the parameter state hold the processor's
// state lock, as the host's state save and restore do; the listener never takes
// it, since it runs inside the framework's own lock of the state.
class PresetManager : public juce::ValueTree::Listener
{
public:
    PresetManager (juce::AudioProcessorValueTreeState& state, std::recursive_mutex& stateLock);
    ~PresetManager() override;

    //==============================================================================
    // Set by the processor; each is called only when set.

    // Decodes WAV bytes into sound 0..11; an empty block clears the sound's sample.
    std::function<void (int soundIndex, const juce::MemoryBlock& wavBytes)> onLoadSample;
    // After a kit replaced the state: samples, note map and sequencer of the kit.
    std::function<void (const juce::ValueTree& kitTree)> onKitLoaded;
    // Before a kit is written: adds sound metadata, note map and sequencer to the copy.
    std::function<void (juce::ValueTree& kitCopy)> onBeforeKitSave;
    // After onKitLoaded: the sounds' names, mutes and solos of the kit.
    std::function<void (const juce::ValueTree& kitTree)> onKitMetadataLoaded;
    // A sound preset's sample was left out (a kit's are onKitLoaded's to find), and why.
    std::function<void (int soundIndex, SampleImport why)> onSampleDropped;

    juce::AudioProcessorValueTreeState& parameters;

    juce::String currentPresetName { "Default" };
    std::atomic<bool> kitModified { false };
    std::array<std::atomic<bool>, numSounds> soundModified {};
    // Set while loadPreset runs, so that its changes mark nothing. Atomic because
    // a host may ask for the state (and so fire the listener) on another thread.
    std::atomic<bool> loading { false };

    // The sound clipboard: parameter names without the sound prefix, and values.
    std::map<juce::String, float> clipboardValues;
    juce::MemoryBlock clipboardSample;
    bool clipboardHasSample = false;

    //==============================================================================
    // Preset store

    // "<app data>/Thwomper V2/Presets"; an empty File when there is no app-data
    // folder. The folder getters create nothing.
    static juce::File getPresetsRoot();
    juce::File getKitsFolder() const;
    juce::File getSoundsFolder() const;

    // Appends prefix + "/" + the relative path without ".xml" of every "*.xml"
    // file under folder, at any depth.
    void findPresetFiles (juce::StringArray& keys, const juce::File& folder, const juce::String& prefix) const;

    // Every user and factory preset key, sorted ignoring case.
    juce::StringArray listPresetKeys() const;

    // The key in the last-preset file, trimmed; empty when there is none.
    juce::String readLastPresetKey() const;

    // The kit to load at start-up: the last preset when the key list holds it,
    // otherwise the factory kit "Kits/Factory/Default/Rezodo".
    juce::String startupPresetKey() const;

    static constexpr const char* startupFactoryKit = "Kits/Factory/Default/Rezodo";

    //==============================================================================
    // Load and save

    // Applies a kit (whatever soundIndex is) or a sound preset (into sound
    // soundIndex; nothing with an index outside 0..11). What the file holds
    // decides which, never the key. A missing, unreadable or foreign file loads
    // nothing. Sample data that is not a readable WAV, or that would take the
    // state's samples past what a host's restore accepts, counts as no sample.
    // Returns whether it applied the preset, or why it applied nothing.
    PresetLoadResult loadPreset (const juce::String& key, int soundIndex);

    // Writes the whole state as "Kits/" + name + ".xml" (a leading "Kits/" or
    // "Sounds/" of name is dropped). Refused, with nothing changed, when the name
    // is empty or blank, would leave the Kits folder, would pass through a
    // folder "Factory", or holds what a file name cannot. Returns the file
    // written, or why nothing was.
    PresetSaveResult saveKit (const juce::String& name);

    // Writes sound soundIndex (0..11) as "Sounds/" + name + ".xml", with the same
    // refusals as saveKit. Returns the file written, or why nothing was.
    PresetSaveResult saveSound (int soundIndex, const juce::String& name);

    //==============================================================================
    // The session: the current kit's name and what of it is unsaved, which a
    // host's state block carries ("PresetSession") and kit files never do.

    // Puts the session into a copy of the state that becomes a state block.
    void writeSession (juce::ValueTree& stateCopy) const;
    // Takes the session out of a tree (a restored state, a kit), so that the
    // parameter state never holds one; returns it when it is the tree's last
    // child (where it is written), or an invalid tree.
    static juce::ValueTree takeSession (juce::ValueTree& tree);
    // Brings back the name and flags of a session as it was saved, and
    // announces nothing. Without a session (an older block) the kit and its
    // sounds count as unmodified and the name stays.
    void restoreSession (const juce::ValueTree& session);
    // Goes up with every restored session, so that an editor can follow.
    std::atomic<int> sessionsRestored { 0 };

    // currentPresetName, read under the state lock: a host may restore on
    // another thread.
    juce::String getCurrentPresetName() const;

    //==============================================================================
    // Clipboard and evolve

    void copySound (int soundIndex);
    void pasteSound (int soundIndex);

    // Nudges each parameter of the sound but its routing, pan, volume and
    // waveform by up to ±amount of its normalised range, with a freshly seeded
    // generator; the second form takes the generator.
    void evolveSound (int soundIndex, float amount);
    void evolveSound (int soundIndex, float amount, juce::Random& random);

    //==============================================================================
    // Preset menu

    // The tree of listPresetKeys: root "Presets", a folder per path element
    // ("/" or a backslash), each folder's children sorted folders first, then by name
    // ignoring case.
    PresetTreeNode buildPresetTree() const;
    static PresetTreeNode buildPresetTree (const juce::StringArray& keys);

    //==============================================================================
    // Older preset folders: factory copies removed, top-level kits moved into
    // Kits, "Sounds_" moved into Sounds. Runs at construction.
    void migrateLegacyPresets();

    //==============================================================================
    // Change tracking

    // Parameter changes reach the state, and so the modified flags, on the
    // parameter tree's timer, up to half a second later: this takes them in now.
    void takeInParameterChanges();

    void valueTreePropertyChanged (juce::ValueTree& tree, const juce::Identifier& property) override;
    void valueTreeChildAdded (juce::ValueTree& parent, juce::ValueTree& child) override;
    void valueTreeChildRemoved (juce::ValueTree& parent, juce::ValueTree& child, int index) override;

private:
    std::recursive_mutex& stateLock;

    // The file for a typed name in folder, or why the name is refused.
    static PresetSaveResult fileForTypedName (const juce::File& folder, const juce::String& name);
    static bool writeLastPresetKey (const juce::String& key);
    // Writes the XML to the target's file; a failure turns the target into notWritten.
    static void writePresetFile (const std::unique_ptr<juce::XmlElement>& xml, PresetSaveResult& target);
    juce::File findUserPresetFile (const juce::String& key) const;
    // Where the user file of a key would be: in the Sounds folder for a
    // "Sounds/" key, else in the Kits folder; none for a key that would leave them.
    juce::File userPresetFileOfKey (const juce::String& key) const;
    // The preset's tree; an invalid one when there is none, with result's
    // problem saying why. A user preset's file goes into result.
    juce::ValueTree readPresetTree (const juce::String& key, PresetLoadResult& result) const;

    void applySoundPreset (const juce::ValueTree& preset, int soundIndex);
    void applyKit (const juce::String& key, const juce::ValueTree& kit);
    void setSoundValuesInState (int soundIndex, const std::map<juce::String, float>& valuesByName);
    void storeSampleInState (int soundIndex, const juce::MemoryBlock* wavBytes);
    void clearModifiedFlags();

    static void insertPresetPath (PresetTreeNode& node, const juce::String& key);
    static bool comparePresetTreeNodes (const PresetTreeNode& a, const PresetTreeNode& b);
    static void sortPresetTree (PresetTreeNode& folder);

    static bool isFactoryPresetCopy (const juce::File& file);
    static void moveLegacyPresetFile (const juce::File& source, const juce::File& destination);

    JUCE_DECLARE_NON_COPYABLE (PresetManager)
};

#pragma once

#include "engine/Sound.h"
#include "engine/SoundParams.h"
#include "presets/PresetManager.h"
#include "processor/AudioThreadEdits.h"
#include "processor/SequencerClock.h"
#include "processor/TwoStateParameter.h"
#include "state/SampleCodec.h"
#include "state/SamplesElement.h"
#include "state/SoundParameterTable.h"

#include <juce_audio_processors/juce_audio_processors.h>
#include <array>
#include <atomic>
#include <functional>
#include <mutex>
#include <optional>
#include <vector>

constexpr int numPatterns = 4;
constexpr int numSequencerRows = 12;
constexpr int maxStepsPerBar = 48;
constexpr int numSongSlots = 16;
constexpr int numOutputBuses = 12;
constexpr int firstSoundNote = 36;

// The plug-in instance: twelve drum sounds with their parameters, the step
// sequencer, the note map and the preset manager. The fields that the editor
// and the audio thread share are public atomics; the state tree is read and
// written under the state lock, never by the audio thread, and the sound names
// are published whole, so that the editor never waits for a restore.
class ThwomperV2AudioProcessor : public juce::AudioProcessor
{
public:
    ThwomperV2AudioProcessor();
    ~ThwomperV2AudioProcessor() override;

    const juce::String getName() const override;

    void prepareToPlay (double sampleRate, int samplesPerBlock) override;
    void releaseResources() override;
    void processBlock (juce::AudioBuffer<float>&, juce::MidiBuffer&) override;
    using juce::AudioProcessor::processBlock;

    double getTailLengthSeconds() const override;
    bool acceptsMidi() const override;
    bool producesMidi() const override;
    bool isMidiEffect() const override;

    juce::AudioProcessorEditor* createEditor() override;
    bool hasEditor() const override;

    // Builds the editor window. The processor layer has no GUI code: the
    // plug-in's entry point, which knows the editor layer, sets it; a processor
    // made without it (as in tests) has no editor.
    using EditorFactory = juce::AudioProcessorEditor* (*) (ThwomperV2AudioProcessor&);
    EditorFactory editorFactory = nullptr;

    int getNumPrograms() override;
    int getCurrentProgram() override;
    void setCurrentProgram (int index) override;
    const juce::String getProgramName (int index) override;
    void changeProgramName (int index, const juce::String& newName) override;

    void getStateInformation (juce::MemoryBlock& destData) override;
    void setStateInformation (const void* data, int sizeInBytes) override;

    // Public so that the editor and tests can ask it directly: the framework
    // never passes it a layout with a different number of buses.
    bool isBusesLayoutSupported (const BusesLayout& layouts) const override;

    static juce::AudioProcessorValueTreeState::ParameterLayout createParameterLayout();

    // Copies sound soundIndex's live parameter values into soundParams[soundIndex].
    // Audio thread: no lookup, allocation or lock.
    void snapshotSoundParams (int soundIndex) noexcept;

    double getPreparedSampleRate() const noexcept { return preparedSampleRate; }

    //==============================================================================
    // Kit edits
    // Every write of what a kit save stores besides parameters, names and
    // samples (steps, velocities, resolutions, tempo, song chain and mode, the
    // note map, row and pad mute and solo) goes through these, whoever makes
    // it: the editor, the keys, remote control on the audio thread. Each makes
    // its change in one atomic step (toggles cannot lose one another), and a
    // change marks the kit modified and tells the host. On the audio thread
    // (EditThread::audio) the telling is only a flag that the message thread
    // takes up within a few tens of milliseconds. Out-of-range indices are ignored.
    enum class EditThread
    {
        message,
        audio
    };

    // Outside song mode: immediate while stopped, at the bar end while playing
    // (no kit edit: the current pattern is not saved). In song mode: rewrites
    // chain slot 0 while stopped, the next slot while playing.
    // A pattern outside 0..3 is ignored.
    void selectPattern (int pattern, EditThread = EditThread::message);
    void setSongMode (bool on);
    // A start also restarts the free-running clock at the first tick of the bar.
    // Transport only: no kit edit.
    void setPlaying (bool on);
    // Steps per bar of resolution index 0..5 (8, 12, 16, 24, 32, 48); below 0 gives 8, above 5 gives 48.
    static int stepsPerBarForResolution (int index) noexcept;
    // The velocity is clamped to 0.01..1 and stored even for an off step.
    void setStep (int pattern, int row, int step, bool on, float velocity);
    // Turns the step on or off in one atomic step and gives it the velocity.
    void toggleStep (int pattern, int row, int step, float velocity);
    // Every step of every row of the pattern, also those beyond a row's resolution.
    void writePattern (int pattern, const bool (&on)[numSequencerRows][maxStepsPerBar],
                       const float (&velocities)[numSequencerRows][maxStepsPerBar]);
    float getStepVelocity (int pattern, int row, int step) const;   // 1.0 out of range
    bool isStepOn (int pattern, int row, int step) const;           // false out of range
    void setRowResolution (int row, int resolutionIndex);            // 0..5
    void setTempo (float beatsPerMinute);                            // clamped to 40..240; not a number: ignored
    void cycleSongChainSlot (int slot);                              // its pattern + 1, after 4 comes 1
    void toggleRowMute (int row, EditThread = EditThread::message);
    void toggleRowSolo (int row, EditThread = EditThread::message);
    void togglePadMute (int soundIndex);
    void togglePadSolo (int soundIndex);
    void setNoteMapEntry (int pad, int soundIndex);                  // 0..11

    // Marks the kit modified and tells the host: at once from any other
    // thread, through the audio-thread flag (wait-free) from the audio thread.
    void announceKitEdit (EditThread thread);

    //==============================================================================
    // State tree, samples and preset callbacks
    // Any thread but the audio thread. State operations (state block, sample
    // import, preset callbacks, sound names) are serialised by one lock that
    // the audio thread never takes; samples reach the sounds through their
    // non-blocking hand-off.

    // The state tree's children besides the parameters. A reader leaves its
    // fields as they are when the tree lacks its child; a writer replaces its
    // child with a fresh one at the end of the tree.
    void writeMidiMapping (juce::ValueTree& tree);
    void readMidiMapping (const juce::ValueTree& tree);
    void writeSoundMetadata (juce::ValueTree& tree);
    void readSoundMetadata (const juce::ValueTree& tree);
    void writeSequencerState (juce::ValueTree& tree);
    void readSequencerState (const juce::ValueTree& tree);

    // Gives each sound the sample of its entry in the tree's "Samples"; a sound
    // without a readable entry is left with no sample, so that what plays is
    // what the next save stores. An entry whose data gives no sample loses
    // its data in the tree (which a kit load has made the live state by
    // now) and is kept for the editor to tell (takeDroppedSamples).
    void readSamples (const juce::ValueTree& tree);

    // The stored samples that state restores and preset loads left out since
    // the last call, the latest for each sound, in the order they were left
    // out; each was written to the debug log. Any thread.
    std::vector<DroppedSample> takeDroppedSamples();

    // Imports an audio file into a sound and keeps it in the state as 16-bit
    // WAV bytes. A file refused, or an index outside 0..11, changes nothing.
    // Returns whether the sound took the file, or why not.
    SampleImport loadSampleFile (int soundIndex, const juce::File& file);

    // The same in two steps, so that the slow one can run on a worker thread.
    // A file decoded and encoded as the state keeps it; any thread, touching
    // nothing of the processor. stopRequested, when given, is asked between
    // blocks of decoding.
    struct PreparedSample
    {
        std::optional<DecodedSample> decoded;
        juce::MemoryBlock wav;
        SampleImport outcome = SampleImport::notAudio;
    };
    static PreparedSample prepareSampleFile (const juce::File& file, const std::function<bool()>& stopRequested = nullptr);
    // Gives a prepared file to the sound and keeps it in the state, as loadSampleFile does.
    SampleImport takePreparedSample (int soundIndex, const PreparedSample& prepared);

    // The preset manager's callbacks. An empty block clears the sound's sample.
    void loadSampleFromWav (int soundIndex, const juce::MemoryBlock& wav);
    void applyKitExtras (const juce::ValueTree& kit);        // samples, note map, sequencer
    void readKitSoundMetadata (const juce::ValueTree& kit);  // names, mute and solo
    void writeKitExtras (juce::ValueTree& kit);               // names, note map, sequencer

    // Any thread, without waiting: a host may restore a state on its own
    // thread while the editor paints the names (each sound publishes its
    // name whole).
    juce::String getSoundName (int soundIndex) const;
    // A name is kept by kit saves: a rename marks the kit modified.
    void renameSound (int soundIndex, const juce::String& newName);

    //==============================================================================
    // Editor support (message thread)

    // The editor window's last size, kept in the state tree as "editorWidth"
    // and "editorHeight": it travels with the host state and kit files but is
    // not an edit of the kit. Empty while the tree has no "editorWidth"; a
    // missing "editorHeight" reads as 0.
    struct EditorSize
    {
        int width = 0;
        int height = 0;
    };
    std::optional<EditorSize> getStoredEditorSize() const;
    void storeEditorSize (EditorSize size);

    // Tells the host that the saved state changed without a parameter changing
    // (sequencer, note map, mute and solo, names, samples, kit and sound loads),
    // so that it offers to save the project.
    void announceStateChange();

    juce::MidiKeyboardState keyboardState;
    // Entry i: the sound that MIDI note 36 + i plays (0..11; anything else plays nothing).
    std::array<std::atomic<int>, numSounds> noteMap {};
    juce::AudioProcessorValueTreeState parameters;
    std::array<Sound, numSounds> sounds;
    juce::AudioBuffer<float> renderScratch;
    std::array<SoundParams, numSounds> soundParams {};
    std::array<std::array<std::atomic<float>*, numParametersPerSound>, numSounds> soundParamPointers {};

    std::atomic<float> cpuLoad { 0.0f };
    std::atomic<int> activeSoundCount { 0 };

    std::atomic<bool> steps[numPatterns][numSequencerRows][maxStepsPerBar] {};
    std::atomic<float> stepVelocities[numPatterns][numSequencerRows][maxStepsPerBar] {};
    std::array<std::atomic<int>, numSequencerRows> rowResolution {};
    std::array<std::atomic<bool>, numSequencerRows> rowMuted {};
    std::array<std::atomic<bool>, numSequencerRows> rowSoloed {};
    std::atomic<bool> playing { false };
    std::atomic<int> currentPattern { 0 };
    std::atomic<int> currentStep { 0 };
    std::atomic<int> queuedPattern { -1 };
    std::atomic<float> bpm { 120.0f };
    std::atomic<int> triggeredRows { 0 };
    std::atomic<bool> songMode { false };
    std::array<std::atomic<int>, numSongSlots> songChain {};
    std::atomic<int> songPosition { 0 };
    SequencerClockState sequencerClock;

private:
    // Declared before the preset manager, which is built with a reference to it.
    mutable std::recursive_mutex stateMutex;

public:
    PresetManager presetManager;

private:
    // Tells the host the value each two-state parameter took from a fraction
    // it was sent; a save announces first, so that the host holds what the
    // state holds.
    TwoStateAnnouncer twoStateAnnouncer { *this, stateMutex };

    // The message thread's one poll: the audio thread's edits, and the values
    // two-state parameters took from a host's fractions. Built after the
    // preset manager, whose flag its announcements follow, and the announcer.
    AudioThreadEdits audioThreadEdits { [this] (bool audioThreadEdited)
    {
        if (audioThreadEdited)
            announceStateChange();

        twoStateAnnouncer.announce();
    } };

    static BusesProperties twelveStereoOutputs();
    void setSequencerDefaults();
    void fillSoundParamPointers();

    // Logs each left-out sample (from: where it was stored) and keeps it for takeDroppedSamples.
    void noteDroppedSamples (const std::vector<DroppedSample>& dropped, const juce::String& from);
    std::mutex droppedSamplesLock;
    std::vector<DroppedSample> droppedSamples;

    // Audio callback
    void growRenderScratch (int numSamples);
    void clearOutputs (juce::AudioBuffer<float>& buffer, int numSamples) const;
    void handleMidiRemote (juce::MidiBuffer& midi, int numSamples);
    void performRemoteControl (int note);
    bool renderSound (int soundIndex, const std::array<int, numSounds>& noteToSound,
                      const juce::MidiBuffer& midi, int numSamples);
    void chokeOthersInGroup (int soundIndex);
    void addToOutputBus (int soundIndex, juce::AudioBuffer<float>& buffer, int numSamples, bool anySoloed) const;
    void keepOutputsFinite (juce::AudioBuffer<float>& buffer, int numSamples) const noexcept;

    // Sequencer clock (audio thread)
    void runSequencerClock (juce::MidiBuffer& midi, int numSamples);
    void runHostLockedClock (juce::MidiBuffer& midi, int numSamples, double ppq, double hostBpm);
    void runFreeClock (juce::MidiBuffer& midi, int numSamples);
    void fireSequencerTick (juce::MidiBuffer& midi, int tick, int sampleOffset);
    void sendSequencerNoteOffs (juce::MidiBuffer& midi, int sampleOffset);
    void advanceSequencerTick (int tick);
    void endSequencerBar();

    double preparedSampleRate = 44100.0;

    // Room for a block's MIDI (about 3,600 three-byte events), reserved ahead so
    // that the audio thread does not grow a MIDI buffer in normal use.
    static constexpr size_t midiReserveBytes = 32768;

    // The host events that pass the remote-control filter, gathered here before
    // they replace the block's MIDI. Reserved in prepareToPlay.
    juce::MidiBuffer remoteFilteredMidi;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ThwomperV2AudioProcessor)
};

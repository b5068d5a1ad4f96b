#pragma once

#include "editor/CounterWatch.h"
#include "editor/EditorServices.h"
#include "editor/FolderButton.h"
#include "editor/KeyFocusKeeper.h"
#include "editor/LiveTooltipButton.h"
#include "editor/SequencerComponent.h"
#include "editor/ThwomperLookAndFeel.h"
#include "editor/UpdateCheck.h"
#include "editor/soundcontrols/SoundControlsComponent.h"
#include "processor/ThwomperV2AudioProcessor.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>
#include <atomic>
#include <functional>
#include <map>
#include <memory>

// Everything the editor window shows, laid out on the skin's canvas: the
// 36-pixel header bar (title, preset navigation, the KIT/SEQUENCER switch,
// the update notice), the page area with the sound controls or the sequencer
// view, and the strip of twelve drum pads along the bottom. It owns the
// editor's look-and-feel, keeps the keyboard focus on the pad strip and
// handles the computer keyboard. Message thread only.
class MainPanel : public juce::Component, private juce::Timer
{
public:
    //==============================================================================
    // The twelve pads: pad i plays MIDI note 36 + i, that is the sound the
    // processor's note map gives that note. Played by mouse, computer key, host
    // MIDI or the sequencer; shows mute, solo and selection; holds the
    // editor's selected sound and the computer-key map. It tells its owner of
    // a selection through onSoundSelected.
    class DrumPadComponent : public juce::Component,
                             public juce::MidiKeyboardState::Listener,
                             private juce::Timer,
                             public juce::TooltipClient
    {
    public:
        struct Pad
        {
            int x = 0, y = 0, width = 0, height = 0;   // in strip coordinates
            bool held = false;                          // its note is held
            float flash = 0.0f;                         // trigger flash, 0..1, decays on the timer
        };

        // The zones of a pad, integer rectangles in strip coordinates.
        struct Zones
        {
            juce::Rectangle<int> inner, muteBadge, soloBadge, nameStrip, body, assignment, trigger;
        };
        static Zones zonesOf (const Pad&);

        explicit DrumPadComponent (ThwomperV2AudioProcessor& processor);
        // Releases the notes that its mouse press and keys still hold.
        ~DrumPadComponent() override;

        // The first pad whose rectangle holds the point, or -1.
        int padAt (juce::Point<float> point) const;
        // Holds and flashes pad i, sends its note-on and selects its sound (i outside 0..11: nothing).
        void triggerPad (int i);
        // Releases pad i and sends its note-off (i outside 0..11: nothing).
        void releasePad (int i);
        // Triggers the pad of a mapped key code (letters in either case); returns whether it was one.
        bool handlePadKey (int keyCode);
        // Releases every pad that a key pressed whose key is no longer down.
        void releaseUpKeys();

        void mouseDown (const juce::MouseEvent&) override;
        // Releases the pad that the press triggered, wherever the pointer is now.
        void mouseUp (const juce::MouseEvent&) override;
        // Releases the pads that keys hold: their keys' releases go elsewhere now.
        void focusLost (FocusChangeType) override;
        void paint (juce::Graphics&) override;
        void resized() override;
        juce::String getTooltip() override;

        // Any thread: only record the note for the next timer tick.
        void handleNoteOn (juce::MidiKeyboardState*, int midiChannel, int midiNoteNumber, float velocity) override;
        void handleNoteOff (juce::MidiKeyboardState*, int midiChannel, int midiNoteNumber, float velocity) override;

        // Every 16 ms: applies the notes heard and the sequencer's hits, and fades the flashes.
        void timerCallback() override;

        // The computer keys of pads 0 to 11, by their upper-case key codes.
        static constexpr const char* padKeyOrder = "Q2W3ER5T6Y7U";

        std::array<Pad, 12> pads;
        std::map<int, int> keyToNote;   // key code -> note 36..47
        int selectedSound = -1;         // the sound selected for editing, -1 none

        // Called with the sound of a pad that was triggered or whose name strip
        // was clicked: its owner selects that sound. May be empty.
        std::function<void (int sound)> onSoundSelected;
        // What shows behind the strip's rounded corners: its owner's background
        // there, in strip coordinates. Given by the owner when it lays the strip out.
        juce::ColourGradient cornerBackground;

    private:
        // What a pad's header and name show.
        struct Label
        {
            int sound = -1;
            bool muted = false, soloed = false, selected = false;
            juce::String name;

            bool operator== (const Label& other) const
            {
                return sound == other.sound && muted == other.muted && soloed == other.soloed && selected == other.selected
                    && name == other.name;
            }
            bool operator!= (const Label& other) const { return ! operator== (other); }
        };

        // The sound pad i plays, or -1 when its note-map entry is not a sound.
        int soundOfPad (int i) const;
        Label labelOf (int i) const;
        // Releases pad i unless the mouse or a key still holds it.
        void letGo (int i);
        // A key no longer holds pad i.
        void releaseKeyPad (int i);
        void selectSoundOf (int i);

        ThwomperV2AudioProcessor& processor;

        // Who holds which pad's note: the pad of the mouse press (-1 none) and
        // the pads pressed by keys (bit i = pad i).
        int mousePad = -1;
        juce::uint32 keyPads = 0;

        // Notes heard by the keyboard-state listener, which may run on the
        // audio thread: bit i = a note-on of pad i, bit 12 + i = a note-off of
        // pad i after its last note-on. The timer takes them.
        std::atomic<juce::uint32> heardNotes { 0 };

        // The labels as the timer last saw them: it repaints a pad whose label changed.
        std::array<Label, 12> shownLabels;

        JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (DrumPadComponent)
    };

    //==============================================================================
    explicit MainPanel (ThwomperV2AudioProcessor& processor, EditorServices services = EditorServices::system());
    ~MainPanel() override;

    // Selects a sound for editing: the pad strip shows it, the sound panel edits it.
    void selectSound (int index);
    int getSelectedSound() const;
    // The skin's canvas, or 1600 x 1000 while it has none.
    SkinLayout::Size getCanvasSize() const;
    // Sets the skin's canvas (snapped to its grid) and saves the skin: the
    // layout-edit mode takes the window's size for it.
    void setCanvasSize (SkinLayout::Size);
    // Whether the sound panel's layout-edit mode is on.
    bool isLayoutEditing() const;
    // Takes the preset manager's current kit as the current preset and shows
    // its name on the preset button.
    void refreshPresetButton();

    // Preset navigation and dialogs (PresetNavigation.cpp).
    // The menu of every preset, in folders; fills presetMenuKeys.
    juce::PopupMenu buildPresetMenu();
    void onPresetMenuResult (int id);
    // Loads, asking first when the kit (or, for a sound preset, the sound) has unsaved changes.
    void loadPresetChecked (const juce::String& key, int soundIndex);
    // The update check's report: a newer version shows the update button.
    void showUpdateAvailable (bool available, const juce::String& version);

    void mouseDown (const juce::MouseEvent&) override;
    void paint (juce::Graphics&) override;
    bool keyPressed (const juce::KeyPress&) override;
    bool keyStateChanged (bool isKeyDown) override;
    void focusGained (FocusChangeType) override;
    void parentHierarchyChanged() override;
    void resized() override;

    enum class ViewMode : juce::uint8
    {
        kit = 0,
        sequencer = 1
    };

    // First, so that it outlives every child and pop-up that draws with it.
    ThwomperLookAndFeel lookAndFeel;
    // Called when the Layout toggle switches the layout-edit mode; may be empty.
    std::function<void (bool)> onLayoutEditChanged;
    ThwomperV2AudioProcessor& processor;
    SoundControlsComponent soundPanel;
    DrumPadComponent pads;
    // The focus goes back to the pads whenever it lands elsewhere in the window.
    KeyFocusKeeper keyFocus { *this, pads };
    juce::TextButton presetButton;
    // What Save writes: a kit, or after Save As "Individual Sound" that sound.
    juce::String currentPresetKey { "Default" };
    // The preset whose name the preset button shows: "<" and ">" step from
    // it, the preset menu ticks it. A sound saved under a name leaves it.
    juce::String shownPresetKey { "Default" };
    // Its tooltip tells what a click saves.
    LiveTooltipButton saveButton { "Save" };
    juce::TextButton saveAsButton { "Save As..." };
    FolderButton folderButton { "Folder" };
    juce::TextButton prevButton { "<" };
    juce::TextButton nextButton { ">" };
    juce::TextButton supportButton { "Support" };
    juce::TextButton layoutButton { "Layout" };   // never shown
    juce::TextButton kitButton { "KIT" };
    juce::TextButton sequencerButton { "SEQUENCER" };
    SequencerComponent sequencerView;
    ViewMode viewMode = ViewMode::kit;
    int armedMode = 0;                             // 0 none, 1 mute armed, 2 solo armed
    juce::TextButton updateButton { "Update Available!" };
    std::map<int, juce::String> presetMenuKeys;   // preset menu item id -> preset key
    std::unique_ptr<UpdateCheckThread> updateCheck;

private:
    // The panel's background: a vertical gradient over its whole height, here
    // for a component whose top lies at y in the panel.
    juce::ColourGradient backgroundGradient (int y) const;

    void timerCallback() override;
    void showKitView();
    void showSequencerView();
    void onLayoutClicked();
    bool handleSequencerKey (const juce::KeyPress&);
    void disarm();
    void focusPads();

    using OwnedDialog = std::unique_ptr<juce::AlertWindow>;
    using DialogAnswer = std::function<void (MainPanel&, juce::AlertWindow&, int result)>;

    void connectPresetNavigation();
    // Returns whether the folder holds the shown preset, which is ticked, as
    // are the folders on the way to it.
    bool addPresetMenuItems (juce::PopupMenu& menu, const PresetTreeNode& folder, int& nextId);
    void loadPresetNow (const juce::String& key, int soundIndex);
    // A load that applied nothing says why.
    void reportLoad (const PresetLoadResult& result);
    void showPreset (const juce::String& key);
    juce::String describeSave() const;
    void startUpdateCheck();
    void showPresetMenu();
    void stepKit (int direction);
    void savePreset();
    juce::String proposedName (const juce::String& key, int type) const;
    void showSaveAs();
    // Save As with a name and a type (0 Full Drum Kit, 1 Individual Sound) filled in.
    void showSaveAs (const juce::String& name, int type);
    void saveAs (juce::AlertWindow& dialog, int result);
    PresetSaveResult saveSoundPreset (int soundIndex, const juce::String& name);
    void reportSave (const PresetSaveResult& result, int type);
    void openPresetsFolder();
    void showSupport();
    void showDialog (OwnedDialog MainPanel::* slot, OwnedDialog dialog, DialogAnswer onAnswer);

    int focusAttempts = 0;
    EditorServices services;
    // A host's restore of a session brings its kit onto the preset button.
    CounterWatch sessionRestores { processor.presetManager.sessionsRestored, [this] { refreshPresetButton(); } };
    // The open dialogs. Declared last, so that they close first when the panel goes.
    OwnedDialog unsavedChangesBox, saveAsBox, saveProblemBox, supportBox;
    OwnedDialog loadProblemBox;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MainPanel)
};

#pragma once

#include "editor/skin/SkinLayout.h"
#include "editor/ThwomperLookAndFeel.h"
#include "editor/soundcontrols/BankSliders.h"
#include "editor/soundcontrols/CachedPicture.h"
#include "editor/soundcontrols/ChannelSelectors.h"
#include "editor/soundcontrols/DispersionDisplay.h"
#include "editor/soundcontrols/EnvelopeVisualizer.h"
#include "editor/soundcontrols/FilterVisualizer.h"
#include "editor/soundcontrols/LayoutEditMode.h"
#include "editor/soundcontrols/Oscilloscope.h"
#include "editor/soundcontrols/PanelLayout.h"
#include "editor/soundcontrols/PowerSwitchButton.h"
#include "editor/soundcontrols/ResonatorGrid.h"
#include "editor/soundcontrols/ResonatorPreview.h"
#include "editor/soundcontrols/ResponseCalculator.h"
#include "editor/soundcontrols/SampleLoader.h"
#include "editor/soundcontrols/SoundControlTable.h"
#include "editor/soundcontrols/WaveformVisualizer.h"
#include "processor/ThwomperV2AudioProcessor.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>
#include <memory>
#include <unordered_map>
#include <vector>

// The editor page that edits one of the twelve drum sounds at a time. It
// creates every control once and rebinds the same controls to another sound's
// parameters when a pad selects it; a 30 ms timer keeps the displays, the
// oscilloscope, the envelope playheads and the dispersion activity up to date.
// It owns the editor's skin (the main panel reads the canvas size from it),
// its own look-and-feel, the section colours and the layout-edit mode.
// Message thread only; it reads the audio side only through atomics and the
// copies the sounds publish for displays.
class SoundControlsComponent : public juce::Component, public juce::FileDragAndDropTarget, public juce::TooltipClient, private juce::Timer
{
public:
    using PowerSwitchButton = ::PowerSwitchButton;
    using OutputSelector = ::OutputSelector;
    using ChokeSelector = ::ChokeSelector;
    using ResonatorGrid = ::ResonatorGrid;
    using EnvelopeVisualizer = ::EnvelopeVisualizer;
    using FilterVisualizer = ::FilterVisualizer;
    using WaveformVisualizer = ::WaveformVisualizer;
    using Oscilloscope = ::Oscilloscope;
    using BankLevelAttachment = ::BankLevelAttachment;

    static constexpr int timerIntervalMs = 30;
    // The top rows, where the sound's name is painted (a press there renames it).
    static constexpr int titleStripHeight = soundcontrols::titleStripHeight;
    // The oscillator waveform number that plays the loaded sample.
    static constexpr int sampleWaveform = 5;
    // Captions are made at this font height; each layout pass gives them
    // theirs (soundcontrols::PanelLayout::captionFontHeights).
    static constexpr float captionFontHeight = soundcontrols::captionFontHeight;
    static constexpr float captionMinimumHorizontalScale = 0.68f;

    explicit SoundControlsComponent (ThwomperV2AudioProcessor& processor);
    ~SoundControlsComponent() override;

    // Binds every control to sound index 0..11; any other index changes
    // nothing. The index already bound (a held pad key repeats it) is not
    // bound again, only shown with the model's current values.
    void setSound (int index);

    // Shows the controls of the current detail level and hides those that
    // are never shown (their parameters stay bound).
    void updateSectionVisibility();
    // Traces the sound's loaded sample or its oscillator's waveform.
    void updateWaveformDisplay();
    // Rebuilds the envelope, filter and equaliser displays and the
    // dispersion preview from the bound sound's parameters.
    void refreshDisplays();
    // Recomputes the dispersion preview when one of its inputs changed.
    void updateResonatorPreview();

    // The slider bound to a parameter name without the sound prefix, or nullptr.
    juce::Slider* findSlider (const juce::String& parameter) const;
    // The caption label of a control, or nullptr.
    juce::Label* getCaption (juce::Component* control) const;

    // The skin palette's colour of the section group a stage or sub-section
    // name belongs to ("velocity", "synthesis", "dispersion", "resonators",
    // "finish"), or the group's fallback colour.
    juce::Colour getSectionColour (const juce::String& name) const;
    // The colour of a section's group, and of a group.
    juce::Colour getSectionColour (soundcontrols::Section) const;
    juce::Colour getGroupColour (soundcontrols::ColourGroup) const;
    // Gives every registered control the colour of its section, and the
    // displays theirs.
    void applySectionColours();

    // Turns the layout-edit mode on or off; leaving it first saves the layout.
    // The scope takes no clicks while it is on.
    void setLayoutEditMode (bool on);
    // Writes every laid-out stage and sub-section into the skin.
    void saveLayoutToSkin() { layoutEditor.saveLayoutToSkin(); }

    // Every 30 ms: visibility, waveform display, dispersion preview, the
    // grids' dimming and points, and for the bound sound the selectors, the
    // title, the scope, the playheads and the dispersion activity; each
    // repaints only what changed.
    void timerCallback() override;

    void paint (juce::Graphics&) override;
    // Lays the panel out (soundcontrols::layOutPanel) and applies the result.
    void resized() override;

    // Sound actions: copy, paste and evolve from the header buttons, renaming
    // from the title strip, samples from the "Load" chooser or dropped files
    // (SoundPanelActions.cpp). Each does nothing while no sound is bound.
    static constexpr float evolveAmount = 0.03f;
    // A press in the left half of the title strip opens the rename dialog
    // (outside the layout-edit mode; mouseDown asks first); returns whether it did.
    bool handleRenameStripPress (const juce::MouseEvent&);
    // Whether a press at the position (the panel's pixels) would open the rename dialog.
    bool renamesAt (juce::Point<float> position) const;
    // What a click under the mouse does, where the panel itself takes it: the title renames the sound.
    juce::String getTooltip() override;
    // The rename dialog's answer: 1 renames the sound bound now to its text.
    void finishRename (int result);
    // The "Load" chooser's answer: an existing file is imported.
    void loadChosenSample (const juce::FileChooser&);
    // Audio files (".wav", ".aif", ".aiff", ".mp3") dropped on the oscillator area.
    bool isInterestedInFileDrag (const juce::StringArray& files) override;
    void fileDragEnter (const juce::StringArray& files, int x, int y) override;
    void fileDragMove (const juce::StringArray& files, int x, int y) override;
    void fileDragExit (const juce::StringArray& files) override;
    void filesDropped (const juce::StringArray& files, int x, int y) override;
    // Whether a drag of audio files over waveformDropArea is shown.
    bool dropHighlight = false;
    // The open rename dialog; the panel closes it when it goes.
    std::unique_ptr<juce::AlertWindow> renameDialog;
    void connectSoundActions();
    void copyCurrentSound();
    void pasteIntoCurrentSound();
    void evolveCurrentSound();
    void chooseSampleFile();
    // Imports the first of the files that the sound takes, decoding them on
    // the sample loader's thread; only a file the sound took switches its
    // oscillator to the sample, and every file refused is named in a message.
    void importSamples (int soundIndex, const juce::Array<juce::File>& files);
    void sampleImportEnded (const SampleLoader::Result& result);
    // The stored samples that restores and preset loads left out, if any, in a message.
    void showDroppedSamples();
    // "Sample Not Loaded" with this text; the newest message replaces one still open.
    void showSampleMessage (const juce::String& text);
    // The "Load" button reads "Loading..." while the bound sound's import goes on.
    void showSampleLoadingState();
    void setDropHighlight (bool on);

    ThwomperV2AudioProcessor& processor;
    // Before every child: children may use it until they are gone.
    ThwomperLookAndFeel panelLookAndFeel;
    SkinLayout skinLayout;

    // The sound being edited, 0..11; -1 until the first setSound.
    int currentSound = -1;

    // Decodes imported samples off the message thread; its imports stop with the panel.
    SampleLoader sampleLoader { processor, [this] (const SampleLoader::Result& result) { sampleImportEnded (result); } };
    // Why the last samples were not loaded; the panel closes it when it goes.
    std::unique_ptr<juce::AlertWindow> sampleMessage;

    // The arrangement of the last layout pass: every stage, sub-area,
    // control, caption and display, and the layout registry.
    soundcontrols::PanelLayout layout;
    // The components of soundcontrols::panelPieces(), in the same order.
    std::vector<juce::Component*> pieceComponents;
    // The piece a component is, or -1.
    int pieceIndexOf (const juce::Component*) const;
    // 0..2 for a resonator bank's grid or slider, -1 for anything else.
    int getResonatorBankIndex (const juce::Component* component) const;
    // "control/" + the control's key, and "control-size/" + the same key.
    juce::String getControlKey (const juce::Component* component) const;
    juce::String getControlSizeKey (const juce::Component* component) const;

    // The developer-only layout editor, on this panel's skin and layout
    // (SoundPanelLayoutEditing.cpp); `layoutEditing` is its flag. The panel
    // hears the presses, drags and releases on itself and on every registered control.
    LayoutEditMode layoutEditor { skinLayout, layout, layoutEditRequests() };
    const bool& layoutEditing = layoutEditor.layoutEditing;
    LayoutEditMode::Requests layoutEditRequests();
    // A colour selector for a palette swatch, in a call-out from it.
    void choosePaletteColour (juce::Rectangle<int> swatch, juce::Colour current);
    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;

    //==============================================================================
    // Controls, in the order they are created (which is the child order).
    std::vector<std::unique_ptr<juce::Label>> captionLabels;
    std::unordered_map<juce::Component*, juce::Label*> captionForControl;

    // One per row of soundcontrols::sliderRows(), in the same order.
    std::vector<std::unique_ptr<juce::Slider>> sliders;
    std::array<juce::Slider*, soundcontrols::numCombs> combLevelSliders {}, combFrequencySliders {}, combFeedbackSliders {};
    std::array<HzSlider*, soundcontrols::numBanks> bankShiftSliders {}, bankHighpassSliders {};
    std::array<BankLevelSlider*, soundcontrols::numBanks> bankLevelSliders {};
    std::array<juce::Slider*, soundcontrols::numBanks> bankPanSliders {};
    std::array<std::unique_ptr<ResonatorGrid>, soundcontrols::numBanks> resonatorGrids;

    PowerSwitchButton dispersionPowerSwitch { "Dispersion bypass" };
    PowerSwitchButton resonatorPowerSwitch { "Resonator bypass" };
    juce::TextButton advancedButton { "Advanced" };
    bool showAdvanced = true;

    std::unique_ptr<juce::ComboBox> waveformBox;
    std::unique_ptr<juce::TextButton> loadButton;
    std::unique_ptr<OutputSelector> outputSelector;
    std::unique_ptr<ChokeSelector> chokeSelector;

    std::unique_ptr<EnvelopeVisualizer> oscEnvelopeDisplay, pitchEnvelopeDisplay, noiseEnvelopeDisplay;
    std::unique_ptr<FilterVisualizer> filterDisplay, eqDisplay;
    std::unique_ptr<WaveformVisualizer> waveformDisplay;
    // The scope and load read-out; takes no clicks while layout-edit is on.
    std::unique_ptr<Oscilloscope> oscilloscope;

    juce::TextButton copyButton { "Copy" }, pasteButton { "Paste" }, evolveButton { "Evolve" };

    // The dispersion display: the preview of the section's response, and how
    // far the current hit has played through it (0..1; 0 while bypassed).
    ResonatorPreview resonatorPreview;
    dispersiondisplay::ColumnRanges dispersionTrace;
    float dispersionActivity = 0.0f;
    bool dispersionDrawnBypassed = true;

    //==============================================================================
    // Bindings of the current sound: after the controls, so that they go first.
    std::vector<std::unique_ptr<juce::AudioProcessorValueTreeState::SliderAttachment>> sliderAttachments;
    std::vector<std::unique_ptr<juce::AudioProcessorValueTreeState::ComboBoxAttachment>> comboBoxAttachments;
    std::unique_ptr<juce::AudioProcessorValueTreeState::ButtonAttachment> dispersionBypassAttachment, resonatorBypassAttachment;
    std::array<std::unique_ptr<BankLevelAttachment>, soundcontrols::numBanks> bankLevelAttachments;

    // Painting (SoundPanelPainting.cpp). A stage's framed panel with its
    // accent bar and its title above it; a sub-area's lighter panel with its
    // title inside: where the layout puts them, in its section's colour, and
    // nothing for a panel narrower or lower than a pixel.
    void paintSectionPanel (juce::Graphics&, soundcontrols::Section) const;
    void paintSubAreaPanel (juce::Graphics&, soundcontrols::Section) const;
    // What paints the same until the layout, the colours, the sound's name
    // or the size change: all but the drop highlight and the dispersion display.
    CachedPicture panelPicture { true };

private:
    juce::Label& createCaptionLabel (const juce::String& text, juce::Component& control);
    void setVisibleWithCaption (juce::Component& control, bool visible);
    // Creates a piece of soundcontrols::panelPieces() as the panel's next child.
    juce::Component& createPiece (const soundcontrols::Piece&);
    juce::Slider& createTableSlider (size_t row);
    std::unique_ptr<juce::Slider> createSlider (const soundcontrols::SliderRow& row);
    void createWaveformBox();
    ResonatorGrid& createResonatorGrid (size_t bank);
    template <typename Child>
    Child& addChild (std::unique_ptr<Child>& owner)
    {
        owner = std::make_unique<Child>();
        addAndMakeVisible (*owner);
        return *owner;
    }

    void unbind();
    void attachSlider (juce::Slider& slider, const juce::String& parameter);
    void bindSelectors();
    // The selectors, the paste button and the title take what the model holds
    // now, each repainting only when it changed.
    void showModelValues();
    juce::String shownSoundName;
    // The waveform number a parameter value plays: halves round away from zero.
    static int waveformNumber (float value);
    // The bound sound's value of a parameter; 0 when none.
    float parameterValue (SoundParameter) const;
    juce::RangedAudioParameter* boundParameter (const juce::String& parameter) const;

    void updateScopeAndPlayheads();
    void updateDispersionActivity();

    // Keeps the skin entries the layout took over from older keys under their present keys.
    void keepMovedSkinEntries();

    ResponseCalculator responses;
    // The dispersion sliders the preview is computed from, by its input.
    std::array<juce::Slider*, ResonatorPreview::numInputs> previewSliders {};
    // Set while setSound rebinds: the displays are refreshed once at its end,
    // not for every control the binding moves.
    bool rebinding = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SoundControlsComponent)
};

#include "editor/MainPanel.h"
#include "editor/PaletteColours.h"

#include <cstring>

namespace
{
constexpr int headerRowWidth = 830;
constexpr int headerRowWidthWithUpdate = 974;
} // namespace

MainPanel::MainPanel (ThwomperV2AudioProcessor& p, EditorServices s)
    : processor (p), soundPanel (p), pads (p), sequencerView (p), services (std::move (s))
{
    pads.onSoundSelected = [this] (int sound) { selectSound (sound); };
    sequencerView.stepColour = soundPanel.getSectionColour ("velocity");
    sequencerView.repaint();

    addAndMakeVisible (soundPanel);
    addChildComponent (sequencerView);
    addAndMakeVisible (pads);

    presetButton.setButtonText ("Select Preset...");
    addAndMakeVisible (presetButton);

    for (auto* button : { &saveButton, &saveAsButton, &prevButton, &nextButton })
        addAndMakeVisible (button);

    // A click on a header button leaves the keyboard focus with the pads.
    for (auto* button : std::initializer_list<juce::Button*> { &presetButton, &saveButton, &saveAsButton, &folderButton, &prevButton, &nextButton,
                                  &supportButton, &layoutButton, &kitButton, &sequencerButton, &updateButton })
        button->setWantsKeyboardFocus (false);

    folderButton.setTooltip ("Open Presets Folder");
    addAndMakeVisible (folderButton);
    addAndMakeVisible (supportButton);

    layoutButton.setClickingTogglesState (true);
    layoutButton.setTooltip ("Turn the developer layout editor on or off (drag stage headers on the 8 px grid)");
    layoutButton.onClick = [this] { onLayoutClicked(); };
    layoutButton.setVisible (false);

    kitButton.setClickingTogglesState (true);
    sequencerButton.setClickingTogglesState (true);
    kitButton.onClick = [this] { showKitView(); };
    sequencerButton.onClick = [this] { showSequencerView(); };
    kitButton.setToggleState (true, juce::dontSendNotification);
    addAndMakeVisible (kitButton);
    addAndMakeVisible (sequencerButton);

    setWantsKeyboardFocus (true);
    startTimer (120);

    // The sound on show is the selected one from the start: its pad is marked,
    // and what acts on "the selected sound" acts on it.
    selectSound (0);
    refreshPresetButton();
    setLookAndFeel (&lookAndFeel);
    focusPads();

    addChildComponent (updateButton);
    updateButton.setColour (juce::TextButton::buttonColourId, paletteColours::highlight);
    updateButton.setColour (juce::TextButton::textColourOffId, paletteColours::textOnLit);

    connectPresetNavigation();
    startUpdateCheck();
}

MainPanel::~MainPanel()
{
    setLookAndFeel (nullptr);
}

void MainPanel::selectSound (int index)
{
    // The sound panel shows only sounds; the selection never leaves the sound it shows.
    if (index < 0 || index >= numSounds)
        return;

    pads.selectedSound = index;
    pads.repaint();
    soundPanel.setSound (index);
}

int MainPanel::getSelectedSound() const
{
    return pads.selectedSound;
}

SkinLayout::Size MainPanel::getCanvasSize() const
{
    return soundPanel.skinLayout.getCanvasSize();
}

void MainPanel::setCanvasSize (SkinLayout::Size size)
{
    soundPanel.skinLayout.setCanvasSize (size);
}

bool MainPanel::isLayoutEditing() const
{
    return soundPanel.layoutEditing;
}

void MainPanel::refreshPresetButton()
{
    const auto& name = processor.presetManager.currentPresetName;

    if (name.isEmpty())
        return;

    currentPresetKey = name;
    presetButton.setButtonText (name.fromLastOccurrenceOf ("/", false, false));
}

//==============================================================================
void MainPanel::resized()
{
    const auto width = getWidth();
    const auto height = getHeight();
    const auto bar = juce::jmin (height, 36);
    const auto buttonHeight = juce::jmax (bar - 8, 0);
    const bool showsUpdate = updateButton.isVisible();
    const auto origin = (width - (showsUpdate ? headerRowWidthWithUpdate : headerRowWidth)) / 2;

    prevButton.setBounds (origin, 4, 30, buttonHeight);
    presetButton.setBounds (origin + 34, 4, 200, buttonHeight);
    nextButton.setBounds (origin + 238, 4, 30, buttonHeight);
    folderButton.setBounds (origin + 272, 4, 30, buttonHeight);
    supportButton.setBounds (origin + 312, 4, 80, buttonHeight);
    saveButton.setBounds (origin + 480, 4, 80, buttonHeight);
    saveAsButton.setBounds (origin + 564, 4, 100, buttonHeight);
    kitButton.setBounds (origin + 668, 4, 64, buttonHeight);
    sequencerButton.setBounds (origin + 736, 4, showsUpdate ? 124 : 94, buttonHeight);

    if (showsUpdate)
        updateButton.setBounds (origin + 864, 4, 110, buttonHeight);

    layoutButton.setBounds (166, 8, 64, 20);

    const auto free = juce::jmax (height - bar - 24, 0);
    const auto padHeight = juce::jmin (free, 100);
    const auto innerWidth = juce::jmax (width - 24, 0);
    pads.setBounds (12, bar + 12 + free - padHeight, innerWidth, padHeight);
    pads.cornerBackground = backgroundGradient (pads.getY());
    soundPanel.setBounds (12, bar + 12, innerWidth, free - padHeight);
    sequencerView.setBounds (soundPanel.getBounds());
}

juce::ColourGradient MainPanel::backgroundGradient (int y) const
{
    return juce::ColourGradient::vertical (paletteColours::shell::backgroundTop, (float) -y, paletteColours::shell::backgroundBottom,
                                         (float) (getHeight() - y));
}

void MainPanel::paint (juce::Graphics& g)
{
    const auto width = (float) getWidth();
    g.setGradientFill (backgroundGradient (0));
    g.fillAll();

    g.setColour (paletteColours::shell::bar);
    g.fillRect (0.0f, 0.0f, width, 36.0f);
    g.setColour (paletteColours::shell::barLine);
    g.drawRect (0.0f, 35.0f, width, 1.0f, 1.0f);

    g.setColour (paletteColours::highlight);
    g.setFont (juce::Font (18.0f, juce::Font::bold));
    g.drawText ("THWOMPER V2", juce::Rectangle<float> (16.0f, 0.0f, 150.0f, 36.0f), juce::Justification::centredLeft, true);
}

//==============================================================================
void MainPanel::showKitView()
{
    viewMode = ViewMode::kit;
    kitButton.setToggleState (true, juce::dontSendNotification);
    sequencerButton.setToggleState (false, juce::dontSendNotification);
    soundPanel.setVisible (true);
    sequencerView.setVisible (false);
    resized();
}

void MainPanel::showSequencerView()
{
    viewMode = ViewMode::sequencer;
    kitButton.setToggleState (false, juce::dontSendNotification);
    sequencerButton.setToggleState (true, juce::dontSendNotification);
    soundPanel.setVisible (viewMode == ViewMode::kit);
    sequencerView.setVisible (viewMode == ViewMode::sequencer);
    resized();
}

void MainPanel::onLayoutClicked()
{
    const auto on = layoutButton.getToggleState();
    soundPanel.setLayoutEditMode (on);

    if (onLayoutEditChanged)
        onLayoutEditChanged (on);
}

//==============================================================================
bool MainPanel::keyPressed (const juce::KeyPress& key)
{
    if (viewMode != ViewMode::kit && handleSequencerKey (key))
        return true;

    return pads.handlePadKey (key.getKeyCode());
}

// Transport, armed mute and solo, and pattern keys of the sequencer view.
bool MainPanel::handleSequencerKey (const juce::KeyPress& key)
{
    const auto mods = key.getModifiers();
    const auto character = juce::CharacterFunctions::toUpperCase (key.getTextCharacter());

    if (key.getKeyCode() == juce::KeyPress::spaceKey && ! mods.isShiftDown() && ! mods.isCtrlDown() && ! mods.isAltDown())
    {
        processor.setPlaying (! processor.playing.load());
        sequencerView.repaint();
        return true;
    }

    if (character == 'M' || character == 'S')
    {
        armedMode = character == 'M' ? 1 : 2;
        sequencerView.armedMode = armedMode;
        sequencerView.repaint();
        return true;
    }

    if (armedMode != 0 && character > 0 && character < 128)
    {
        if (const auto* found = std::strchr (DrumPadComponent::padKeyOrder, (int) character))
        {
            const auto row = (int) (found - DrumPadComponent::padKeyOrder);

            if (armedMode == 1)
                processor.toggleRowMute (row);
            else
                processor.toggleRowSolo (row);

            disarm();
            return true;
        }
    }

    if (character >= '1' && character <= '4')
    {
        processor.selectPattern ((int) (character - '1'));
        disarm();
        return true;
    }

    return false;
}

void MainPanel::disarm()
{
    armedMode = 0;
    sequencerView.armedMode = 0;
    sequencerView.repaint();
}

bool MainPanel::keyStateChanged (bool)
{
    pads.releaseUpKeys();
    return false;
}

//==============================================================================
void MainPanel::focusPads()
{
    // The framework gives focus only to what is on the screen.
    if (pads.isShowing())
        pads.grabKeyboardFocus();
}

void MainPanel::mouseDown (const juce::MouseEvent& e)
{
    if (e.eventComponent == this)
        focusPads();
}

void MainPanel::focusGained (FocusChangeType)
{
    focusPads();
}

void MainPanel::parentHierarchyChanged()
{
    keyFocus.followTopLevel();
}

// Gives the pads the focus once the window has it: a host may show the window
// or give it the focus later than 120 ms after the panel is built. It stops
// once something of the editor's own has the focus (it takes the focus from
// nothing of its own), or after about three seconds, since some hosts never
// give an embedded window the focus (the mouse works all the same, and a
// click gives the pads the focus).
void MainPanel::timerCallback()
{
    auto* peer = getPeer();

    if (++focusAttempts > 25)
        stopTimer();

    if (peer == nullptr || ! pads.isShowing() || ! peer->isFocused())
        return;

    if (! getTopLevelComponent()->hasKeyboardFocus (true))
        focusPads();

    if (getTopLevelComponent()->hasKeyboardFocus (true))
        stopTimer();
}

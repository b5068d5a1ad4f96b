#include "editor/MainPanel.h"
#include "editor/skin/PaletteColours.h"

#include <cstring>

namespace
{
// The header bar across the top, with the title at its left and a row of
// controls centred in it, wider while the update button shows.
constexpr int barHeight = 36;
const juce::Rectangle<float> titleArea { 16.0f, 0.0f, 150.0f, (float) barHeight };
constexpr int rowWidth = 830, rowWidthWithUpdate = 974;
constexpr int rowTop = 4;
constexpr int barLessButton = 8;   // the bar's height less its buttons'
// Where the Layout button would sit, were it shown.
const juce::Rectangle<int> layoutButtonArea { 166, 8, 64, 20 };

// A control of the header row: its offset from the row's start, and its width
// without and with the update button on show (0: not placed then).
struct HeaderCell
{
    juce::Component* control;
    int x, width, widthWithUpdate;
};

// Below the bar: the page and the pad strip under it, inside a margin.
constexpr int pageMargin = 12;
constexpr int padStripHeight = 100;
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

    for (auto* button : std::initializer_list<juce::TextButton*> { &saveButton, &saveAsButton, &prevButton, &nextButton })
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

//==============================================================================
void MainPanel::resized()
{
    const auto width = getWidth();
    const auto height = getHeight();
    const auto bar = juce::jmin (height, barHeight);
    const auto buttonHeight = juce::jmax (bar - barLessButton, 0);
    const bool showsUpdate = updateButton.isVisible();
    const auto origin = (width - (showsUpdate ? rowWidthWithUpdate : rowWidth)) / 2;

    const HeaderCell row[] = {
        { &prevButton, 0, 30, 30 },       { &presetButton, 34, 200, 200 }, { &nextButton, 238, 30, 30 },
        { &folderButton, 272, 30, 30 },   { &supportButton, 312, 80, 80 }, { &saveButton, 480, 80, 80 },
        { &saveAsButton, 564, 100, 100 }, { &kitButton, 668, 64, 64 },     { &sequencerButton, 736, 94, 124 },
        { &updateButton, 864, 0, 110 },
    };

    for (const auto& cell : row)
        if (const auto cellWidth = showsUpdate ? cell.widthWithUpdate : cell.width; cellWidth > 0)
            cell.control->setBounds (origin + cell.x, rowTop, cellWidth, buttonHeight);

    layoutButton.setBounds (layoutButtonArea);

    const auto top = bar + pageMargin;
    const auto free = juce::jmax (height - bar - 2 * pageMargin, 0);
    const auto padHeight = juce::jmin (free, padStripHeight);
    const auto innerWidth = juce::jmax (width - 2 * pageMargin, 0);
    pads.setBounds (pageMargin, top + free - padHeight, innerWidth, padHeight);
    pads.cornerBackground = backgroundGradient (pads.getY());
    soundPanel.setBounds (pageMargin, top, innerWidth, free - padHeight);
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
    g.fillRect (0.0f, 0.0f, width, (float) barHeight);
    g.setColour (paletteColours::shell::barLine);
    g.drawRect (0.0f, (float) (barHeight - 1), width, 1.0f, 1.0f);

    g.setColour (paletteColours::highlight);
    g.setFont (juce::Font (18.0f, juce::Font::bold));
    g.drawText ("THWOMPER V2", titleArea, juce::Justification::centredLeft, true);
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

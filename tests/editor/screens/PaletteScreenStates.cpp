#include "tests/editor/screens/PaletteScreenStates.h"

namespace
{
using Editor = ThwomperV2AudioProcessorEditor;

// Where the pictures are composed: one image shown by a component that the
// picture is taken of.
juce::ImageComponent& composed (const juce::Image& image)
{
    static juce::ImageComponent component;
    component.setImage (image, juce::RectanglePlacement::doNotResize);
    component.setSize (image.getWidth(), image.getHeight());
    return component;
}

// The editor with a window of its own (a tooltip, a menu) drawn over it
// where it is on the screen; nullptr when that window is not showing.
juce::Component* withWindowOver (Editor& editor, juce::Component* window)
{
    if (window == nullptr || ! window->isShowing())
        return nullptr;

    auto image = gui::snapshot (editor);
    juce::Graphics g (image);
    const auto at = window->getScreenPosition() - editor.getScreenPosition();
    g.drawImageAt (gui::snapshot (*window), at.x, at.y);
    return &composed (image);
}

juce::Point<float> centreIn (Editor& editor, juce::Component& component, juce::Rectangle<int> area)
{
    return editor.getLocalPoint (&component, area.getCentre()).toFloat();
}

// The pointer resting over a point until the tooltip window shows its tip.
void hover (Editor& editor, gui::DesktopWindow& window, juce::Point<float> position)
{
    window.takeKeyboardFocus();
    juce::Desktop::setMousePosition (editor.localPointToGlobal (position).roundToInt());
    window.mouseMove (position);
    gui::pumpUntil ([&editor] { return editor.tooltipWindow.isShowing(); }, 3000);
}

void hoverPadAssignment (ThwomperV2AudioProcessor&, Editor& editor, gui::DesktopWindow& window)
{
    auto& strip = editor.mainPanel.pads;
    hover (editor, window, centreIn (editor, strip, MainPanel::DrumPadComponent::zonesOf (strip.pads[4]).assignment));
}

void hoverResonatorSwitch (ThwomperV2AudioProcessor&, Editor& editor, gui::DesktopWindow& window)
{
    auto& power = editor.mainPanel.soundPanel.resonatorPowerSwitch;
    hover (editor, window, centreIn (editor, power, power.getLocalBounds()));
}

// Over the sound's name in the sound panel's title strip.
void hoverSoundName (ThwomperV2AudioProcessor&, Editor& editor, gui::DesktopWindow& window)
{
    hover (editor, window, centreIn (editor, editor.mainPanel.soundPanel, { 10, 0, 80, SoundControlsComponent::titleStripHeight }));
}

void clickOn (Editor& editor, gui::DesktopWindow& window, juce::Component& component)
{
    window.click (centreIn (editor, component, component.getLocalBounds()));
    gui::pumpUntil ([] { return juce::Component::getCurrentlyModalComponent() != nullptr; }, 3000);
}

void outputMenu (ThwomperV2AudioProcessor&, Editor& editor, gui::DesktopWindow& window)
{
    clickOn (editor, window, *editor.mainPanel.soundPanel.outputSelector);
}

void rowResolutionMenu (ThwomperV2AudioProcessor&, Editor& editor, gui::DesktopWindow& window)
{
    clickOn (editor, window, editor.mainPanel.sequencerButton);
    // The view's buttons are its rows' resolution buttons, in row order.
    clickOn (editor, window, *gui::childrenOfType<juce::TextButton> (editor.mainPanel.sequencerView).at (2));
}

// Five-digit values where they are longest: the filter's cutoff at 20000, the
// noise colour and the EQ frequency above 10000.
void fiveDigitValues (ThwomperV2AudioProcessor& processor, Editor& editor, gui::DesktopWindow&)
{
    // The smallest window the editor allows.
    editor.setBoundsConstrained ({ 0, 0, 1, 1 });
    const auto sound = editor.mainPanel.soundPanel.currentSound;

    for (const auto& [name, value] : { std::pair { "filterCutoff", 20000.0f }, { "noiseFilterCutoff", 13450.0f }, { "eqFreq", 10000.0f },
                                       { "metalBankHighpassCutoff2", 18000.0f }, { "pitchEnvAmount", -240.0f } })
    {
        auto* parameter = processor.parameters.getParameter (soundParameterId (sound, name));
        parameter->setValueNotifyingHost (parameter->convertTo0to1 (value));
    }
}

const juce::Rectangle<int> laptopScreen { 0, 0, 1366, 768 };

// The first window on a 1366 x 768 screen, as the editor chooses it there.
void firstWindowOnALaptop (ThwomperV2AudioProcessor&, Editor& editor, gui::DesktopWindow&)
{
    const auto size = Editor::initialSize (std::nullopt, editor.mainPanel.getCanvasSize(), laptopScreen);
    editor.setSize (size.width, size.height);
}

// The screen with the editor centred in a window under a title bar of the
// height a host's frame has.
juce::Component* onTheLaptopScreen (Editor& editor)
{
    constexpr int titleBar = 30;
    juce::Image screen (juce::Image::RGB, laptopScreen.getWidth(), laptopScreen.getHeight(), true);
    juce::Graphics g (screen);
    g.fillAll (juce::Colour (0xff3a4452));

    const auto frame = juce::Rectangle<int> (editor.getWidth(), editor.getHeight() + titleBar).withCentre (laptopScreen.getCentre());
    g.setColour (juce::Colour (0xffd9dde3));
    g.fillRect (frame.withHeight (titleBar));
    g.setColour (juce::Colours::black);
    g.setFont (juce::Font (14.0f));
    g.drawText ("Thwomper V2 - host window", frame.withHeight (titleBar), juce::Justification::centred);
    g.drawImageAt (gui::snapshot (editor), frame.getX(), frame.getY() + titleBar);
    return &composed (screen);
}
} // namespace

namespace palettescreens
{
void addStates (std::vector<ScreenState>& states)
{
    const auto over = [] (auto window) { return [window] (Editor& editor) { return withWindowOver (editor, window (editor)); }; };
    const auto tooltip = over ([] (Editor& editor) -> juce::Component* { return &editor.tooltipWindow; });
    const auto menu = over ([] (Editor&) { return juce::Component::getCurrentlyModalComponent(); });

    states.insert (states.end(), {
        { "tooltip-pad-assignment", 1624, 1040, hoverPadAssignment, tooltip },
        { "tooltip-resonator-switch", 1624, 1040, hoverResonatorSwitch, tooltip },
        { "tooltip-sound-name", 1624, 1040, hoverSoundName, tooltip },
        { "menu-output", 1624, 1040, outputMenu, menu },
        { "menu-row-resolution", 1624, 1040, rowResolutionMenu, menu },
        { "values-five-digits-smallest", 1624, 1040, fiveDigitValues },
        { "window-on-1366x768-screen", 1624, 1040, firstWindowOnALaptop, onTheLaptopScreen },
    });
}
} // namespace palettescreens

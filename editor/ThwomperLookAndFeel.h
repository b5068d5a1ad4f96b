#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// The editor's dark, flat look: colour IDs from the application palette and
// its own rotary and linear sliders, buttons and combo boxes, in two variants
// that a component asks for.
class ThwomperLookAndFeel : public juce::LookAndFeel_V4
{
public:
    // How a component is drawn besides the usual: a linear slider that fills
    // from its left end instead of its zero point, a combo box without an
    // arrow whose text is centred over the whole box.
    enum class Variant
    {
        standard,
        fillFromLeft,
        centredWithoutArrow
    };

    // Kept in the component's properties, so that it needs no class of its own.
    static void setVariant (juce::Component&, Variant);

    // The value boxes of sliders: their font, and the room left on each side
    // of their text (the framework's five would cut four digits in a knob's box).
    static juce::Font valueBoxFont() { return juce::Font (15.0f); }
    static constexpr int valueBoxSideBorder = 2;

    ThwomperLookAndFeel();

    juce::Label* createSliderTextBox (juce::Slider&) override;

    void drawButtonBackground (juce::Graphics&, juce::Button&, const juce::Colour& backgroundColour,
                               bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown) override;

    void drawComboBox (juce::Graphics&, int width, int height, bool isButtonDown, int buttonX, int buttonY,
                       int buttonW, int buttonH, juce::ComboBox&) override;
    void positionComboBoxText (juce::ComboBox&, juce::Label&) override;

    void drawLinearSlider (juce::Graphics&, int x, int y, int width, int height, float sliderPos, float minSliderPos,
                           float maxSliderPos, juce::Slider::SliderStyle, juce::Slider&) override;
    void drawRotarySlider (juce::Graphics&, int x, int y, int width, int height, float sliderPosProportional,
                           float rotaryStartAngle, float rotaryEndAngle, juce::Slider&) override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ThwomperLookAndFeel)
};

// A dialog in the editor's look: an alert window drawing with the
// look-and-feel of the component it belongs to (a top-level window would
// otherwise take the framework's default look). Set before anything is added,
// so that the text fields and buttons take the look too. The component's
// look-and-feel must outlive the dialog.
std::unique_ptr<juce::AlertWindow> makeDialog (const juce::String& title, const juce::String& message, juce::MessageBoxIconType icon,
                                               juce::Component& owner);

// Adds the dialog's text field "name" holding the text, the first of the
// dialog's parts to take the keyboard focus: when the dialog opens, typing
// goes into it and replaces the text, which it shows selected. (The
// framework would give the focus to the first button.)
void addNameField (juce::AlertWindow& dialog, const juce::String& text);

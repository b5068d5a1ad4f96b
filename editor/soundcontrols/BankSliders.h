#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

// The resonator banks' sliders with texts of their own. Their text
// conversions are virtual overrides, so a parameter attachment (which installs
// the parameter's own text function) does not replace them.

// A frequency as a whole number of hertz, "120 Hz", or from five digits on
// in kilohertz, "18.0 kHz".
class HzSlider : public juce::Slider
{
public:
    // Halves round away from zero: 119.5 -> "120 Hz", -0.5 -> "-1 Hz".
    juce::String getTextFromValue (double value) override;
    // The number before "Hz" or "kHz" (or the whole text's); 0 without one.
    // Not limited here: the slider keeps values inside its range.
    double getValueFromText (const juce::String& text) override;
};

// A bank's level in decibels, -72 to 0, with "Off" at the bottom.
class BankLevelSlider : public juce::Slider
{
public:
    static constexpr double offDecibels = -72.0;

    // Drawn filled from its left end: a level has no zero point in its range.
    BankLevelSlider();

    // "Off" at or below -72 dB, else one decimal: "-6.0 dB".
    juce::String getTextFromValue (double value) override;
    // "off" in any case gives -72; else the number before the first "dB",
    // limited to -72..0.
    double getValueFromText (const juce::String& text) override;
};

// Binds a bank-level slider, which works in decibels, to a bank level
// parameter, which holds a linear gain. A slider at "Off" sends the gain 0;
// a gain at or below 0.0001 shows "Off". A drag is one gesture for the host.
class BankLevelAttachment : private juce::Slider::Listener
{
public:
    static constexpr float gainFloor = 0.0001f;

    // Shows the parameter's value at once.
    BankLevelAttachment (juce::RangedAudioParameter& parameter, BankLevelSlider& slider);
    ~BankLevelAttachment() override;

private:
    void setValue (float gain);

    void sliderValueChanged (juce::Slider*) override;
    void sliderDragStarted (juce::Slider*) override;
    void sliderDragEnded (juce::Slider*) override;

    BankLevelSlider& slider;
    juce::ParameterAttachment attachment;
    bool ignoreCallbacks = false;

    JUCE_DECLARE_NON_COPYABLE (BankLevelAttachment)
};

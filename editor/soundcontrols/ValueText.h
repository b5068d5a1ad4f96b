#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// How a control's value reads in its box: the number with a fixed count of
// decimals, and five-digit numbers in thousands ("20.0k" for 20000), so that
// a box four digits wide shows every value of the control whole. The count of
// decimals is chosen once per control, from its range and its box.
namespace valuetext
{
// The value with the decimals (no "-0"), or in thousands with one decimal
// and a "k" once it has five digits before the point.
juce::String format (double value, int decimals);

// A typed value: a number, optionally followed by "k" (thousands) and "Hz"
// in any case and spacing ("20k", "1.5 kHz", "250hz"); 0 without a number.
double parse (const juce::String& text);

// The decimals a step of this size needs (0 for whole steps or none).
int decimalsOfStep (double step);

// The most decimals, up to wanted, at which every value from minimum to
// maximum is at most width wide in the font; 0 when none is.
int decimalsThatFit (double minimum, double maximum, int wanted, const juce::Font& font, float width);
} // namespace valuetext

// A slider whose text box shows its value as valuetext formats it, with the
// slider's decimals to display, and reads typed values back (thousands
// included). Virtual overrides: a parameter attachment's text functions do
// not replace them.
class ValueSlider : public juce::Slider
{
public:
    juce::String getTextFromValue (double value) override;
    double getValueFromText (const juce::String& text) override;
};

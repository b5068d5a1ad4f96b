/*
 * Turns control values into box text and typed text back into numbers. format rounds to a count of
 * decimals and switches to thousands once the rounded number reaches 10000, and parse strips "Hz"
 * and "k" and reads the leading number. The two decimal helpers pick that count from a step or
 * from a box width, and ValueSlider sends its text box through format and parse.
 */
#include "editor/soundcontrols/ValueText.h"

#include <cmath>

namespace valuetext
{
namespace
{
constexpr double thousandsFrom = 10000.0;

juce::String fixed (double value, int decimals)
{
    const auto scale = std::pow (10.0, decimals);
    auto rounded = std::round (value * scale) / scale;

    if (rounded == 0.0)
        rounded = 0.0; // no "-0.00"

    if (decimals <= 0)
        return juce::String ((juce::int64) std::llround (rounded));

    return juce::String (rounded, decimals);
}
} // namespace

juce::String format (double value, int decimals)
{
    decimals = juce::jmax (0, decimals);
    const auto scale = std::pow (10.0, decimals);

    // The test uses the rounded value, so 9999.96 at one decimal, which would read "10000.0",
    // shows as "10.0k" instead.
    if (std::abs (std::round (value * scale) / scale) >= thousandsFrom)
        return fixed (value / 1000.0, 1) + "k";

    return fixed (value, decimals);
}

double parse (const juce::String& text)
{
    auto t = text.trim().toLowerCase().removeCharacters (" ");

    if (t.endsWith ("hz"))
        t = t.dropLastCharacters (2);

    const bool thousands = t.endsWithChar ('k');

    if (thousands)
        t = t.dropLastCharacters (1);

    // E.g. "1.5 kHz" arrives here as "1.5" and gives 1500; text with no leading digit reads 0.
    const auto number = t.initialSectionContainingOnly ("+-0123456789.").getDoubleValue();
    return thousands ? number * 1000.0 : number;
}

int decimalsOfStep (double step)
{
    if (! (step > 0.0) || step >= 1.0)
        return 0;

    // A float step of 0.01 is slightly below it: no third decimal for that.
    return (int) std::ceil (-std::log10 (step) - 1.0e-4);
}

int decimalsThatFit (double minimum, double maximum, int wanted, const juce::Font& font, float width)
{
    // The widest texts: the ends of the range, and the longest number below
    // thousands, where texts are longest in a range that reaches them.
    const double candidates[] = { minimum, maximum, juce::jlimit (minimum, maximum, 9999.0), juce::jlimit (minimum, maximum, -9999.0) };

    // Zero decimals is never tested: the loop stops at 1, and 0 comes back whether or not it fits.
    for (int decimals = juce::jmax (0, wanted); decimals > 0; --decimals)
    {
        bool fits = true;

        for (auto value : candidates)
            fits = fits && font.getStringWidthFloat (format (value, decimals)) <= width;

        if (fits)
            return decimals;
    }

    return 0;
}
} // namespace valuetext

juce::String ValueSlider::getTextFromValue (double value)
{
    return valuetext::format (value, getNumDecimalPlacesToDisplay()) + getTextValueSuffix();
}

double ValueSlider::getValueFromText (const juce::String& text)
{
    return valuetext::parse (text);
}

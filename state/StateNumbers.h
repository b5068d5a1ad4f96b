#pragma once

#include <juce_core/juce_core.h>

#include <cstddef>
#include <string_view>

// Numbers in the text of a state block or a kit, read by our own reader: in
// time bounded by the text's length and without overflow, whatever the text
// holds (the framework's readers keep an exponent in an int and negate
// integers in wrapping arithmetic). Well-formed numbers read as the
// framework's readers read them.

constexpr bool isAsciiDigit (char c) noexcept
{
    return c >= '0' && c <= '9';
}

// The leading number of the text: ASCII white space, an optional sign,
// digits with at most one point, an optional exponent; "nan" and "inf" in
// any letter case as the framework reads them. 0 when there is none; an
// infinity beyond the range of a double, 0 below it. When `end` is given it
// receives the position just after the number (0 when there is none).
double leadingNumber (std::string_view text, std::size_t* end = nullptr);

// The leading integer: ASCII white space, an optional "-", digits. 0 when
// there is none; beyond the range of an int, the nearest int.
int leadingInteger (std::string_view text);

// The same for a value-tree property, whatever the value holds: numbers as
// they are (an integer from a non-finite number is 0), text through the
// readers above.
double numberIn (const juce::var&);
int integerIn (const juce::var&);

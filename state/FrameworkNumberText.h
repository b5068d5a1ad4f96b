#pragma once

#include <string_view>

// Whether the framework's readers of numbers in text would run into undefined
// behaviour on the text, so that text from outside is refused before any of
// them sees it. String::getDoubleValue (and every conversion of text to a
// floating-point number) keeps the exponent in an int, which ten or more
// digits overflow; String::getIntValue and getLargeIntValue negate their
// result, which overflows when a "-" is followed by digits worth 2^31 (or
// 2^63) in their wrapping arithmetic.
bool overflowsFrameworkNumberReading (std::string_view text);

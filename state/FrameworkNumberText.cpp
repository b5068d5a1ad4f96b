/*
 * Scans text the way the framework's number readers do and flags text that would overflow them.
 * That means a minus sign followed by digits that wrap to exactly 2^31 or 2^63, or an exponent
 * with ten or more significant digits. Either check alone is enough to refuse the text.
 */
#include "state/FrameworkNumberText.h"
#include "state/StateNumbers.h"

#include <cstdint>

namespace
{
// Both readers first skip white space; every byte of a multi-byte character
// is taken as white space too, so that no locale's spaces are missed.
size_t afterFrameworkSpace (std::string_view text)
{
    size_t i = 0;

    while (i < text.size() && (text[i] == ' ' || (text[i] >= 9 && text[i] <= 13) || (unsigned char) text[i] >= 0x80))
        ++i;

    return i;
}

bool overflowsIntegerReading (std::string_view text)
{
    auto i = afterFrameworkSpace (text);

    if (i == text.size() || text[i] != '-')
        return false;

    std::uint32_t value32 = 0;
    std::uint64_t value64 = 0;

    for (++i; i < text.size() && isAsciiDigit (text[i]); ++i)
    {
        value32 = value32 * 10 + (std::uint32_t) (text[i] - '0');
        value64 = value64 * 10 + (std::uint64_t) (text[i] - '0');
    }

    // The digits are accumulated with wrapping unsigned arithmetic, as the readers do. For
    // example, -2147483648 gives value32 = 2^31, and so does -6442450944 (2^32 + 2^31), which
    // wraps to the same value.
    return value32 == (std::uint32_t { 1 } << 31) || value64 == (std::uint64_t { 1 } << 63);
}

bool overflowsExponentReading (std::string_view text)
{
    auto i = afterFrameworkSpace (text);

    if (i < text.size() && (text[i] == '-' || text[i] == '+'))
        ++i;

    // Only one decimal point is taken, so in "1.2.3e" the mantissa stops at the second point and
    // no exponent is found.
    for (bool point = false; i < text.size() && (isAsciiDigit (text[i]) || (text[i] == '.' && ! point)); ++i)
        point = point || text[i] == '.';

    if (i == text.size() || (text[i] != 'e' && text[i] != 'E'))
        return false;

    if (++i < text.size() && (text[i] == '-' || text[i] == '+'))
        ++i;

    // Leading zeros are skipped, so "1e0000000001" counts a single exponent digit and is not
    // flagged.
    while (i < text.size() && text[i] == '0')
        ++i;

    size_t digits = 0;

    for (; i < text.size() && isAsciiDigit (text[i]); ++i)
        ++digits;

    return digits >= 10;
}
} // namespace

bool overflowsFrameworkNumberReading (std::string_view text)
{
    return overflowsIntegerReading (text) || overflowsExponentReading (text);
}

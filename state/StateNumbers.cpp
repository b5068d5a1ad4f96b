/*
 * Reads the leading number or integer of a text by hand and maps value-tree properties onto those
 * readers. leadingNumber gathers up to 40 significant digits and a running power of ten, then
 * rebuilds a short "digits e exponent" string for std::from_chars, so a long text takes one pass
 * and cannot overflow the exponent. leadingInteger saturates as it reads. numberIn and integerIn
 * send strings through these readers, cast the numeric kinds of var directly, and read anything
 * else as 0.
 */
#include "state/StateNumbers.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace
{
// Returns the index of the first byte that is not a space or tab to carriage return, or the text's
// size when every byte is white.
std::size_t afterSpace (std::string_view text)
{
    std::size_t i = 0;

    while (i < text.size() && (text[i] == ' ' || (text[i] >= 9 && text[i] <= 13)))
        ++i;

    return i;
}

bool startsWithWord (std::string_view text, std::size_t at, const char* word)
{
    // The "| 0x20" folds ASCII capitals to lower case, so word must be given in lower case: "INF"
    // matches "inf".
    for (std::size_t k = 0; word[k] != 0; ++k)
        if (at + k >= text.size() || (text[at + k] | 0x20) != word[k])
            return false;

    return true;
}

constexpr int maxSignificantDigits = 40;
constexpr long exponentLimit = 100000;   // far beyond any double, far within a long

int clampToInt (double value)
{
    if (! std::isfinite (value))
        return 0;

    // NaN and infinities have already returned 0, and jlimit keeps the cast within int's range.
    return (int) juce::jlimit ((double) std::numeric_limits<int>::min(), (double) std::numeric_limits<int>::max(), value);
}
} // namespace

double leadingNumber (std::string_view text, std::size_t* end)
{
    auto i = afterSpace (text);
    const bool negative = i < text.size() && text[i] == '-';

    if (i < text.size() && (text[i] == '-' || text[i] == '+'))
        ++i;

    if (end != nullptr)
        *end = 0;

    // The sign is already skipped, so "-inf" gives negative infinity; end lands after the three
    // letters, leaving the rest of "infinity" unread.
    if (startsWithWord (text, i, "nan") || startsWithWord (text, i, "inf"))
    {
        if (end != nullptr)
            *end = i + 3;

        const auto special = text[i] == 'n' || text[i] == 'N' ? std::numeric_limits<double>::quiet_NaN()
                                                             : std::numeric_limits<double>::infinity();
        return negative ? -special : special;
    }

    // The significant digits (at most maxSignificantDigits) and the power of
    // ten that places them; further digits only move the point.
    std::string digits;
    long exponent = 0;
    bool anyDigit = false, point = false;

    for (; i < text.size() && (isAsciiDigit (text[i]) || (text[i] == '.' && ! point)); ++i)
    {
        if (text[i] == '.')
        {
            point = true;
            continue;
        }

        anyDigit = true;

        // Leading zeros are not stored, but after the point each still lowers the exponent: "0.05"
        // gives digits "5" with exponent -2.
        if (digits.empty() && text[i] == '0')
        {
            if (point)
                --exponent;
        }
        else if ((int) digits.size() < maxSignificantDigits)
        {
            digits += text[i];

            if (point)
                --exponent;
        }
        else if (! point)
        {
            ++exponent;
        }
    }

    if (! anyDigit)
        return 0.0;

    if (i < text.size() && (text[i] == 'e' || text[i] == 'E'))
    {
        auto k = i + 1;
        const bool negativeExponent = k < text.size() && text[k] == '-';

        if (k < text.size() && (text[k] == '-' || text[k] == '+'))
            ++k;

        // An "e" without digits is left unread, so "3e" reads as 3 and end stays just after the
        // "3".
        if (k < text.size() && isAsciiDigit (text[k]))
        {
            long written = 0;

            for (; k < text.size() && isAsciiDigit (text[k]); ++k)
                written = std::min (exponentLimit, written * 10 + (text[k] - '0'));

            exponent += negativeExponent ? -written : written;
            i = k;
        }
    }

    if (end != nullptr)
        *end = i;

    // A value made only of zeros, such as "-0.00", gives a zero with the sign kept.
    if (digits.empty())
        return negative ? -0.0 : 0.0;

    exponent = juce::jlimit (-exponentLimit, exponentLimit, exponent);
    const auto scientific = digits + "e" + std::to_string (exponent);
    double value = 0.0;
    const auto result = std::from_chars (scientific.data(), scientific.data() + scientific.size(), value);

    // from_chars leaves value untouched when out of range, so overflow becomes infinity and
    // underflow 0.
    if (result.ec == std::errc::result_out_of_range)
        value = exponent > 0 ? std::numeric_limits<double>::infinity() : 0.0;

    return negative ? -value : value;
}

int leadingInteger (std::string_view text)
{
    auto i = afterSpace (text);
    const bool negative = i < text.size() && text[i] == '-';

    if (negative)
        ++i;

    long long value = 0;

    for (; i < text.size() && isAsciiDigit (text[i]); ++i)
        value = std::min (value * 10 + (text[i] - '0'), (long long) std::numeric_limits<int>::max() + 1);

    return (int) juce::jlimit ((long long) std::numeric_limits<int>::min(), (long long) std::numeric_limits<int>::max(),
                               negative ? -value : value);
}

double numberIn (const juce::var& value)
{
    if (value.isString())
    {
        const auto text = value.toString().toStdString();
        return leadingNumber (text);
    }

    // Void values, objects and arrays read as 0.
    return value.isInt() || value.isInt64() || value.isDouble() || value.isBool() ? (double) value : 0.0;
}

int integerIn (const juce::var& value)
{
    if (value.isString())
    {
        const auto text = value.toString().toStdString();
        return leadingInteger (text);
    }

    // int64 and double values go through numberIn, then clampToInt.
    return value.isInt() || value.isBool() ? (int) value : clampToInt (numberIn (value));
}

#include "state/UntrustedText.h"

#include <charconv>
#include <cstring>

bool isMarkupSpace (char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// UTF-8 as the standard defines it: no overlong forms, no surrogates, nothing
// above U+10FFFF. The framework's own check lets overlong forms through, and
// its strings then lose a byte per such form when they are written again: a
// name read with one came back shorter after every save and restore.
// Pure ASCII, as nearly every state is (its base 64 above all), is found valid
// by a loop the compiler vectorises.
bool isValidUtf8 (const char* text, int length)
{
    unsigned char bits = 0;

    for (int i = 0; i < length; ++i)
        bits |= (unsigned char) text[i];

    if (bits < 0x80)
        return true;

    const auto* bytes = reinterpret_cast<const unsigned char*> (text);

    for (int i = 0; i < length;)
    {
        const auto lead = bytes[i];

        if (lead < 0x80)
        {
            ++i;
            continue;
        }

        // The allowed range of the second byte narrows for the leads that
        // could otherwise spell an overlong form, a surrogate or too large a value.
        int extra = 0;
        unsigned char low = 0x80, high = 0xbf;

        if (lead >= 0xc2 && lead <= 0xdf)       extra = 1;
        else if (lead == 0xe0)                  { extra = 2; low = 0xa0; }
        else if (lead >= 0xe1 && lead <= 0xec)  extra = 2;
        else if (lead == 0xed)                  { extra = 2; high = 0x9f; }
        else if (lead >= 0xee && lead <= 0xef)  extra = 2;
        else if (lead == 0xf0)                  { extra = 3; low = 0x90; }
        else if (lead >= 0xf1 && lead <= 0xf3)  extra = 3;
        else if (lead == 0xf4)                  { extra = 3; high = 0x8f; }
        else                                    return false;

        if (extra > length - i - 1 || bytes[i + 1] < low || bytes[i + 1] > high)
            return false;

        for (int k = 2; k <= extra; ++k)
            if (! isContinuationByte (text[i + k]))
                return false;

        i += extra + 1;
    }

    return true;
}

// A string holds no zero, so its length in bytes is where the first one is
// (getNumBytesAsUTF8 decodes every character to count them).
std::string_view utf8Of (const juce::String& text)
{
    const auto* utf8 = text.toRawUTF8();
    return { utf8, std::strlen (utf8) };
}

void appendUtf8 (std::string& text, juce::juce_wchar character)
{
    char utf8[8] = {};
    juce::CharPointer_UTF8 (utf8).write (character);
    text += utf8;
}

std::optional<std::uint64_t> unsignedNumberOf (std::string_view digits, int base)
{
    std::uint64_t value = 0;
    const auto* end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars (digits.data(), end, value, base);

    if (digits.empty() || error != std::errc() || stop != end)
        return {};

    return value;
}

#include "processor/state/UntrustedText.h"

#include <charconv>
#include <cstring>

bool isMarkupSpace (char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// Pure ASCII, as nearly every state is (its base 64 above all), is found valid
// by a loop the compiler vectorises; anything else is checked by the framework.
bool isValidUtf8 (const char* text, int length)
{
    unsigned char bits = 0;

    for (int i = 0; i < length; ++i)
        bits |= (unsigned char) text[i];

    return bits < 0x80 || juce::CharPointer_UTF8::isValidString (text, length);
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

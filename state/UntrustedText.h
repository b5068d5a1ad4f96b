#pragma once

#include <juce_core/juce_core.h>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

// What the readers of untrusted XML and JSON share.

// White space as both formats define it: space, tab, carriage return, line feed.
bool isMarkupSpace (char c);

// A byte after the first of a multi-byte UTF-8 character.
inline bool isContinuationByte (char c)
{
    return ((unsigned char) c & 0xc0) == 0x80;
}

// Whether the bytes are valid UTF-8 (the framework's text functions misread
// broken sequences).
bool isValidUtf8 (const char* text, int length);

// The UTF-8 bytes of a string, up to its end.
std::string_view utf8Of (const juce::String& text);

void appendUtf8 (std::string& text, juce::juce_wchar character);

// The number that digits (no sign, no prefix) spell in base, or nothing when
// they are empty, hold anything else or overflow.
std::optional<std::uint64_t> unsignedNumberOf (std::string_view digits, int base);

// The distinct names of one document, each made an identifier once: every new
// name enters the framework's global, sorted pool, which grows by moving its
// entries, so a document may bring no more than a limited number. Info is what
// a reader keeps with each name.
template <typename Info = std::monostate>
class DocumentNames
{
public:
    struct Name
    {
        juce::Identifier identifier;
        Info info {};
    };

    explicit DocumentNames (int maxNames) : maxNames (maxNames) {}

    // The name's entry, made when first seen; nullptr for an empty name or a
    // new one beyond the limit.
    Name* find (std::string_view name)
    {
        if (name.empty())
            return nullptr;

        if (const auto found = names.find (name); found != names.end())
            return &found->second;

        if ((int) names.size() >= maxNames)
            return nullptr;

        const juce::Identifier identifier (juce::CharPointer_UTF8 (name.data()),
                                           juce::CharPointer_UTF8 (name.data() + name.size()));
        return &names.emplace (std::string (name), Name { identifier }).first->second;
    }

private:
    const int maxNames;
    std::map<std::string, Name, std::less<>> names;
};

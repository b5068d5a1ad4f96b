#include "state/UntrustedJson.h"
#include "state/FrameworkNumberText.h"
#include "state/StateLimits.h"
#include "state/StateNumbers.h"
#include "state/UntrustedText.h"

#include <charconv>
#include <cstdint>
#include <cstring>
#include <limits>
#include <new>
#include <system_error>
#include <string>
#include <string_view>

namespace
{
struct Refused
{
};

// Recursive descent over the text, one pass. The framework's own parser
// recurses without limit (a run of "[" exhausts the stack), reads past the end
// of a text that ends in "-", and writes each half of an escaped surrogate
// pair as a character of its own, which is not UTF-8.
class JsonReader
{
public:
    JsonReader (const char* text, const char* end) : p (text), end (end) {}

    // As the framework reads a document: an object or an array, or nothing
    // for an empty text; what follows it is not read.
    juce::var readDocument()
    {
        skipSpace();

        if (p == end)
            return {};

        if (*p != '{' && *p != '[')
            throw Refused();

        return readValue (0);
    }

private:
    const char* p;
    const char* const end;
    DocumentNames<> names { maxUntrustedJsonNames };

    void skipSpace()
    {
        while (p < end && isMarkupSpace (*p))
            ++p;
    }

    char next()
    {
        if (p == end)
            throw Refused();

        return *p++;
    }

    void expectWord (const char* word)
    {
        const auto length = std::strlen (word);

        if ((size_t) (end - p) < length || std::memcmp (p, word, length) != 0)
            throw Refused();

        p += length;
    }

    juce::var readValue (int depth)
    {
        skipSpace();

        switch (next())
        {
            case '{':  return readObject (depth + 1);
            case '[':  return readArray (depth + 1);
            case '"':  return readString ('"');
            case '\'': return readString ('\'');
            case 't':  expectWord ("rue"); return true;
            case 'f':  expectWord ("alse"); return false;
            case 'n':  expectWord ("ull"); return {};
            default:   --p; return readNumber();
        }
    }

    // Like the framework, objects and arrays may end in a comma.
    juce::var readObject (int depth)
    {
        if (depth > maxUntrustedJsonDepth)
            throw Refused();

        juce::DynamicObject::Ptr object (new juce::DynamicObject());

        for (;;)
        {
            skipSpace();
            const auto start = next();

            if (start == '}')
                return object.get();

            if (start != '"')
                throw Refused();

            const auto* name = names.find (readText ('"'));
            skipSpace();

            if (name == nullptr || next() != ':')
                throw Refused();

            object->setProperty (name->identifier, readValue (depth));

            if (closesAfterItem ('}'))
                return object.get();
        }
    }

    juce::var readArray (int depth)
    {
        if (depth > maxUntrustedJsonDepth)
            throw Refused();

        juce::Array<juce::var> items;

        for (;;)
        {
            skipSpace();

            if (p < end && *p == ']')
            {
                ++p;
                return items;
            }

            items.add (readValue (depth));

            if (closesAfterItem (']'))
                return items;
        }
    }

    // After an item of an object or an array: true at its closing character,
    // false at a comma; anything else is refused.
    bool closesAfterItem (char closing)
    {
        skipSpace();
        const auto separator = next();

        if (separator != closing && separator != ',')
            throw Refused();

        return separator == closing;
    }

    juce::juce_wchar readHexQuad()
    {
        const auto value = end - p >= 4 ? unsignedNumberOf ({ p, 4 }, 16) : std::nullopt;

        if (! value.has_value())
            throw Refused();

        p += 4;
        return (juce::juce_wchar) *value;
    }

    // A code point of a "\u" escape: a surrogate pair makes one character.
    juce::juce_wchar readEscapedCharacter()
    {
        const auto first = readHexQuad();

        if (first == 0 || (first >= 0xdc00 && first <= 0xdfff))
            throw Refused();

        if (first < 0xd800 || first > 0xdbff)
            return first;

        expectWord ("\\u");
        const auto second = readHexQuad();

        if (second < 0xdc00 || second > 0xdfff)
            throw Refused();

        return 0x10000 + ((first - 0xd800) << 10) + (second - 0xdc00);
    }

    juce::var readString (char quote)
    {
        const auto text = readText (quote);
        return juce::String::fromUTF8 (text.data(), (int) text.size());
    }

    // A string's text with its escapes replaced.
    std::string readText (char quote)
    {
        std::string text;

        for (;;)
        {
            const char c = next();

            if (c == quote && overflowsFrameworkNumberReading (text))
                throw Refused();

            if (c == quote)
                return text;

            if (c != '\\')
            {
                text += c;
                continue;
            }

            switch (const char escaped = next())
            {
                case '"': case '\'': case '\\': case '/': text += escaped; break;
                case 'a': text += '\a'; break;
                case 'b': text += '\b'; break;
                case 'f': text += '\f'; break;
                case 'n': text += '\n'; break;
                case 'r': text += '\r'; break;
                case 't': text += '\t'; break;
                case 'u': appendUtf8 (text, readEscapedCharacter()); break;
                default:  throw Refused();
            }
        }
    }

    // As the framework types numbers: a whole number below 2^31 in magnitude
    // is an int, a larger one an int64, anything with a fraction or an
    // exponent a double (and so is a whole number no int64 can hold).
    juce::var readNumber()
    {
        const bool negative = p < end && *p == '-';

        if (negative)
        {
            ++p;
            skipSpace();   // the framework allows space after the sign
        }

        const auto* start = p;
        bool whole = true;

        while (p < end && isAsciiDigit (*p))
            ++p;

        if (p == start)
            throw Refused();

        if (p < end && *p == '.')
        {
            whole = false;
            const auto* fraction = ++p;

            while (p < end && isAsciiDigit (*p))
                ++p;

            if (p == fraction)
                throw Refused();
        }

        if (p < end && (*p == 'e' || *p == 'E'))
        {
            whole = false;
            ++p;

            if (p < end && (*p == '+' || *p == '-'))
                ++p;

            const auto* exponent = p;

            while (p < end && isAsciiDigit (*p))
                ++p;

            if (p == exponent)
                throw Refused();
        }

        const std::string_view token (start, (size_t) (p - start));

        if (whole && token.size() <= 18)
        {
            juce::int64 magnitude = 0;
            std::from_chars (token.data(), token.data() + token.size(), magnitude);
            const auto value = negative ? -magnitude : magnitude;
            return magnitude < ((juce::int64) 1 << 31) ? juce::var ((int) value) : juce::var (value);
        }

        // Not the framework's readDoubleValue: its exponent overflows an int
        // on a long run of digits. Out of range means infinite or zero.
        double value = 0.0;

        if (std::from_chars (token.data(), token.data() + token.size(), value).ec == std::errc::result_out_of_range)
            value = token.find ("e-") != std::string_view::npos || token.find ("E-") != std::string_view::npos
                        ? 0.0 : std::numeric_limits<double>::infinity();

        return negative ? -value : value;
    }
};
} // namespace

juce::var parseUntrustedJson (const juce::String& text)
{
    const auto utf8 = utf8Of (text);

    if (! isValidUtf8 (utf8.data(), (int) utf8.size()))
        return {};

    try
    {
        return JsonReader (utf8.data(), utf8.data() + utf8.size()).readDocument();
    }
    catch (const Refused&)
    {
        return {};
    }
    catch (const std::bad_alloc&)
    {
        return {};
    }
}

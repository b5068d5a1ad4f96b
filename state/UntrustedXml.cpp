#include "state/UntrustedXml.h"
#include "state/FrameworkNumberText.h"
#include "state/StateLimits.h"
#include "state/UntrustedText.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace
{
// Letters, digits, "_-.:" and every byte of a multi-byte character.
bool isNameByte (char c)
{
    const auto u = (unsigned char) c;
    return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9')
        || u == '_' || u == '-' || u == '.' || u == ':' || u >= 0x80;
}

bool equalsIgnoringCase (std::string_view text, std::string_view lowerCase)
{
    if (text.size() != lowerCase.size())
        return false;

    for (size_t i = 0; i < text.size(); ++i)
        if ((text[i] | 0x20) != lowerCase[i])
            return false;

    return true;
}

constexpr std::pair<std::string_view, char> namedReferences[] = {
    { "amp", '&' }, { "lt", '<' }, { "gt", '>' }, { "quot", '"' }, { "apos", '\'' }
};

// A "base64:" attribute as the framework decodes it: the byte count before the
// dot must be plain digits and match the length of the text after it, and all
// such attributes together stay within maxSampleBytesInState (the framework
// allocates whatever count it is given). Without a dot the framework keeps the
// attribute as text.
bool base64CountIsSound (std::string_view value, std::int64_t& total)
{
    const auto dot = value.find ('.');

    if (dot == std::string_view::npos)
        return true;

    const auto count = dot <= 10 ? unsignedNumberOf (value.substr (0, dot), 10) : std::nullopt;

    if (! count.has_value())
        return false;

    const auto bytes = (std::int64_t) *count;

    std::int64_t characters = 0;

    for (const char c : value.substr (dot + 1))
        characters += isContinuationByte (c) ? 0 : 1;

    if (bytes > maxSampleBytesInState - total || characters != (bytes * 8 + 5) / 6)
        return false;

    total += bytes;
    return true;
}

// One pass over the text that builds the element tree as it goes, so the time
// it takes grows with the text's length alone (the framework's own parser can
// loop for ever on a processing instruction followed by text, read past the end
// of an unterminated character reference, and copies an attribute's value once
// per character reference in it). Well-formed XML reads as the framework reads
// it, less character data, which value trees cannot hold. Document types and
// entity declarations, unknown entities, mismatched or missing end tags,
// duplicate attributes, and documents beyond the limits of StateLimits.h are
// refused. What follows the document element is not read.
class XmlReader
{
public:
    XmlReader (const char* text, const char* end) : p (text), end (end) {}

    std::unique_ptr<juce::XmlElement> readDocument()
    {
        if (! skipMarkupAndSpace() || ! at ("<"))
            return {};

        std::vector<OpenElement> open;
        auto root = readStartTag (open);

        while (root == nullptr && ! failed && skipToMarkup())
            root = at ("</") ? readEndTag (open) : readStartTag (open);

        return failed ? nullptr : std::move (root);
    }

private:
    struct OpenElement
    {
        std::unique_ptr<juce::XmlElement> element;
        std::string_view name;
        std::vector<std::unique_ptr<juce::XmlElement>> children;
    };

    // With each name, the number of the last element that had it as an attribute.
    using Names = DocumentNames<int>;

    const char* p;
    const char* const end;
    bool failed = false;
    int elements = 0;
    std::int64_t sampleBytes = 0;
    Names names { maxStateXmlNames };
    std::string decoded;

    bool at (const char* token) const
    {
        const auto length = std::strlen (token);
        return (size_t) (end - p) >= length && std::memcmp (p, token, length) == 0;
    }

    bool fail()
    {
        failed = true;
        return false;
    }

    bool skipPast (const char* terminator)
    {
        const std::string_view rest (p, (size_t) (end - p));
        const auto found = rest.find (terminator);

        if (found == std::string_view::npos)
            return fail();

        p += found + std::strlen (terminator);
        return true;
    }

    void skipSpace()
    {
        while (p < end && isMarkupSpace (*p))
            ++p;
    }

    // Skips white space, comments and processing instructions; false on one
    // that does not end, or on a declaration ("<!" other than a comment).
    bool skipMarkupAndSpace()
    {
        for (;;)
        {
            skipSpace();

            if (at ("<!--"))
            {
                if (! skipPast ("-->"))
                    return false;
            }
            else if (at ("<?"))
            {
                if (! skipPast ("?>"))
                    return false;
            }
            else if (at ("<!"))
            {
                return fail();
            }
            else
            {
                return true;
            }
        }
    }

    // Element content up to the next tag: character data, references,
    // comments, CDATA sections and processing instructions.
    bool skipToMarkup()
    {
        while (p < end)
        {
            const char* terminator = at ("<![CDATA[") ? "]]>" : at ("<!--") ? "-->" : at ("<?") ? "?>" : nullptr;

            if (terminator != nullptr)
            {
                if (! skipPast (terminator))
                    return false;
            }
            else if (*p == '<')
            {
                return true;
            }
            else if (*p == '&')
            {
                decoded.clear();

                if (! readReference())
                    return false;
            }
            else
            {
                ++p;
            }
        }

        return fail();
    }

    std::string_view readName()
    {
        const auto* start = p;

        while (p < end && isNameByte (*p))
            ++p;

        return { start, (size_t) (p - start) };
    }

    // "&amp;", "&lt;", "&gt;", "&quot;", "&apos;" (in any letter case, as the
    // framework reads them) or a character number; its text is appended to decoded.
    bool readReference()
    {
        // The longest reference read, "&#" with twelve digits and ";", has 15
        // characters: looking no further keeps a run of ampersands from
        // searching the rest of the text again for each one.
        const auto* semicolon = static_cast<const char*> (std::memchr (p, ';', (size_t) std::min<std::ptrdiff_t> (end - p, 16)));

        if (semicolon == nullptr)
            return fail();

        const std::string_view name (p + 1, (size_t) (semicolon - p - 1));
        p = semicolon + 1;

        for (const auto& [entity, character] : namedReferences)
        {
            if (equalsIgnoringCase (name, entity))
            {
                decoded += character;
                return true;
            }
        }

        const bool hex = name.size() > 1 && name[0] == '#' && (name[1] == 'x' || name[1] == 'X');
        const auto digits = name.substr (name.empty() ? 0 : hex ? 2 : 1);

        if (name.empty() || name[0] != '#' || digits.size() > (hex ? 8 : 12))
            return fail();

        const auto code = unsignedNumberOf (digits, hex ? 16 : 10).value_or (0);

        if (code == 0 || code > 0x10ffff || (code >= 0xd800 && code <= 0xdfff))
            return fail();

        appendUtf8 (decoded, (juce::juce_wchar) code);
        return true;
    }

    // The value's text with its references replaced; a value without any (as
    // a sample's base 64 is) is not copied.
    std::optional<std::string_view> readAttributeValue()
    {
        const char quote = *p++;
        const auto* start = p;
        const auto* closingQuote = static_cast<const char*> (std::memchr (p, quote, (size_t) (end - p)));
        const auto* stop = closingQuote != nullptr ? closingQuote : end;
        const auto* ampersand = static_cast<const char*> (std::memchr (p, '&', (size_t) (stop - p)));
        p = ampersand != nullptr ? ampersand : stop;

        if (p < end && *p == quote)
            return std::string_view (start, (size_t) (p++ - start));

        decoded.assign (start, (size_t) (p - start));

        while (p < end && *p != quote)
        {
            if (*p == '&')
            {
                if (! readReference())
                    return {};

                continue;
            }

            const auto* run = p;

            while (p < end && *p != quote && *p != '&')
                ++p;

            decoded.append (run, (size_t) (p - run));
        }

        if (p == end)
        {
            fail();
            return {};
        }

        ++p;
        return std::string_view (decoded);
    }

    bool readAttributes (juce::XmlElement& element)
    {
        for (;;)
        {
            skipSpace();

            if (p == end)
                return fail();

            if (*p == '/' || *p == '>')
                return true;

            const auto name = readName();
            auto* known = names.find (name);
            skipSpace();

            if (known == nullptr || ! at ("=") || known->info == elements)
                return fail();

            known->info = elements;
            ++p;
            skipSpace();

            if (! at ("\"") && ! at ("'"))
                return fail();

            const auto value = readAttributeValue();

            if (! value.has_value())
                return false;

            if (overflowsFrameworkNumberReading (*value)
                || (name.substr (0, 7) == "base64:" && ! base64CountIsSound (*value, sampleBytes)))
                return fail();

            element.setAttribute (known->identifier, juce::String::fromUTF8 (value->data(), (int) value->size()));
        }
    }

    // Reads "<name attributes>" or "<name attributes/>". An element that is
    // left open is pushed onto open; one that closes is given to its parent,
    // or returned when it is the document element.
    std::unique_ptr<juce::XmlElement> readStartTag (std::vector<OpenElement>& open)
    {
        ++p;
        const auto name = readName();
        const auto* known = names.find (name);

        if (known == nullptr || ++elements > maxStateXmlElements)
            return failedElement();

        auto element = std::make_unique<juce::XmlElement> (known->identifier);

        if (! readAttributes (*element))
            return failedElement();

        if (at ("/>"))
        {
            p += 2;
            return closed (open, std::move (element));
        }

        if (! at (">") || (int) open.size() >= maxStateXmlDepth)
            return failedElement();

        ++p;
        open.push_back ({ std::move (element), name, {} });
        return {};
    }

    std::unique_ptr<juce::XmlElement> readEndTag (std::vector<OpenElement>& open)
    {
        p += 2;
        const auto name = readName();
        skipSpace();

        if (name != open.back().name || ! at (">"))
            return failedElement();

        ++p;
        auto finished = std::move (open.back());
        open.pop_back();

        // Prepending is constant time; appending walks the list.
        for (auto child = finished.children.rbegin(); child != finished.children.rend(); ++child)
            finished.element->prependChildElement (child->release());

        return closed (open, std::move (finished.element));
    }

    static std::unique_ptr<juce::XmlElement> closed (std::vector<OpenElement>& open, std::unique_ptr<juce::XmlElement> element)
    {
        if (open.empty())
            return element;

        open.back().children.push_back (std::move (element));
        return {};
    }

    std::unique_ptr<juce::XmlElement> failedElement()
    {
        fail();
        return {};
    }
};
} // namespace

std::unique_ptr<juce::XmlElement> parseUntrustedXml (const juce::String& text)
{
    const auto utf8 = utf8Of (text);
    return parseUntrustedXml (utf8.data(), (int) utf8.size());
}

std::unique_ptr<juce::XmlElement> parseUntrustedXml (const char* utf8, int numBytes)
{
    if (utf8 == nullptr || numBytes <= 0)
        return {};

    const auto* zero = static_cast<const char*> (std::memchr (utf8, 0, (size_t) numBytes));
    const auto length = zero != nullptr ? (int) (zero - utf8) : numBytes;

    if (! isValidUtf8 (utf8, length))
        return {};

    try
    {
        return XmlReader (utf8, utf8 + length).readDocument();
    }
    catch (const std::bad_alloc&)
    {
        return {};
    }
}

juce::ValueTree valueTreeFromUntrustedXml (const juce::XmlElement& xml)
{
    try
    {
        return juce::ValueTree::fromXml (xml);
    }
    catch (const std::bad_alloc&)
    {
        return {};
    }
}

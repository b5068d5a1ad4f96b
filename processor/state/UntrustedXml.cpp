/*
 * Screens outside XML in stages: UTF-8 validity and one markup scan before the framework parses,
 * then a check of every base64: attribute's claimed byte count before the element becomes a value
 * tree. A failure at any stage gives an empty pointer or an invalid tree.
 */
#include "processor/state/UntrustedXml.h"
#include "processor/state/StateLimits.h"

#include <cstring>
#include <new>

namespace
{
// Returns the terminator's last character, so the scan loop's increment steps past it, or nullptr
// when the terminator never comes.
const char* skipPast (const char* text, const char* terminator)
{
    const char* found = std::strstr (text, terminator);
    return found != nullptr ? found + std::strlen (terminator) - 1 : nullptr;
}

// One pass over the markup as the parser will see it: processing instructions,
// comments and character data are skipped, every other "<!" is a declaration.
bool markupIsHarmless (const char* text)
{
    int depth = 0, elements = 0;

    for (const char* p = text; *p != 0; ++p)
    {
        if (*p != '<')
            continue;

        // Comments and CDATA are tested before the bare <! branch, which rejects any declaration.
        if (p[1] == '?')
            p = skipPast (p, "?>");
        else if (std::strncmp (p, "<!--", 4) == 0)
            p = skipPast (p, "-->");
        else if (std::strncmp (p, "<![CDATA[", 9) == 0)
            p = skipPast (p, "]]>");
        else if (p[1] == '!')
            return false;
        else if (p[1] == '/')
        {
            --depth;
            p = skipPast (p, ">");
        }
        else
        {
            char quote = 0;
            const char* end = p + 1;

            // Finds the tag's closing >, ignoring any > inside a quoted attribute value.
            for (; *end != 0 && (quote != 0 || *end != '>'); ++end)
            {
                if (quote != 0 && *end == quote)
                    quote = 0;
                else if (quote == 0 && (*end == '"' || *end == '\''))
                    quote = *end;
            }

            if (*end == 0)
                return false;

            // A self-closing tag adds no depth and a closing tag removes one; every opening tag
            // counts towards the element limit.
            if ((end[-1] != '/' && ++depth > maxStateXmlDepth) || ++elements > maxStateXmlElements)
                return false;

            p = end;
        }

        // An instruction, comment, CDATA section or closing tag with no terminator fails the scan.
        if (p == nullptr)
            return false;
    }

    return true;
}

// Adds the byte count of each "base64:" attribute of the element and its
// children to total; false when one is malformed or the total grows too large.
bool base64CountsAreSound (const juce::XmlElement& element, juce::int64& total)
{
    for (int i = 0; i < element.getNumAttributes(); ++i)
    {
        if (! element.getAttributeName (i).startsWith ("base64:"))
            continue;

        const auto value = element.getAttributeValue (i);
        // The count comes before the dot and the base64 text after it.
        const int dot = value.indexOfChar ('.');

        // Without a dot the framework keeps the attribute as text.
        if (dot < 0)
            continue;

        const auto count = value.substring (0, dot);

        // At most ten digits keeps bytes * 8 well inside a 64-bit integer.
        if (count.isEmpty() || count.length() > 10 || ! count.containsOnly ("0123456789"))
            return false;

        const auto bytes = count.getLargeIntValue();

        // Comparing against the limit minus total avoids overflowing total. The text must be
        // exactly ceil(bytes * 8 / 6) characters long: 4 bytes need 6.
        if (bytes > maxSampleBytesInState - total || value.length() - dot - 1 != (bytes * 8 + 5) / 6)
            return false;

        total += bytes;
    }

    for (const auto* child : element.getChildIterator())
        if (! base64CountsAreSound (*child, total))
            return false;

    return true;
}
} // namespace

std::unique_ptr<juce::XmlElement> parseUntrustedXml (const juce::String& text)
{
    // The markup scan runs only on valid UTF-8, and parseXML sees nothing that fails either check.
    if (! juce::CharPointer_UTF8::isValidString (text.toRawUTF8(), (int) text.getNumBytesAsUTF8())
        || ! markupIsHarmless (text.toRawUTF8()))
        return {};

    return juce::parseXML (text);
}

std::unique_ptr<juce::XmlElement> parseUntrustedXml (const char* utf8, int numBytes)
{
    if (! juce::CharPointer_UTF8::isValidString (utf8, numBytes))
        return {};

    return parseUntrustedXml (juce::String::fromUTF8 (utf8, numBytes));
}

juce::ValueTree valueTreeFromUntrustedXml (const juce::XmlElement& xml)
{
    juce::int64 total = 0;

    // The counts are checked before fromXml allocates blocks of the sizes they claim.
    if (! base64CountsAreSound (xml, total))
        return {};

    try
    {
        return juce::ValueTree::fromXml (xml);
    }
    catch (const std::bad_alloc&)
    {
        return {};
    }
}

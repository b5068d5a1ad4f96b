/*
 * Serialises a value tree straight into the host state block: an eight-byte header, the XML text
 * on one line, and a closing zero byte. appendElement walks the tree recursively into one growing
 * string. appendAttributes escapes text values and writes byte blocks as base-64 attributes. The
 * header is filled in last, once the text's size is known.
 */
#include "state/StateBlockWriter.h"
#include "state/UntrustedText.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace
{
constexpr juce::uint32 stateBlockMarker = 0x21324356;   // "VC2!"
constexpr const char* base64Prefix = "base64:";

// The characters the framework's XML writer copies as they are; it writes
// every other one as an entity or a numeric character reference.
constexpr auto copiedAsIs = []
{
    // Indexed by ASCII code. Every other code, and every byte of 128 and above, is escaped.
    std::array<bool, 128> table {};
    constexpr std::string_view punctuation = " .,;:-()_+=?!$#@[]/|*%~{}'\\";

    for (int c = 0; c < 128; ++c)
        table[(size_t) c] = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')
                            || punctuation.find ((char) c) != std::string_view::npos;

    return table;
}();

template <typename Integer>
void appendNumber (std::string& out, Integer number)
{
    std::array<char, 24> digits {};
    out.append (digits.data(), std::to_chars (digits.data(), digits.data() + digits.size(), number).ptr);
}

// An attribute value as the framework escapes it, line breaks included.
void appendEscaped (std::string& out, const juce::String& text)
{
    auto* p = text.toRawUTF8();

    for (;;)
    {
        const auto* run = p;

        // Copies each run of plain characters in one append instead of character by character.
        while ((unsigned char) *p < 128 && copiedAsIs[(unsigned char) *p])
            ++p;

        out.append (run, (size_t) (p - run));

        juce::CharPointer_UTF8 character (p);
        // Decodes a whole UTF-8 sequence, so a non-ASCII character becomes one reference to its
        // code point: é gives "&#233;", and a line break gives "&#10;".
        const auto code = (juce::uint32) character.getAndAdvance();

        if (code == 0)
            return;

        p = character.getAddress();

        switch (code)
        {
            case '&': out += "&amp;"; break;
            case '"': out += "&quot;"; break;
            case '>': out += "&gt;"; break;
            case '<': out += "&lt;"; break;
            default:
                out += "&#";
                appendNumber (out, (int) code);
                out += ';';
                break;
        }
    }
}

// MemoryBlock::toBase64Encoding's text, written in place: the byte count, a
// dot, then six bits at a time from the lowest bit up, in the framework's own
// alphabet (no character of which needs escaping).
void appendBase64 (std::string& out, const juce::MemoryBlock& block)
{
    static constexpr char alphabet[] = ".ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+";
    const auto* bytes = static_cast<const unsigned char*> (block.getData());
    const auto size = block.getSize();

    appendNumber (out, (unsigned int) size);
    out += '.';

    // Six bits per character, so n bytes take ceil (8n / 6) characters: two bytes give three, and
    // the last of them holds the top four bits of the second byte.
    for (size_t bit = 0; bit < size * 8; bit += 6)
    {
        const auto byte = bit >> 3;
        // Pairing with the next byte covers a group that crosses a byte boundary; beyond the last
        // byte the high bits read as 0.
        const auto pair = bytes[byte] | (byte + 1 < size ? bytes[byte + 1] << 8 : 0);
        out += alphabet[(pair >> (bit & 7)) & 63];
    }
}

void appendAttribute (std::string& out, const juce::String& name, const juce::var& value)
{
    out += ' ';

    // A byte block's attribute name gets the "base64:" prefix; every other value is written as
    // escaped text.
    if (const auto* block = value.getBinaryData())
    {
        out += base64Prefix;
        out += utf8Of (name);
        out += "=\"";
        appendBase64 (out, *block);
    }
    else
    {
        out += utf8Of (name);
        out += "=\"";
        appendEscaped (out, value.toString());
    }

    out += '"';
}

juce::String attributeNameOf (const juce::String& propertyName, const juce::var& value)
{
    return value.isBinaryData() ? base64Prefix + propertyName : propertyName;
}

bool isBinaryOrNamedLikeIt (const juce::ValueTree& tree, int index)
{
    const auto name = tree.getPropertyName (index);
    return tree[name].isBinaryData() || name.toString().startsWith (base64Prefix);
}

// Binary data becomes a "base64:" attribute, which may take the place of a
// text property that already has that name: the framework then keeps the
// first one's position and the last one's value.
void appendAttributesWithBinaryData (std::string& out, const juce::ValueTree& tree)
{
    struct Attribute
    {
        juce::String propertyName, attributeName;
        // Points at the tree's own property value, which stays valid for this call because the
        // tree is not changed.
        const juce::var* value;
    };

    std::vector<Attribute> attributes;

    for (int i = 0; i < tree.getNumProperties(); ++i)
    {
        const auto name = tree.getPropertyName (i);
        const auto* value = &tree[name];
        Attribute attribute { name.toString(), attributeNameOf (name.toString(), *value), value };

        const auto same = std::find_if (attributes.begin(), attributes.end(),
                                        [&] (const auto& a) { return a.attributeName == attribute.attributeName; });

        // A later property with the same attribute name overwrites in place: a text "base64:x"
        // followed by a binary "x" yields one "base64:x" attribute, at the first position, holding
        // the bytes.
        if (same != attributes.end())
            *same = std::move (attribute);
        else
            attributes.push_back (std::move (attribute));
    }

    for (const auto& attribute : attributes)
        appendAttribute (out, attribute.propertyName, *attribute.value);
}

void appendAttributes (std::string& out, const juce::ValueTree& tree)
{
    // Only a property that is binary or starts with "base64:" can make two attribute names
    // collide. Otherwise properties are written straight through, without the vector.
    for (int i = 0; i < tree.getNumProperties(); ++i)
        if (isBinaryOrNamedLikeIt (tree, i))
            return appendAttributesWithBinaryData (out, tree);

    for (int i = 0; i < tree.getNumProperties(); ++i)
    {
        const auto name = tree.getPropertyName (i);
        appendAttribute (out, name.toString(), tree[name]);
    }
}

void appendElement (std::string& out, const juce::ValueTree& tree)
{
    const auto type = tree.getType().toString();
    out += '<';
    out += utf8Of (type);
    appendAttributes (out, tree);

    if (tree.getNumChildren() == 0)
    {
        out += "/>";
        return;
    }

    out += '>';

    for (const auto& child : tree)
        appendElement (out, child);

    out += "</";
    out += utf8Of (type);
    out += '>';
}

void putLittleEndian (std::string& out, size_t offset, juce::uint32 value)
{
    for (size_t i = 0; i < 4; ++i)
        out[offset + i] = (char) ((value >> (8 * i)) & 0xff);
}
} // namespace

void writeStateBlock (const juce::ValueTree& tree, juce::MemoryBlock& destData)
{
    // The first eight bytes are placeholders for the marker and the length, which are written once
    // the text is complete.
    std::string block (8, '\0');
    // Reserving 64 KiB up front limits how often the string reallocates while a large state is
    // written.
    block.reserve (1 << 16);
    block += "<?xml version=\"1.0\" encoding=\"UTF-8\"?> ";
    appendElement (block, tree);
    block += '\0';

    putLittleEndian (block, 0, stateBlockMarker);
    // The length counts only the text, leaving out the 8-byte header and the trailing zero: 100
    // bytes of text make a 109-byte block with 100 in this field.
    putLittleEndian (block, 4, (juce::uint32) (block.size() - 9));
    destData.replaceAll (block.data(), block.size());
}

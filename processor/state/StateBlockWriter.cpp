/*
 * Serialises a value tree into a binary block: eight header bytes holding a marker and the text's
 * length, then single-line XML built directly in one string, then a zero byte. The escaping and
 * the base64 attribute naming follow the framework's own, and writeStateBlock fills in the header
 * last, once the length is known.
 */
#include "processor/state/StateBlockWriter.h"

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
constexpr std::string_view base64Prefix = "base64:";

// The characters the framework's XML writer copies as they are; it writes
// every other one as an entity or a numeric character reference.
constexpr auto copiedAsIs = []
{
    // Indexed by ASCII code; appendEscaped never looks up characters at 128 or above and sends
    // them to the numeric branch instead.
    std::array<bool, 128> table {};
    constexpr std::string_view punctuation = " .,;:-()_+=?!$#@[]/|*%~{}'\\";

    for (int c = 0; c < 128; ++c)
        table[(size_t) c] = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')
                            || punctuation.find ((char) c) != std::string_view::npos;

    return table;
}();

void append (std::string& out, const juce::String& text)
{
    out.append (text.toRawUTF8(), text.getNumBytesAsUTF8());
}

// An attribute value as the framework escapes it, line breaks included.
void appendEscaped (std::string& out, const juce::String& text)
{
    auto* p = text.toRawUTF8();

    for (;;)
    {
        const auto* run = p;

        // Copies the longest run of plain characters in one append; zero is not in the table, so
        // the run always stops at the end of the text.
        while ((unsigned char) *p < 128 && copiedAsIs[(unsigned char) *p])
            ++p;

        out.append (run, (size_t) (p - run));

        juce::CharPointer_UTF8 character (p);
        // Decodes one whole UTF-8 character, so a multibyte character gives one code point: e with
        // an acute accent gives 233 and is written &#233;.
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
            // Any other character, a line break included, becomes a decimal reference: a newline,
            // code 10, is written &#10;.
            default:
            {
                std::array<char, 16> digits {};
                const auto end = std::to_chars (digits.data(), digits.data() + digits.size(), (int) code).ptr;
                out += "&#";
                out.append (digits.data(), end);
                out += ';';
                break;
            }
        }
    }
}

void appendAttribute (std::string& out, const juce::String& name, const juce::String& value)
{
    out += ' ';
    append (out, name);
    out += "=\"";
    appendEscaped (out, value);
    out += '"';
}

// A text property whose name already starts with base64: could clash with a binary property's
// attribute name, so it too takes the merging path.
bool isBinaryOrNamedLikeIt (const juce::ValueTree& tree, int index)
{
    const auto name = tree.getPropertyName (index);
    return tree[name].isBinaryData() || name.toString().startsWith (juce::String (base64Prefix.data(), base64Prefix.size()));
}

// Binary data becomes a "base64:" attribute, which may take the place of a
// text property that already has that name: the framework then keeps the
// first one's position and the last one's value.
void appendAttributesWithBinaryData (std::string& out, const juce::ValueTree& tree)
{
    std::vector<std::pair<juce::String, juce::String>> attributes;

    for (int i = 0; i < tree.getNumProperties(); ++i)
    {
        const auto name = tree.getPropertyName (i);
        const auto& value = tree[name];
        auto attribute = value.isBinaryData()
                             ? std::pair (juce::String (base64Prefix.data(), base64Prefix.size()) + name.toString(),
                                          value.getBinaryData()->toBase64Encoding())
                             : std::pair (name.toString(), value.toString());

        // Example: a text property named base64:x followed by a binary property x both map to
        // base64:x; the second's encoded value replaces the first's value, at the first's
        // position.
        const auto same = std::find_if (attributes.begin(), attributes.end(),
                                        [&] (const auto& a) { return a.first == attribute.first; });

        if (same != attributes.end())
            same->second = std::move (attribute.second);
        else
            attributes.push_back (std::move (attribute));
    }

    for (const auto& [name, value] : attributes)
        appendAttribute (out, name, value);
}

void appendAttributes (std::string& out, const juce::ValueTree& tree)
{
    // One such property sends the whole element through the merging path; otherwise no names can
    // clash, and the properties are written in order.
    for (int i = 0; i < tree.getNumProperties(); ++i)
        if (isBinaryOrNamedLikeIt (tree, i))
            return appendAttributesWithBinaryData (out, tree);

    for (int i = 0; i < tree.getNumProperties(); ++i)
    {
        const auto name = tree.getPropertyName (i);
        appendAttribute (out, name.toString(), tree[name].toString());
    }
}

void appendElement (std::string& out, const juce::ValueTree& tree)
{
    const auto type = tree.getType().toString();
    out += '<';
    append (out, type);
    appendAttributes (out, tree);

    // A childless element closes itself; children follow one another with no whitespace between
    // them.
    if (tree.getNumChildren() == 0)
    {
        out += "/>";
        return;
    }

    out += '>';

    for (const auto& child : tree)
        appendElement (out, child);

    out += "</";
    append (out, type);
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
    // Eight zero bytes hold the header's place until the text's length is known.
    std::string block (8, '\0');
    block.reserve (1 << 16);
    block += "<?xml version=\"1.0\" encoding=\"UTF-8\"?> ";
    appendElement (block, tree);
    block += '\0';

    putLittleEndian (block, 0, stateBlockMarker);
    // The length leaves out the 8 header bytes and the final zero: a 100-byte text makes a
    // 109-byte block and stores 100.
    putLittleEndian (block, 4, (juce::uint32) (block.size() - 9));
    destData.replaceAll (block.data(), block.size());
}

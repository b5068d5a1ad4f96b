// The reader of XML from outside: every well-formed document reads as the
// framework's parser reads it, everything else is refused, and no text makes
// it slow.

#include "presets/EmbeddedResources.h"
#include "state/StateLimits.h"
#include "state/UntrustedXml.h"
#include "tests/processor/HostileTexts.h"
#include "tests/processor/StateTestSupport.h"

#include <gtest/gtest.h>

namespace
{
// A refused text comes back as an invalid ValueTree, which callers check with isValid.
juce::ValueTree readUntrusted (const std::string& text)
{
    // The length is passed in, so the text is read whole, zero bytes included, without needing a
    // terminator.
    const auto xml = parseUntrustedXml (text.data(), (int) text.size());
    return xml != nullptr ? valueTreeFromUntrustedXml (*xml) : juce::ValueTree();
}

// The framework's parseXML is the reference. It must accept the text, our reader must give an
// equivalent tree, and on a mismatch both trees are printed as XML.
void expectReadAsTheFrameworkReadsIt (const juce::String& text)
{
    const auto ours = readUntrusted (text.toStdString());
    const auto framework = juce::parseXML (text);
    ASSERT_NE (framework, nullptr);
    ASSERT_TRUE (ours.isValid());
    EXPECT_TRUE (ours.isEquivalentTo (juce::ValueTree::fromXml (*framework)))
        << ours.toXmlString() << "\nand the framework's\n" << juce::ValueTree::fromXml (*framework).toXmlString();
}

// Gives the root r plus count - 1 children with distinct tag names n0, n1 and so on, so the
// document holds count distinct names. For example, count 3 gives "<r><n0/><n1/></r>".
std::string names (int count)
{
    std::string text = "<r>";

    for (int i = 0; i < count - 1; ++i)
        text += "<n" + std::to_string (i) + "/>";

    return text + "</r>";
}

std::string elements (int count)
{
    // The length passed is (count - 1) * 4, that of count - 1 copies of the four-byte "<a/>". With
    // the root, that makes count elements.
    return "<r>" + hostile::repeated ("<a/>", (size_t) (count - 1) * 4) + "</r>";
}

std::string nesting (int depth)
{
    return hostile::nested (depth, "");
}
} // namespace

// Each text must be read, and read as the framework reads it. The texts cover declarations with
// CRLF, both quote styles, spaces around '=' and before '>', and named, decimal and hex references
// with upper- and mixed-case names. They also cover raw '<' and '>' in attributes, multibyte
// UTF-8, comments, processing instructions, CDATA, text after the root element, unusual names,
// base64: attributes and numbers out of range.
TEST (UntrustedXml, WellFormedDocumentsReadAsTheFrameworkReadsThem)
{
    const char* texts[] = {
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n\r\n<Parameters>\r\n  <PARAM id=\"a\" value=\"1.5\"/>\r\n</Parameters>\r\n",
        "<r/>",
        "<r></r>",
        "<r a='single' b = \"spaced\"\n   c=\"next line\"></r >",
        "<r a=\"&amp;&lt;&gt;&quot;&apos;\" b=\"&AMP;&Lt;\" c=\"&#65;&#x42;&#X43;&#0000000068;&#128512;&#x10FFFF;\"/>",
        "<r a=\"raw < and > and 'single' quotes\" b='a \"double\" one'/>",
        "<r a=\"\xc3\xa9t\xc3\xa9 \xe2\x82\xac \xf0\x9f\xa5\x81\"/>",
        "<r><!-- a comment --><?pi with text?><c x=\"1\"/><?pi?> <![CDATA[<not markup>]]><d/></r>",
        "<!-- before --><?pi?>\n<r><c>text &amp; more <e/> text</c></r><!-- after -->",
        "<r><c>x</c></r> trailing text, not read <",
        "<r-1 _a=\"1\" b.c=\"2\" d:e=\"3\" f-g=\"4\" h9=\"5\"><n :x=\"6\"/></r-1>",
        "<r base64:data=\"4.AAAAAA\" base64:text=\"no dot here\" base64:empty=\"0.\"/>",
        "<r a=\"&#9;&#10;&#13;&#1;\"/>",
        "<r a=\"1e999999999\" b=\"-2147483647\" c=\"-9223372036854775807\" d=\"e000000000012345\" e=\"x1e1234567890\"/>",
    };

    for (const auto* text : texts)
    {
        SCOPED_TRACE (text);
        expectReadAsTheFrameworkReadsIt (juce::String::fromUTF8 (text));
    }

    // The limits are inclusive: a document exactly at each one is read, and the refusal test uses
    // one more.
    expectReadAsTheFrameworkReadsIt (nesting (maxStateXmlDepth));
    expectReadAsTheFrameworkReadsIt (elements (maxStateXmlElements));
    expectReadAsTheFrameworkReadsIt (names (maxStateXmlNames));
}

// Every factory preset, and a state whose sound names hold every character that
// the framework's writer escapes.
TEST (UntrustedXml, PresetsAndStatesReadAsTheFrameworkReadsThem)
{
    // Only the ".xml" resources are checked, and every one must read as the framework reads it.
    for (int i = 0; i < EmbeddedResources::count; ++i)
    {
        const juce::String fileName (EmbeddedResources::fileNames[i]);

        if (! fileName.endsWith (".xml"))
            continue;

        SCOPED_TRACE (fileName);
        int size = 0;
        const auto* bytes = EmbeddedResources::getByName (EmbeddedResources::resourceNames[i], size);
        expectReadAsTheFrameworkReadsIt (juce::String::fromUTF8 (bytes, size));
    }

    juce::String everyCharacter;

    // Codes 1 to 127 cover every ASCII character, control characters included; code 0 is left out.
    for (juce::juce_wchar c = 1; c < 128; ++c)
        everyCharacter << juce::String::charToString (c);

    ThwomperV2AudioProcessor processor;
    processor.renameSound (0, everyCharacter);
    processor.renameSound (1, juce::String::fromUTF8 ("\xc3\xa9t\xc3\xa9 \xf0\x9f\xa5\x81 \"&<>'"));
    const auto block = statetest::stateBlockOf (processor);
    // Skips the block's first 8 bytes and its last byte, so only the XML text in between is
    // compared.
    expectReadAsTheFrameworkReadsIt (juce::String::fromUTF8 (static_cast<const char*> (block.getData()) + 8, (int) block.getSize() - 9));
}

TEST (UntrustedXml, MalformedOrHostileDocumentsAreRefused)
{
    // The last entry is built with an explicit length so the zero byte stays inside the string;
    // the const char* constructor would stop at it. "-2147483647" is read in the test above, while
    // "-2147483648" is refused here.
    const std::string texts[] = {
        "",
        "   ",
        "text <r/>",
        "<r>",
        "<r><c></r>",
        "<r></c>",
        "<r></r",
        "< r/>",
        "<r/ >",
        "<r a/>",
        "<r a=/>",
        "<r a=1/>",
        "<r a=\"1/>",
        "<r a='1\"/>",
        "<r a=\"1\" a=\"2\"/>",
        "<r><c a=\"1\" b=\"2\" a=\"3\"/></r>",
        "<!DOCTYPE r><r/>",
        "<r><!ELEMENT r ANY></r>",
        "<r a=\"&unknown;\"/>",
        "<r>&unknown;</r>",
        "<r a=\"&\"/>",
        "<r a=\"& amp;\"/>",
        "<r a=\"&amp\"/>",
        "<r a=\"&#;\"/>",
        "<r a=\"&#x;\"/>",
        "<r a=\"&#0;\"/>",
        "<r a=\"&#xD800;\"/>",
        "<r a=\"&#x110000;\"/>",
        "<r a=\"&#12a;\"/>",
        "<r a=\"&#x123456789;\"/>",
        "<r a=\"&#x",
        "<r>&#x",
        "<r><!-- open</r>",
        "<r><?pi</r>",
        "<r><![CDATA[open</r>",
        "<r><!- -></r>",
        "<r base64:data=\"5.AAAAAA\"/>",
        "<r base64:data=\"x.AAAAAA\"/>",
        "<r base64:data=\"2000000000.A\"/>",
        hostile::hangingStateText(),
        nesting (maxStateXmlDepth + 1),
        elements (maxStateXmlElements + 1),
        names (maxStateXmlNames + 1),
        "<r a=\"1e1234567890\"/>",
        "<r a=\" -.5E-0001234567890\"/>",
        "<r a=\"e1234567890\"/>",
        "<r a=\"-2147483648\"/>",
        "<r a=\"-6442450944\"/>",
        "<r a=\"\xc2\xa0-9223372036854775808\"/>",
        "<r a=\"&#45;2147483648\"/>",
        "<r a=\"\xc3\"/>",
        // UTF-8 the standard forbids: overlong forms, a surrogate, beyond
        // U+10FFFF, the old five- and six-byte forms, a lone continuation byte.
        "<P\xc1\xb2/>",
        "<r a=\"\xc0\x80\"/>",
        "<r a=\"\xe0\x80\xaf\"/>",
        "<r a=\"\xf0\x80\x80\xaf\"/>",
        "<r a=\"\xed\xa0\x80\"/>",
        "<r a=\"\xf4\x90\x80\x80\"/>",
        "<r a=\"\xf8\x88\x80\x80\x80\"/>",
        "<r a=\"\xfc\x84\x80\x80\x80\x80\"/>",
        "<r a=\"\x80\"/>",
        std::string ("<r a=\"\0\"/>", 9),
    };

    for (const auto& text : texts)
    {
        SCOPED_TRACE (text.substr (0, 80));
        // The length is passed, so texts holding zero bytes are judged whole.
        EXPECT_EQ (parseUntrustedXml (text.data(), (int) text.size()), nullptr);
    }
}

// Each family of texts, grown to a megabyte, is read or refused well within the
// bound (the framework's own parser never finished some of them, and took time
// growing with the square of the size on others).
TEST (UntrustedXml, HostileTextsAreReadInTimeThatGrowsWithTheirLength)
{
    for (const auto& family : hostile::families())
    {
        SCOPED_TRACE (family.name);
        const auto text = hostile::document (family, hostile::testBytes);
        // Only CPU time is bounded, as measured by hostile::cpuSecondsOf, and the result is thrown
        // away, so a text that is read and one that is refused are held to the same bound.
        EXPECT_LT (hostile::cpuSecondsOf ([&] { readUntrusted (text); }), hostile::testSeconds);
    }
}

// The reader of JSON from outside (the skin file): JSON reads as the
// framework's parser reads it, with the same types, everything else is refused,
// and no text makes it slow or deep.

#include "presets/EmbeddedResources.h"
#include "state/StateLimits.h"
#include "state/UntrustedJson.h"
#include "tests/processor/HostileTexts.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace
{
juce::String kindOf (const juce::var& v)
{
    // Kinds are tested in this order, so a var that answers to more than one test gets the first
    // that matches.
    return v.isVoid() ? "void" : v.isBool() ? "bool" : v.isInt() ? "int" : v.isInt64() ? "int64" : v.isDouble() ? "double"
         : v.isString() ? "string" : v.isArray() ? "array" : v.isObject() ? "object" : "other";
}

// Same kinds and values all the way down, properties in the same order.
testing::AssertionResult sameValue (const juce::var& a, const juce::var& b, const juce::String& path = "root")
{
    // Kinds are compared first, so below, b is an array or object whenever a is, and its getArray
    // or getDynamicObject is not null.
    if (kindOf (a) != kindOf (b))
        return testing::AssertionFailure() << path << ": " << kindOf (a) << " and " << kindOf (b);

    if (auto* array = a.getArray())
    {
        if (array->size() != b.getArray()->size())
            return testing::AssertionFailure() << path << ": sizes differ";

        for (int i = 0; i < array->size(); ++i)
            if (auto result = sameValue ((*array)[i], (*b.getArray())[i], path + "[" + juce::String (i) + "]"); ! result)
                return result;

        return testing::AssertionSuccess();
    }

    if (auto* object = a.getDynamicObject())
    {
        const auto& ours = object->getProperties();
        const auto& theirs = b.getDynamicObject()->getProperties();

        if (ours.size() != theirs.size())
            return testing::AssertionFailure() << path << ": property counts differ";

        for (int i = 0; i < ours.size(); ++i)
        {
            // Names must match index by index, so the same properties in another order fail.
            if (ours.getName (i) != theirs.getName (i))
                return testing::AssertionFailure() << path << ": property " << i << " differs";

            if (auto result = sameValue (*ours.getVarPointerAt (i), *theirs.getVarPointerAt (i), path + "." + ours.getName (i).toString()); ! result)
                return result;
        }

        return testing::AssertionSuccess();
    }

    // Doubles are compared as exact doubles; other kinds go through var's own comparison.
    if (a.isDouble() ? (double) a != (double) b : a != b)
        return testing::AssertionFailure() << path << ": " << a.toString() << " and " << b.toString();

    return testing::AssertionSuccess();
}

juce::String embeddedSkin()
{
    int size = 0;
    // The skin as built into the program, read as UTF-8: the real text the reader must accept.
    const auto* data = EmbeddedResources::getByName ("ThwomperSkin_json", size);
    return juce::String::fromUTF8 (data, size);
}

std::string nestedArrays (int depth)
{
    // A depth of 2 gives "[[]]".
    return hostile::repeated ("[", (size_t) depth) + hostile::repeated ("]", (size_t) depth);
}

std::string distinctNames (int count)
{
    std::string text = "{";

    // A count of 2 gives {"k0":0,"k1":0,} with a trailing comma, which the framework's parser
    // accepts.
    for (int i = 0; i < count; ++i)
        text += "\"k" + std::to_string (i) + "\":0,";

    return text + "}";
}

juce::var readUntrusted (const std::string& text)
{
    // The bytes of text are read as UTF-8, so the refused texts can carry bytes that are not valid
    // UTF-8.
    return parseUntrustedJson (juce::String::fromUTF8 (text.data(), (int) text.size()));
}
} // namespace

TEST (UntrustedJson, JsonReadsAsTheFrameworkReadsIt)
{
    // Each text is one the framework reads, its leniencies included: text after the value,
    // trailing commas, single quotes, a repeated name, leading zeros and a space after a minus;
    // the last two sit exactly at the depth and name limits.
    const juce::String texts[] = {
        embeddedSkin(),
        "{}",
        "[]",
        " \r\n\t{ \"a\" : [ 1 , 2 ] } trailing text, not read",
        "{\"int\": 2147483647, \"int64\": 2147483648, \"negative\": -2147483647, \"negative64\": -2147483648, \"zero\": -0,"
        " \"big\": 922337203685477580, \"double\": 1.5, \"exponent\": -2.5e-3, \"upper\": 1E+2, \"leading\": 007,"
        " \"spaced sign\": - 4}",
        "{\"t\": true, \"f\": false, \"n\": null, \"nested\": {\"deeper\": [[], {}, [{\"x\": \"y\"}]]}}",
        "{\"escapes\": \"\\\" \\\\ \\/ \\b \\f \\n \\r \\t \\a \\' \\u0041 \\u00e9 \\u20AC\", \"single\": 'it\\'s'}",
        juce::String::fromUTF8 ("{\"raw\": \"\xc3\xa9t\xc3\xa9 \xf0\x9f\xa5\x81\", \"\xc3\xa9\": 1}"),
        "{\"twice\": 1, \"other\": 2, \"twice\": 3}",
        "[1, 2, ]",
        "{\"a\": 1, }",
        juce::String (nestedArrays (maxUntrustedJsonDepth)),
        juce::String (distinctNames (maxUntrustedJsonNames)),
    };

    for (const auto& text : texts)
    {
        SCOPED_TRACE (text.substring (0, 100));
        const auto framework = juce::JSON::parse (text);
        // Only texts the framework accepts are compared; a refused one would make the comparison
        // say nothing.
        ASSERT_FALSE (framework.isVoid());
        EXPECT_TRUE (sameValue (parseUntrustedJson (text), framework));
    }
}

// The framework writes a character beyond 16 bits as an escaped surrogate
// pair, but reads each half as a character of its own, which no UTF-8 text
// can hold; here the pair is one character again.
TEST (UntrustedJson, EscapedSurrogatePairsAreOneCharacter)
{
    const auto drum = juce::String::fromUTF8 ("\xf0\x9f\xa5\x81");
    // The var takes ownership of the object through its reference count.
    auto* object = new juce::DynamicObject();
    object->setProperty ("name", drum);
    const auto written = juce::JSON::toString (juce::var (object));
    // The written form must hold the escaped pair, or the joining would not be tried.
    ASSERT_TRUE (written.contains ("\\ud83e\\udd41"));

    const auto read = parseUntrustedJson (written);

    EXPECT_EQ (read["name"].toString(), drum);
    // The result must be valid UTF-8, which two lone surrogate halves would not be.
    EXPECT_TRUE (juce::CharPointer_UTF8::isValidString (read["name"].toString().toRawUTF8(), (int) read["name"].toString().getNumBytesAsUTF8()));
}

// The framework's reader overflows an int on a long exponent (found by
// fuzzing the skin file).
TEST (UntrustedJson, NumbersBeyondRangeAreInfiniteOrZero)
{
    // Exponents far past the range give infinity of the right sign or zero, and an integer too
    // long for 64 bits becomes a double.
    const auto read = parseUntrustedJson ("[1e7777777777, -1e999, 1e-7777777777, 123456789012345678901234567890]");

    EXPECT_EQ ((double) read[0], std::numeric_limits<double>::infinity());
    EXPECT_EQ ((double) read[1], -std::numeric_limits<double>::infinity());
    EXPECT_EQ ((double) read[2], 0.0);
    EXPECT_TRUE (read[3].isDouble());
    EXPECT_DOUBLE_EQ ((double) read[3], 1.2345678901234568e29);
}

TEST (UntrustedJson, MalformedOrHostileTextsAreRefused)
{
    // Among them: texts that are not an object or array, cut-off numbers and literals, missing
    // separators, an empty name, bad escapes, a null escape, lone or unmatched surrogates, a cut
    // UTF-8 sequence, and one level or name past each limit, the objects at five bytes per opening
    // so the count gives one level more than maxUntrustedJsonDepth.
    const std::string texts[] = {
        "",
        "  ",
        "1",
        "\"text\"",
        "{",
        "[",
        "[-",
        "[- ",
        "[-x]",
        "[.5]",
        "[1.]",
        "[1e]",
        "[+1]",
        "[tru]",
        "[nul]",
        "{\"a\" 1}",
        "{a: 1}",
        "{\"\": 1}",
        "{\"a\": 1 \"b\": 2}",
        "[1 2]",
        "[\"open]",
        "[\"\\q\"]",
        "[\"\\u12\"]",
        "[\"\\u0000\"]",
        "[\"\\ud800\"]",
        "[\"\\udc00\"]",
        "[\"\\ud800\\u0041\"]",
        "[\"\\ud800x\"]",
        "[\"\xc3\"]",
        "[\"1e1234567890\"]",
        "{\"x\": \"-2147483648\"}",
        nestedArrays (maxUntrustedJsonDepth + 1),
        hostile::repeated ("{\"a\":", 5 * (size_t) (maxUntrustedJsonDepth + 1)) + "1" + hostile::repeated ("}", (size_t) maxUntrustedJsonDepth + 1),
        distinctNames (maxUntrustedJsonNames + 1),
    };

    for (const auto& text : texts)
    {
        SCOPED_TRACE (text.substr (0, 80));
        // Refusal is a void var.
        EXPECT_TRUE (readUntrusted (text).isVoid());
    }
}

// Each family of texts, grown to a megabyte, is read or refused well within the
// bound (the framework's own parser exhausts the stack on the first two).
TEST (UntrustedJson, HostileTextsAreReadInTimeThatGrowsWithTheirLength)
{
    // Each text is about hostile::testBytes long, and the families weigh on depth, name counts, a
    // repeated name, escape decoding, number reading, one long string and many small arrays.
    const std::pair<const char*, std::string> texts[] = {
        { "a run of brackets", hostile::repeated ("[", hostile::testBytes) },
        { "a run of objects", hostile::repeated ("{\"a\":", hostile::testBytes) },
        { "objects of four thousand names", "[" + hostile::repeated (distinctNames (4000) + ",", hostile::testBytes) + "0]" },
        { "one name repeated", "{" + hostile::repeated ("\"a\":0,", hostile::testBytes) + "\"b\":0}" },
        { "escapes", "[\"" + hostile::repeated ("\\ud83e\\udd41\\n", hostile::testBytes) + "\"]" },
        { "numbers", "[" + hostile::repeated ("-1.5e3,12345678901,", hostile::testBytes) + "0]" },
        { "a long string", "[\"" + hostile::repeated ("x", hostile::testBytes) + "\"]" },
        { "empty arrays", "[" + hostile::repeated ("[],", hostile::testBytes) + "0]" },
    };

    for (const auto& hostileText : texts)
    {
        SCOPED_TRACE (hostileText.first);
        // Only the time is checked here, not whether the text was read or refused.
        EXPECT_LT (hostile::cpuSecondsOf ([&] { readUntrusted (hostileText.second); }), hostile::testSeconds);
    }
}

#pragma once

// Texts built to make a reader slow: state texts, each a pattern grown to a
// given size inside a "Parameters" document element, so that a restore reads
// them as far as it can, and what measures the time a reading takes. Shared by
// the bad-input tests and the bench.

#include <juce_core/juce_core.h>

#include <ctime>
#include <string>
#include <vector>

namespace hostile
{
// A state block found by fuzzing that the framework's parser never finished
// reading: a processing instruction followed by text inside an element.
inline juce::MemoryBlock hangingStateBlock()
{
    juce::MemoryOutputStream bytes;
    juce::Base64::convertFromBase64 (bytes,
        "VkMyIVwBAAA8P3htbCB2ZXJzaW9uPSIxLjswIiBlbmNvZGluZz0iVVRGLTgiPz48cGFyYW1ldGVycz5BTSBpZD0iczEyX21hc3Rl"
        "clZvbCIgdmFsdWU9Ii0tPiIvPjxTZXF1ZW5jZXIgYnBtPSI5MC4wIiBzb25nQ2hhaW49IjEsMiwiPjxQYXR0ZXJuIGluPSIxLjsw"
        "IiBlbmNvZGluZz0iVVRGLTgiPz48cGFyYW1ldGVycz5BTSBpZD0iczEyX21hc3RlclZvbCIgdmFsdWU9Ii0tPiIvPjxTZXF1ZW5j"
        "ZXIgYnBtPSI5MC4wIiBzb25nQ2hhaW49IjEsMiwiPjxQYXR0ZXJuIGluZGV4PS0tPj48Pz48cGFyYW1ldGVycz5BTSBpZD0iczEy"
        "X21hc3RlclZvbCIgdmFsdWU9Ii0tPiIvPjxTZXF1ZW5jZXIgYnBtZGV4PS0tPj48Pz4ccGFyYW1ldGVycz5BTSBpZD0iczEyX21h"
        "c3RlclZvbCIgdmFsdWU9Ii0tNiIvPjxTZXF1ZW5jZXIgYnBtPSI5MC4wIiBzb25nQ2hhaW49IjEsMiwiPjxQYXR0ZXJuIGluZGV4"
        "PSIwIj48Um93IGluZGV4PSIwIiBzdGVwUwAAAAAAAAAAAAAAAAAAAAAAAABlcXVlbmNlcj48L3BhcmFtZXRlcnM+AA==");
    return bytes.getMemoryBlock();
}

// The XML text of the hanging block (its length field counts 348 bytes).
inline std::string hangingStateText()
{
    const auto block = hangingStateBlock();
    return std::string (static_cast<const char*> (block.getData()) + 8, 348);
}

struct Family
{
    const char* name;
    std::string (*body) (size_t bytes);
};

inline std::string repeated (const std::string& unit, size_t bytes)
{
    std::string text;
    text.reserve (bytes + unit.size());

    while (text.size() < bytes)
        text += unit;

    return text;
}

// prefix + number + suffix for the numbers 0, 1, 2 ... until bytes are filled.
inline std::string numbered (const std::string& prefix, const std::string& suffix, size_t bytes)
{
    std::string text;

    for (int i = 0; text.size() < bytes; ++i)
        text += prefix + std::to_string (i) + suffix;

    return text;
}

inline std::string nested (int depth, const std::string& inside, bool closed = true)
{
    return repeated ("<a>", (size_t) depth * 3) + inside + (closed ? repeated ("</a>", (size_t) depth * 4) : "");
}

inline const std::vector<Family>& families()
{
    static const std::vector<Family> all {
        { "instructions followed by text", [] (size_t n) { return repeated ("<?p?>x", n); } },
        { "instructions followed by text, 31 deep", [] (size_t n) { return nested (31, repeated ("<?p?>x", n)); } },
        { "the hanging block's text, repeated", [] (size_t n) { return repeated (hangingStateText(), n); } },
        { "the hanging block's text, 31 deep", [] (size_t n) { return nested (31, repeated (hangingStateText(), n), false); } },
        { "references in an attribute", [] (size_t n) { return "<PARAM id=\"" + repeated ("x&lt;", n) + "\"/>"; } },
        { "character numbers in an attribute", [] (size_t n) { return "<PARAM id=\"" + repeated ("&#x41;", n) + "\"/>"; } },
        { "ampersands in an attribute", [] (size_t n) { return "<PARAM id=\"" + repeated ("&", n) + ";\"/>"; } },
        { "distinct attribute names", [] (size_t n) { return "<PARAM " + numbered ("a", "=\"\" ", n) + "/>"; } },
        { "one attribute name repeated", [] (size_t n) { return "<PARAM " + repeated ("a=\"\" ", n) + "/>"; } },
        { "elements of a thousand attributes", [] (size_t n) {
              return repeated ("<PARAM " + numbered ("a", "=\"\" ", 6000) + "/>", n); } },
        { "distinct element names", [] (size_t n) { return numbered ("<t", "/>", n); } },
        { "a flood of empty elements", [] (size_t n) { return repeated ("<a/>", n); } },
        { "parameters with distinct ids", [] (size_t n) { return numbered ("<PARAM id=\"s01_x", "\" value=\"1\"/>", n); } },
        { "31 deep, comment left open", [] (size_t n) { return nested (31, repeated (" ", n) + "<!--", false); } },
        { "31 deep, end tag left open", [] (size_t n) { return nested (31, repeated (" ", n) + "</a", false); } },
        { "31 deep, quote left open", [] (size_t n) { return nested (31, "<a b=\"" + repeated (" ", n), false); } },
        { "one long attribute value", [] (size_t n) { return "<PARAM id=\"" + repeated ("x", n) + "\"/>"; } },
        { "long character data", [] (size_t n) { return repeated ("x", n); } },
        { "comments", [] (size_t n) { return repeated ("<!-- c -->", n); } },
        { "CDATA sections", [] (size_t n) { return repeated ("<![CDATA[x]]>", n); } },
    };

    return all;
}

// A family's text of about bytes bytes as a whole document.
inline std::string document (const Family& family, size_t bytes)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Parameters>" + family.body (bytes) + "</Parameters>";
}

// A state block holding text, as the framework frames it.
inline juce::MemoryBlock stateBlock (const std::string& text)
{
    juce::MemoryOutputStream out;
    out.writeInt (0x21324356);
    out.writeInt ((int) text.size());
    out.write (text.data(), text.size());
    out.writeByte (0);
    return out.getMemoryBlock();
}

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool sanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
constexpr bool sanitized = true;
#else
constexpr bool sanitized = false;
#endif
#else
constexpr bool sanitized = false;
#endif

// The tests grow each text to a megabyte, to an eighth of that under the
// sanitizers, which slow everything down some tenfold; reading it must take
// less than this generous bound, in CPU time of the reading thread (so that
// other work on the machine does not count).
constexpr size_t testBytes = sanitized ? (128 << 10) : (1 << 20);
constexpr double testSeconds = sanitized ? 2.0 : 1.0;

// The CPU time the calling thread spends in work().
template <typename Work>
double cpuSecondsOf (Work&& work)
{
    const auto now = []
    {
        timespec time {};
        clock_gettime (CLOCK_THREAD_CPUTIME_ID, &time);
        return (double) time.tv_sec + 1.0e-9 * (double) time.tv_nsec;
    };

    const auto start = now();
    work();
    return now() - start;
}

// Lists of numbers in a sequencer ("velocities" of a row, "songChain") whose
// first piece is sound and a later one makes the framework's number readers
// overflow (an exponent beyond an int, an integer they negate past its
// range), or runs to testBytes digits.
struct NumberList
{
    const char* attribute;
    std::string text;
};

inline std::vector<NumberList> overflowingNumberLists()
{
    return {
        { "velocities", "0.5,1e99999999999," },
        { "velocities", "0.5,-1e-99999999999," },
        { "velocities", "0.5,1e" + std::string (testBytes, '9') },
        { "velocities", "0.5,0." + std::string (testBytes, '7') },
        { "velocities", "0.5," + std::string (testBytes, '7') },
        { "songChain", "1,-2147483648," },
        { "songChain", "1,-9223372036854775808,2," },
        { "songChain", "1," + std::string (testBytes, '9') },
    };
}
} // namespace hostile

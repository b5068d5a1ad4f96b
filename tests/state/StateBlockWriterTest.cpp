// The state block writer gives, byte for byte, what the framework's
// copyXmlToBinary gives for the same tree: hosts and earlier versions see
// exactly the blocks they saw before. And the velocity text it is given is
// the text juce::String (velocity, 3) makes.

#include "state/StateBlockWriter.h"
#include "tests/processor/StateTestSupport.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace
{
using namespace statetest;

// Blocks as byte strings, so that a failure shows where they differ.
std::string bytesOf (const juce::MemoryBlock& block)
{
    // The string copies getSize bytes, zero bytes included, so a failure shows the first byte
    // where two blocks part.
    return { static_cast<const char*> (block.getData()), block.getSize() };
}

std::string frameworkBlockOf (const juce::ValueTree& tree)
{
    juce::MemoryBlock block;
    juce::AudioProcessor::copyXmlToBinary (*tree.createXml(), block);
    return bytesOf (block);
}

std::string writerBlockOf (const juce::ValueTree& tree)
{
    juce::MemoryBlock block;
    writeStateBlock (tree, block);
    return bytesOf (block);
}

juce::ValueTree treeOf (const juce::MemoryBlock& block)
{
    // Reads a saved block back into a tree through the framework's reader, so the writer is tried
    // on the trees that real states hold.
    return juce::ValueTree::fromXml (*juce::AudioProcessor::getXmlFromBinary (block.getData(), (int) block.getSize()));
}

juce::MemoryBlock bytes (std::initializer_list<int> values)
{
    juce::MemoryBlock block;

    // Each value is appended as a single byte; the callers pass values from 0 to 255.
    for (const auto value : values)
        block.append (&value, 1);

    return block;
}

// Every character class the framework's writer treats apart: copied, named
// entities, line breaks and other control characters as references, and
// every character beyond ASCII (2, 3 and 4 bytes in UTF-8) as a reference.
const juce::String awkwardText = juce::String::fromUTF8 ("a Z 0 .,;:-()_+=?!$#@[]/|*%~{}'\\ & \" < > \n \r \t \x01 \x7f "
                                                         "\xc3\xa9 \xe2\x82\xac \xf0\x9f\xa5\x81 `^");

struct TreeCase
{
    const char* name;
    std::function<juce::ValueTree()> make;
};
} // namespace

TEST (StateBlockWriter, WritesTheFrameworksBytes)
{
    const TreeCase cases[] = {
        { "no properties or children", [] { return juce::ValueTree ("PARAMS"); } },
        { "every kind of value", [] {
              juce::ValueTree tree ("T");
              tree.setProperty ("int", -42, nullptr);
              tree.setProperty ("double", 0.1, nullptr);
              tree.setProperty ("large", 1.0e300, nullptr);
              tree.setProperty ("bool", true, nullptr);
              tree.setProperty ("empty", "", nullptr);
              tree.setProperty ("text", awkwardText, nullptr);
              return tree;
          } },
        { "binary data", [] {
              juce::ValueTree tree ("T");
              tree.setProperty ("plain", "x", nullptr);
              // Binary data, and an empty block among it, beside a plain text.
              tree.setProperty ("data", bytes ({ 0, 255, 10, 60 }), nullptr);
              tree.setProperty ("empty", juce::MemoryBlock(), nullptr);
              return tree;
          } },
        { "binary data taking a text's name", [] {
              juce::ValueTree tree ("T");
              // The framework writes binary data under the property's name with a base64: prefix,
              // so this text and the later binary property meet under one attribute name; a later
              // case puts them in the other order.
              tree.setProperty ("base64:data", "first", nullptr);
              tree.setProperty ("between", 1, nullptr);
              tree.setProperty ("data", bytes ({ 1, 2, 3 }), nullptr);
              return tree;
          } },
        { "binary data of every length up to 70 bytes", [] {
              juce::ValueTree tree ("T");
              juce::MemoryBlock data;

              // Each property is set before its byte is appended, so d0 is empty and dN holds N
              // bytes, running through every remainder of base64's three-byte groups many times.
              for (int size = 0; size <= 70; ++size)
              {
                  tree.setProperty ("d" + juce::String (size), data, nullptr);
                  // Adding size % 5 to the literal's pointer picks its five bytes in turn.
                  data.append ("\xff\x80\x01\x7e\x00" + size % 5, 1);
              }

              return tree;
          } },
        { "a text taking binary data's name", [] {
              juce::ValueTree tree ("T");
              tree.setProperty ("data", bytes ({ 1, 2, 3 }), nullptr);
              tree.setProperty ("base64:data", "last", nullptr);
              return tree;
          } },
        { "nested children, empty and not", [] {
              juce::ValueTree tree ("Root");
              juce::ValueTree child ("Child");
              child.setProperty ("id", "c", nullptr);
              child.appendChild (juce::ValueTree ("Leaf"), nullptr);
              child.appendChild (juce::ValueTree ("Leaf"), nullptr);
              tree.appendChild (child, nullptr);
              tree.appendChild (juce::ValueTree ("Empty"), nullptr);
              return tree;
          } },
        { "names beyond ASCII", [] {
              juce::ValueTree tree (juce::Identifier (juce::String::fromUTF8 ("K\xc3\xa4sten")));
              tree.setProperty (juce::Identifier (juce::String::fromUTF8 ("gr\xc3\xb6\xc3\x9f" "e")), awkwardText, nullptr);
              return tree;
          } },
    };

    for (const auto& c : cases)
    {
        const auto tree = c.make();
        // Each case is checked on its own and named, so one mismatch does not hide the others.
        EXPECT_EQ (writerBlockOf (tree), frameworkBlockOf (tree)) << c.name;
    }
}

TEST (StateBlockWriter, WritesRealStatesAsTheFrameworkDoes)
{
    ThwomperV2AudioProcessor processor;
    // The default processor's saved block, read back, gives the tree its state really has.
    const auto defaultTree = treeOf (stateBlockOf (processor));
    EXPECT_EQ (writerBlockOf (defaultTree), frameworkBlockOf (defaultTree));

    processor.renameSound (3, awkwardText);
    processor.setStep (2, 7, 13, true, 0.3337f);
    importTone (processor, 1, 2, 300, 44100.0);
    importTone (processor, 9, 1, 1000, 96000.0);
    const auto block = stateBlockOf (processor);
    const auto changedTree = treeOf (block);

    EXPECT_EQ (writerBlockOf (changedTree), frameworkBlockOf (changedTree));
    // The block the processor itself saved must also be, byte for byte, the framework's block for
    // the same tree.
    EXPECT_EQ (bytesOf (block), frameworkBlockOf (changedTree));
}

// Random trees: types and names from a small pool (so children repeat them)
// and text made of random code points.
TEST (StateBlockWriter, WritesRandomTreesAsTheFrameworkDoes)
{
    // A fixed seed makes the 500 trees the same on every run, so a failure repeats.
    std::mt19937 random (20261214);
    // A small pool makes names repeat among children and properties; "base64:x" and "x" can meet
    // as a text and binary data.
    const char* names[] = { "a", "PARAM", "id", "value", "Row", "base64:x", "x" };
    const auto pick = [&] (int size) { return (int) (random() % (unsigned) size); };

    const auto randomText = [&]
    {
        juce::String text;

        for (int i = pick (12); --i >= 0;)
        {
            // A character's code point is drawn from 1 up to one of these limits, the largest for
            // one, two, three and four bytes of UTF-8, so every length appears.
            const juce::juce_wchar ranges[] = { 0x7f, 0x7ff, 0xd7ff, 0x10ffff };
            auto c = (juce::juce_wchar) (1 + random() % (unsigned) ranges[pick (4)]);
            // Surrogate code points are not characters of their own, so they become 'x'.
            text += juce::String::charToString (c >= 0xd800 && c <= 0xdfff ? 'x' : c);
        }

        return text;
    };

    const std::function<juce::ValueTree (int)> randomTree = [&] (int depth)
    {
        juce::ValueTree tree (names[pick (7)]);

        for (int i = pick (4); --i >= 0;)
        {
            const juce::Identifier name (names[pick (7)]);

            switch (pick (4))
            {
                case 0: tree.setProperty (name, randomText(), nullptr); break;
                // Dividing by 7 leaves fractions, and the offset gives negative values too.
                case 1: tree.setProperty (name, (double) random() / 7.0 - 1.0e8, nullptr); break;
                case 2: tree.setProperty (name, (int) random(), nullptr); break;
                default: tree.setProperty (name, bytes ({ pick (256), pick (256) }), nullptr); break;
            }
        }

        // Children come only while depth is above zero, up to three each, so randomTree (3) makes
        // at most four levels.
        for (int i = depth > 0 ? pick (4) : 0; --i >= 0;)
            tree.appendChild (randomTree (depth - 1), nullptr);

        return tree;
    };

    for (int i = 0; i < 500; ++i)
    {
        const auto tree = randomTree (3);
        ASSERT_EQ (writerBlockOf (tree), frameworkBlockOf (tree));
    }
}

// Every velocity a step can hold is written with three decimals, as
// juce::String (velocity, 3) writes it: the halfway cases, the ends and a
// sweep over the range.
TEST (StateBlock, VelocitiesAreWrittenAsTheFrameworksNumberText)
{
    ThwomperV2AudioProcessor processor;
    // Values whose three-decimal rounding falls on or beside a halfway point, the two ends of the
    // range, and the floats just below and above 0.5005.
    std::vector<float> velocities { 0.01f, 1.0f, 0.0105f, 0.0125f, 0.5005f, 0.9995f, 0.1235f, 0.3337f,
                                    std::nextafter (0.5005f, 0.0f), std::nextafter (0.5005f, 1.0f) };

    // The list grows to one value per step of every pattern and row, each added value being 0.01
    // plus 0.99 times its index over 2304.
    while (velocities.size() < (size_t) (numPatterns * numSequencerRows * maxStepsPerBar))
        velocities.push_back (0.01f + 0.99f * (float) velocities.size() / 2304.0f);

    size_t next = 0;

    // Steps are set in pattern, row, step order, every third one on, so reading the rows back in
    // document order meets the velocities in the same order.
    for (int p = 0; p < numPatterns; ++p)
        for (int r = 0; r < numSequencerRows; ++r)
            for (int s = 0; s < maxStepsPerBar; ++s)
                processor.setStep (p, r, s, s % 3 == 0, velocities[next++]);

    const auto state = stateXmlOf (processor);
    next = 0;

    for (auto* pattern : state->getChildByName ("Sequencer")->getChildIterator())
    {
        for (auto* row : pattern->getChildIterator())
        {
            juce::String expected;

            for (int s = 0; s < maxStepsPerBar; ++s)
                expected << juce::String (velocities[next++], 3) << ",";

            ASSERT_EQ (row->getStringAttribute ("velocities"), expected);
        }
    }

    // Every velocity set was read back, so no pattern or row was missing.
    EXPECT_EQ (next, velocities.size());
}

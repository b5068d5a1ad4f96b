// The preset store: listing user and factory keys from files on disk, the
// last-preset file, and the preset menu tree built from key lists.

#include "PresetTestSupport.h"
#include "presets/FactoryPresets.h"

#include <gtest/gtest.h>

#include <set>

namespace
{
using namespace presettest;

// Nested user files keep the platform's separator after their first folder, so expected keys below
// that level are built with it rather than with a literal slash.
const auto separator = juce::File::getSeparatorString();

// Counts exact, case-sensitive matches, so a key listed twice shows as 2 and one left out shows as
// 0.
int countOf (const juce::StringArray& keys, const juce::String& key)
{
    int count = 0;

    for (const auto& k : keys)
        count += k == key ? 1 : 0;

    return count;
}

// Compares each adjacent pair with compareIgnoreCase; empty and one-element arrays pass.
bool sortedIgnoringCase (const juce::StringArray& keys)
{
    for (int i = 1; i < keys.size(); ++i)
        if (keys[i - 1].compareIgnoreCase (keys[i]) > 0)
            return false;

    return true;
}

// Two spaces of indent per depth; folders end in "/", presets show their key in brackets. Children
// follow their parent depth-first, e.g. a root "Presets" with a folder "Kits" gives "Presets/\n
// Kits/\n".
juce::String render (const PresetTreeNode& node, int depth = 0)
{
    auto text = juce::String::repeatedString ("  ", depth) + node.name
                + (node.isFolder ? juce::String ("/") : " [" + node.key + "]") + "\n";

    for (const auto& child : node.children)
        text << render (child, depth + 1);

    return text;
}
} // namespace

TEST (PresetStore, ListingFromFilesOnDisk)
{
    ManagerFixture f;

    // Of these ten files, eight list: readme is not .xml, and Loose/Nested sits in a folder that
    // is not listed.
    writePresetFile ("Kits/My Kit.xml", "<Parameters/>");
    writePresetFile ("Kits/Drums/Deep.xml", "<Parameters/>");
    writePresetFile ("Kits/readme.txt", "not a preset");
    writePresetFile ("Kits/Old.xml", "<Parameters/>");
    writePresetFile ("Old.xml", "<Parameters/>");
    writePresetFile ("Loose/Nested.xml", "<Parameters/>");
    writePresetFile ("Sounds/Hit.xml", "<ThwomperSound/>");
    writePresetFile ("Sounds/Snares/Crack.xml", "not even XML");
    writePresetFile ("Kits/aaa.xml", "<Parameters/>");
    writePresetFile ("Kits/Zed.xml", "<Parameters/>");

    const auto keys = f.manager.listPresetKeys();

    // The 47 factory keys plus the eight listed user files, with Kits/Old counted twice because
    // two files map to it.
    EXPECT_EQ (keys.size(), 47 + 8);
    EXPECT_TRUE (sortedIgnoringCase (keys));

    for (const auto& key : FactoryPresets::allKeys())
        EXPECT_EQ (countOf (keys, key), 1) << key;

    const struct
    {
        juce::String key;
        int count;
    } rows[] = {
        { "Kits/My Kit", 1 },
        { "Kits/Drums" + separator + "Deep", 1 },     // relative paths keep the platform's separator
        { "Kits/readme", 0 },
        { "Kits/Old", 2 },                            // in the Kits folder and in the presets root
        { "Kits/Nested", 0 },                         // only files directly in the root are listed
        { "Kits/Loose/Nested", 0 },
        { "Sounds/Hit", 1 },
        { "Sounds/Snares" + separator + "Crack", 1 }, // listed by name even though it is no preset
    };

    for (const auto& row : rows)
        EXPECT_EQ (countOf (keys, row.key), row.count) << row.key;

    // The case-insensitive sort interleaves user and factory keys. "aaa" precedes "Factory", "Zed"
    // follows the VLT factory folder, "Tech kit 01" precedes "Tech Kit 02" whatever the case, and
    // every Kits key comes before any Sounds key.
    EXPECT_LT (keys.indexOf ("Kits/aaa"), keys.indexOf ("Kits/Factory/Default/Rezodo"));
    EXPECT_GT (keys.indexOf ("Kits/Zed"), keys.indexOf ("Kits/Factory/VLT/Rough [vlt]"));
    EXPECT_LT (keys.indexOf ("Kits/Factory/Default/Tech kit 01"), keys.indexOf ("Kits/Factory/Default/Tech Kit 02"));
    EXPECT_LT (keys.indexOf ("Kits/Zed"), keys.indexOf ("Sounds/Factory/Cymbals/Synth Crash 01"));
}

TEST (PresetStore, FactoryKeysAreNotListedTwice)
{
    ManagerFixture f;

    // The user file's key is the factory key itself on this platform.
    writePresetFile ("Kits/Factory/Default/Rezodo.xml", "<Parameters/>");
    // On a case-sensitive file system this is a second file whose key differs from the factory key
    // only in case, so it is listed on its own.
    writePresetFile ("Kits/factory/default/rezodo.xml", "<Parameters/>");

    const auto keys = f.manager.listPresetKeys();

    EXPECT_EQ (countOf (keys, "Kits/Factory/Default/Rezodo"), 1);
    EXPECT_EQ (countOf (keys, "Kits/factory/default/rezodo"), 1);
    // The 47 factory keys plus only the lowercase key; the exact duplicate merges into its factory
    // entry.
    EXPECT_EQ (keys.size(), 48);
}

TEST (PresetStore, WithoutAPresetsFolderOnlyTheFactoryKeysAreListed)
{
    ManagerFixture f;
    // With no root at all the listing falls back to the factory keys, expected in the
    // case-insensitive order that sort(true) gives.
    presetsRoot().deleteRecursively();

    auto expected = FactoryPresets::allKeys();
    expected.sort (true);

    EXPECT_EQ (f.manager.listPresetKeys(), expected);
}

TEST (PresetStore, ReadingTheLastPresetFile)
{
    ManagerFixture f;
    const auto file = presetsRoot().getChildFile (".last-preset");

    // No file yet gives an empty key rather than a failure.
    EXPECT_EQ (f.manager.readLastPresetKey(), "");

    // Each row pairs raw file bytes with the key expected. Surrounding whitespace and line ends
    // are trimmed, so "Kits/My Kit\r\n  " reads as "Kits/My Kit", and empty or blank files give an
    // empty key.
    const struct
    {
        std::vector<unsigned char> bytes;
        juce::String key;
    } rows[] = {
        { { 'K', 'i', 't', 's', '/', 'M', 'y', ' ', 'K', 'i', 't', '\r', '\n', ' ', ' ' }, "Kits/My Kit" },
        { {}, "" },
        { { ' ', '\t', '\n' }, "" },
        { { 0xEF, 0xBB, 0xBF, 'K', 'i', 't', 's', '/', 0xC3, 0x9C }, juce::String::fromUTF8 ("Kits/\xC3\x9C") },
        { { 0xFF, 0xFE, 'K', 0, 'i', 0, 't', 0, 's', 0, '/', 0, 'A', 0 }, "Kits/A" },
    };

    for (const auto& row : rows)
    {
        SCOPED_TRACE (row.key);
        // FileOutputStream appends to an existing file, so the old one is deleted first; otherwise
        // each row's bytes would follow the previous row's.
        file.deleteFile();
        juce::FileOutputStream (file).write (row.bytes.data(), row.bytes.size());
        ASSERT_TRUE (file.existsAsFile());
        EXPECT_EQ (f.manager.readLastPresetKey(), row.key);
    }

    // Far longer than any key, or endless: not read.
    file.replaceWithText (juce::String::repeatedString ("Kits/A", 20000));
    EXPECT_EQ (f.manager.readLastPresetKey(), "");

    file.deleteFile();
    // A link to an endless device: the read must be bounded, or the call would never return.
    ASSERT_TRUE (juce::File ("/dev/zero").createSymbolicLink (file, true));
    EXPECT_EQ (f.manager.readLastPresetKey(), "");

    file.deleteFile();
    // A directory where the file should be also reads as no key.
    file.createDirectory();
    EXPECT_EQ (f.manager.readLastPresetKey(), "");
}

// Rows show that a backslash splits a key like a slash, and that a later key with the same path
// elements is dropped. A preset node can also hold children. An empty segment becomes a folder
// with an empty name, rendered as a bare "/".
TEST (PresetTree, FromKeyLists)
{
    const struct
    {
        juce::StringArray keys;
        const char* tree;
    } rows[] = {
        { { "Kits/Factory/Default/Rezodo", "Kits/My Kit", "Sounds/Factory/Kicks/Kick 01" },
          "Presets/\n"
          "  Kits/\n"
          "    Factory/\n"
          "      Default/\n"
          "        Rezodo [Kits/Factory/Default/Rezodo]\n"
          "    My Kit [Kits/My Kit]\n"
          "  Sounds/\n"
          "    Factory/\n"
          "      Kicks/\n"
          "        Kick 01 [Sounds/Factory/Kicks/Kick 01]\n" },
        { { "Kits/Drums\\Deep" },
          "Presets/\n"
          "  Kits/\n"
          "    Drums/\n"
          "      Deep [Kits/Drums\\Deep]\n" },
        // A user file with the factory preset's path elements: the factory key
        // comes first in the list and keeps the place.
        { { "Kits/Factory/Default/Rezodo", "Kits/Factory\\Default\\Rezodo" },
          "Presets/\n"
          "  Kits/\n"
          "    Factory/\n"
          "      Default/\n"
          "        Rezodo [Kits/Factory/Default/Rezodo]\n" },
        // A preset through which a longer key passes stays a preset.
        { { "Kits/Drums", "Kits/Drums\\Deep" },
          "Presets/\n"
          "  Kits/\n"
          "    Drums [Kits/Drums]\n"
          "      Deep [Kits/Drums\\Deep]\n" },
        { { "Kits/a//b" },
          "Presets/\n"
          "  Kits/\n"
          "    a/\n"
          "      /\n"
          "        b [Kits/a//b]\n" },
        { { "Kits/zeta", "Kits/beta", "Kits/Alpha/x", "Kits/Omega/y" },
          "Presets/\n"
          "  Kits/\n"
          "    Alpha/\n"
          "      x [Kits/Alpha/x]\n"
          "    Omega/\n"
          "      y [Kits/Omega/y]\n"
          "    beta [Kits/beta]\n"
          "    zeta [Kits/zeta]\n" },
        { {}, "Presets/\n" },
    };

    for (const auto& row : rows)
    {
        SCOPED_TRACE (row.keys.joinIntoString (", "));
        EXPECT_EQ (render (PresetManager::buildPresetTree (row.keys)), juce::String (row.tree));
    }
}

TEST (PresetTree, FoldersDifferingOnlyInCaseStayApart)
{
    // Case is kept in folder names, so the two Kicks folders stay separate nodes with one preset
    // each; a set is used because their order is not checked.
    const auto root = PresetManager::buildPresetTree ({ "Kits/Kicks/a", "Kits/kicks/b" });
    ASSERT_EQ (root.children.size(), 1u);

    std::set<juce::String> names;

    for (const auto& folder : root.children[0].children)
        names.insert (folder.name + ":" + juce::String ((int) folder.children.size()));

    EXPECT_EQ (names, (std::set<juce::String> { "Kicks:1", "kicks:1" }));
}

TEST (PresetTree, BuiltFromTheListedKeys)
{
    ManagerFixture f;
    writePresetFile ("Kits/My Kit.xml", "<Parameters/>");

    // This instance overload builds from listPresetKeys, so factory folders come first and the
    // user kit sits under Kits after them and before Sounds.
    const auto tree = render (f.manager.buildPresetTree());

    EXPECT_TRUE (tree.startsWith ("Presets/\n  Kits/\n    Factory/\n      Default/\n"));
    EXPECT_TRUE (tree.contains ("\n    My Kit [Kits/My Kit]\n  Sounds/\n"));
}

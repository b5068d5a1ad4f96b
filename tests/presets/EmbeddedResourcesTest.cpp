// The table of embedded files: lookup by resource name, the 48 entries with
// their factory keys, and the kind of a preset text.

#include "PresetTestSupport.h"
#include "presets/EmbeddedResources.h"
#include "presets/FactoryPresets.h"

#include <gtest/gtest.h>

#include <cstring>

namespace
{
// One row of the expected table: the name the resource is looked up by, the file it was made from,
// and the key FactoryPresets must give for its index.
struct Entry
{
    // In the shown rows this is fileName with spaces and the dot turned into underscores and the
    // brackets dropped, so "VLT__Dirt Punch [vlt].xml" becomes "VLT__Dirt_Punch_vlt_xml".
    const char* resourceName;
    // The part before "__" is the folder that reappears in the factory key, after "Kits/Factory/"
    // or "Sounds/Factory/".
    const char* fileName;
    const char* factoryKey;   // empty for the skin
};

// A row's position is its entry index, since the tests compare row i with EmbeddedResources entry
// i. Default and VLT files give "Kits/" keys and the other folders give "Sounds/" keys. "Tech kit
// 01" keeps its lower-case k in all three columns.
const Entry entries[] = {
    { "Cymbals__Synth_Crash_01_xml", "Cymbals__Synth Crash 01.xml", "Sounds/Factory/Cymbals/Synth Crash 01" },
    { "Cymbals__Synth_Hat_01_xml", "Cymbals__Synth Hat 01.xml", "Sounds/Factory/Cymbals/Synth Hat 01" },
    { "Cymbals__Synth_Ride_01_xml", "Cymbals__Synth Ride 01.xml", "Sounds/Factory/Cymbals/Synth Ride 01" },
    { "Default__Deep_House_Kit_01_xml", "Default__Deep House Kit 01.xml", "Kits/Factory/Default/Deep House Kit 01" },
    { "Default__Deep_House_Kit_02_xml", "Default__Deep House Kit 02.xml", "Kits/Factory/Default/Deep House Kit 02" },
    { "Default__Deep_House_Kit_03_xml", "Default__Deep House Kit 03.xml", "Kits/Factory/Default/Deep House Kit 03" },
    { "Default__Deep_House_Kit_04_xml", "Default__Deep House Kit 04.xml", "Kits/Factory/Default/Deep House Kit 04" },
    { "Default__Deep_House_Kit_05_xml", "Default__Deep House Kit 05.xml", "Kits/Factory/Default/Deep House Kit 05" },
    { "Default__DnB_Kit_01_xml", "Default__DnB Kit 01.xml", "Kits/Factory/Default/DnB Kit 01" },
    { "Default__DnB_Kit_02_xml", "Default__DnB Kit 02.xml", "Kits/Factory/Default/DnB Kit 02" },
    { "Default__DnB_Kit_03_xml", "Default__DnB Kit 03.xml", "Kits/Factory/Default/DnB Kit 03" },
    { "Default__DnB_Kit_04_xml", "Default__DnB Kit 04.xml", "Kits/Factory/Default/DnB Kit 04" },
    { "Default__DnB_Kit_05_xml", "Default__DnB Kit 05.xml", "Kits/Factory/Default/DnB Kit 05" },
    { "Default__Electro_Kit_01_xml", "Default__Electro Kit 01.xml", "Kits/Factory/Default/Electro Kit 01" },
    { "Default__Industrial_Kit_01_xml", "Default__Industrial Kit 01.xml", "Kits/Factory/Default/Industrial Kit 01" },
    { "Default__Industrial_Kit_02_xml", "Default__Industrial Kit 02.xml", "Kits/Factory/Default/Industrial Kit 02" },
    { "Default__Industrial_Kit_03_xml", "Default__Industrial Kit 03.xml", "Kits/Factory/Default/Industrial Kit 03" },
    { "Default__Industrial_Kit_04_xml", "Default__Industrial Kit 04.xml", "Kits/Factory/Default/Industrial Kit 04" },
    { "Default__Industrial_Kit_05_xml", "Default__Industrial Kit 05.xml", "Kits/Factory/Default/Industrial Kit 05" },
    { "Default__Minimal_Kit_01_xml", "Default__Minimal Kit 01.xml", "Kits/Factory/Default/Minimal Kit 01" },
    { "Default__Minimal_Kit_02_xml", "Default__Minimal Kit 02.xml", "Kits/Factory/Default/Minimal Kit 02" },
    { "Default__Minimal_Kit_03_xml", "Default__Minimal Kit 03.xml", "Kits/Factory/Default/Minimal Kit 03" },
    { "Default__Minimal_Kit_04_xml", "Default__Minimal Kit 04.xml", "Kits/Factory/Default/Minimal Kit 04" },
    { "Default__Minimal_Kit_05_xml", "Default__Minimal Kit 05.xml", "Kits/Factory/Default/Minimal Kit 05" },
    { "Default__Rezodo_xml", "Default__Rezodo.xml", "Kits/Factory/Default/Rezodo" },
    { "Default__Tech_Kit_02_xml", "Default__Tech Kit 02.xml", "Kits/Factory/Default/Tech Kit 02" },
    { "Default__Tech_Kit_03_xml", "Default__Tech Kit 03.xml", "Kits/Factory/Default/Tech Kit 03" },
    { "Default__Tech_Kit_04_xml", "Default__Tech Kit 04.xml", "Kits/Factory/Default/Tech Kit 04" },
    { "Default__Tech_Kit_05_xml", "Default__Tech Kit 05.xml", "Kits/Factory/Default/Tech Kit 05" },
    { "Default__Tech_Kit_06_xml", "Default__Tech Kit 06.xml", "Kits/Factory/Default/Tech Kit 06" },
    { "Default__Tech_kit_01_xml", "Default__Tech kit 01.xml", "Kits/Factory/Default/Tech kit 01" },
    { "Default__Trap_01_xml", "Default__Trap 01.xml", "Kits/Factory/Default/Trap 01" },
    { "Hihats__Hat_Closed_01_xml", "Hihats__Hat Closed 01.xml", "Sounds/Factory/Hihats/Hat Closed 01" },
    { "Hihats__Hat_Open_01_xml", "Hihats__Hat Open 01.xml", "Sounds/Factory/Hihats/Hat Open 01" },
    { "Hihats__Hat_Pedal_01_xml", "Hihats__Hat Pedal 01.xml", "Sounds/Factory/Hihats/Hat Pedal 01" },
    { "Kicks__Kick_01_xml", "Kicks__Kick 01.xml", "Sounds/Factory/Kicks/Kick 01" },
    { "Kicks__Kick_02_xml", "Kicks__Kick 02.xml", "Sounds/Factory/Kicks/Kick 02" },
    { "Kicks__Kick_03_xml", "Kicks__Kick 03.xml", "Sounds/Factory/Kicks/Kick 03" },
    { "Rimshots__Rim_01_xml", "Rimshots__Rim 01.xml", "Sounds/Factory/Rimshots/Rim 01" },
    { "Rimshots__Rim_02_xml", "Rimshots__Rim 02.xml", "Sounds/Factory/Rimshots/Rim 02" },
    { "Rimshots__Rim_03_xml", "Rimshots__Rim 03.xml", "Sounds/Factory/Rimshots/Rim 03" },
    { "VLT__Dirt_Punch_vlt_xml", "VLT__Dirt Punch [vlt].xml", "Kits/Factory/VLT/Dirt Punch [vlt]" },
    { "VLT__Elektro_2_vlt_xml", "VLT__Elektro 2 [vlt].xml", "Kits/Factory/VLT/Elektro 2 [vlt]" },
    { "VLT__Elektro_vlt_xml", "VLT__Elektro [vlt].xml", "Kits/Factory/VLT/Elektro [vlt]" },
    { "VLT__Rough_vlt_xml", "VLT__Rough [vlt].xml", "Kits/Factory/VLT/Rough [vlt]" },
    { "Snares__Snare_01_xml", "Snares__Snare 01.xml", "Sounds/Factory/Snares/Snare 01" },
    { "Snares__Snare_02_xml", "Snares__Snare 02.xml", "Sounds/Factory/Snares/Snare 02" },
    { "ThwomperSkin_json", "ThwomperSkin.json", "" },
};

// Decodes exactly the byte count getByName writes back, so the embedded data needs no terminating
// zero.
juce::String skinText()
{
    int size = 0;
    const auto* data = EmbeddedResources::getByName ("ThwomperSkin_json", size);
    return juce::String::fromUTF8 (data, size);
}
} // namespace

// A hit must return the same pointer and size as the real name does. A miss must return null with
// size 0. The colliding rows show that the lookup compares a 32-bit hash of the name, not its
// characters.
TEST (EmbeddedResources, LookupByName)
{
    int skinSize = 0;
    const auto* skin = EmbeddedResources::getByName ("ThwomperSkin_json", skinSize);
    ASSERT_NE (skin, nullptr);
    ASSERT_GT (skinSize, 0);
    // The text must begin with the skin's header fields and end with CR LF after the closing
    // brace; each call decodes the bytes again.
    EXPECT_TRUE (skinText().startsWith ("{\"version\": 4, \"grid\": 8, \"canvasWidth\": 1624, \"canvasHeight\": 1040, "));
    EXPECT_TRUE (skinText().endsWith ("}\r\n"));

    const struct
    {
        const char* name;
        bool found;
    } rows[] = {
        { "ThwomperSkin_json", true },
        { "ThwomperSkin.json", false },               // the file name is not a resource name
        { "", false },
        { nullptr, false },
        { "ThwomperSkin_jspO", true },                // same 32-bit hash: 31 * 'p' + 'O' == 31 * 'o' + 'n'
        { "ThwomperSkin_jss\xF2", true },             // 0xF2 hashed as -14: 31 * 's' - 14 == 31 * 'o' + 'n'
        { "ThwomperSkin_js", false },
        { "Default__Rezodo_xm", false },
    };

    for (const auto& row : rows)
    {
        SCOPED_TRACE (row.name == nullptr ? "(null)" : row.name);
        // Seeded with a nonzero value so that a miss is seen to set size to 0 rather than leave it
        // untouched.
        int size = 12345;
        const auto* data = EmbeddedResources::getByName (row.name, size);

        // A hit must give the very pointer of the first lookup, so every name that matches shares
        // one block of data.
        EXPECT_EQ (data, row.found ? skin : nullptr);
        EXPECT_EQ (size, row.found ? skinSize : 0);
    }
}

TEST (EmbeddedResources, EveryEntryWithItsNamesAndFactoryKey)
{
    // Checked first so that indexing the table and the embedded arrays with the same index stays
    // in range: 48 rows.
    ASSERT_EQ (EmbeddedResources::count, (int) std::size (entries));
    juce::StringArray expectedKeys;

    for (int index = 0; index < EmbeddedResources::count; ++index)
    {
        const auto& entry = entries[index];
        SCOPED_TRACE (entry.fileName);

        // EXPECT_STREQ compares characters, so the arrays must hold the names in the table's
        // order, not just the same set.
        EXPECT_STREQ (EmbeddedResources::resourceNames[index], entry.resourceName);
        EXPECT_STREQ (EmbeddedResources::fileNames[index], entry.fileName);

        int size = 0;
        EXPECT_NE (EmbeddedResources::getByName (entry.resourceName, size), nullptr);
        EXPECT_GT (size, 0);

        // For the skin row this compares against an empty string, which pins keyOfEntry to give no
        // key for it.
        EXPECT_EQ (FactoryPresets::keyOfEntry (index), juce::String (entry.factoryKey));

        // Only rows with a key take part in the reverse lookup and in the list of all keys; the
        // skin has no key to be asked with.
        if (std::strlen (entry.factoryKey) > 0)
        {
            expectedKeys.add (entry.factoryKey);
            EXPECT_EQ (FactoryPresets::entryOfKey (entry.factoryKey), index);
            EXPECT_TRUE (FactoryPresets::isFactoryKey (entry.factoryKey));
        }
    }

    // allKeys must list the keys in entry order with the skin left out: 48 entries less one gives
    // the 47 keys.
    EXPECT_EQ (FactoryPresets::allKeys(), expectedKeys);
    EXPECT_EQ (expectedKeys.size(), 47);
}

// What each file holds agrees with its key: kits are "Parameters" trees, sounds
// "ThwomperSound" trees, and only the three kicks carry a sample.
TEST (EmbeddedResources, PresetTextsMatchTheirKind)
{
    for (int index = 0; index < EmbeddedResources::count; ++index)
    {
        const auto key = FactoryPresets::keyOfEntry (index);

        // The skin entry has no key and is JSON, so it is passed over before the XML checks.
        if (key.isEmpty())
            continue;

        SCOPED_TRACE (key);
        const auto text = FactoryPresets::textOfEntry (index);
        const auto xml = juce::parseXML (text);
        // parseXML gives null for text that is not XML; the assertion ends this entry's checks
        // there.
        ASSERT_NE (xml, nullptr);

        // The declaration is followed by an empty line, and both line ends are CR LF.
        EXPECT_TRUE (text.startsWith ("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n\r\n"));
        EXPECT_TRUE (presettest::hasOnlyCrLfLineEnds (text));
        // Keys that do not start with "Kits/" are all "Sounds/" in the table, so those must have a
        // ThwomperSound root.
        EXPECT_EQ (xml->getTagName(), key.startsWith ("Kits/") ? "Parameters" : "ThwomperSound");
        // This compares two bools, so a Sample child is required for a kick and ruled out for
        // every other keyed entry.
        EXPECT_EQ (xml->getChildByName ("Sample") != nullptr, key.startsWith ("Sounds/Factory/Kicks/"));
    }
}

// The rows fix the order of evidence. A ThwomperSound root gives sound and an empty Parameters
// root gives kit, whatever the file name and in any letter case. A Parameters root holding a
// ThwomperSound, or an unknown root, leaves the choice to the file name.
TEST (FactoryPresets, KindOfAPresetText)
{
    using Kind = FactoryPresets::Kind;

    const struct
    {
        const char* text;
        const char* fileName;
        Kind kind;
    } rows[] = {
        { "<ThwomperSound type=\"sound\"/>", "Default__Deep House Kit 01.xml", Kind::sound },
        { "<thwompersound/>", "Plain.xml", Kind::sound },
        { "<Parameters/>", "Kicks__Kick 01.xml", Kind::kit },
        { "<PARAMETERS/>", "Kicks__Kick 01.xml", Kind::kit },
        { "<Parameters><ThwomperSound/></Parameters>", "Kicks__Kick 01.xml", Kind::sound },
        { "<Parameters><ThwomperSound/></Parameters>", "Default__Deep House Kit 01.xml", Kind::kit },
        { "<Parameters><ThwomperSound/></Parameters>", "Kicks__KIT 01.xml", Kind::kit },
        { "<Other/>", "Snares__Snare 01.xml", Kind::sound },
        { "<Other/>", "Snare 01.xml", Kind::kit },
    };

    for (const auto& row : rows)
    {
        SCOPED_TRACE (juce::String (row.text) + " in " + row.fileName);
        EXPECT_EQ (FactoryPresets::kindOf (row.text, row.fileName), row.kind);
    }
}

// The rows show what the lookup accepts. "Factory/" must be the second segment, spelled exactly as
// shown, and the kind segment before it is ignored. A path longer than folder and name finds
// nothing, and so does the skin's name.
TEST (FactoryPresets, EntryOfAKey)
{
    // Counting from 0 in the table above: 0 to 2 are the cymbals, 3 to 23 the Deep House to
    // Minimal kits, 24 Rezodo, 25 to 29 Tech Kit 02 to 06, and 30 "Tech kit 01".
    const int rezodo = 24;
    const int techKit01 = 30;

    const struct
    {
        const char* key;
        int entry;
    } rows[] = {
        { "Kits/Factory/Default/Rezodo", rezodo },
        { "Sounds/Factory/Default/Rezodo", rezodo },            // the kind part of the key plays no part
        { "Kits/Factory/Default__Rezodo", rezodo },             // "__" in the name part stays as it is
        { "Kits/Factory/Default/Tech kit 01", techKit01 },
        { "Kits/Factory/Default/Tech Kit 01", -1 },             // file names match case-sensitively
        { "Kits/factory/Default/Rezodo", -1 },
        { "Kits/Default/Rezodo", -1 },
        { "Kits/Factory/Default/Rezodo/Factory/X", -1 },
        { "Kits/Factory/ThwomperSkin", -1 },
    };

    for (const auto& row : rows)
    {
        SCOPED_TRACE (row.key);
        EXPECT_EQ (FactoryPresets::entryOfKey (row.key), row.entry);
    }
}

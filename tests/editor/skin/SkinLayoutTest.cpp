// The skin model: what a skin text loads as, grid snapping, the setters, the
// embedded default skin and the user's skin file.

#include "editor/skin/SkinLayout.h"
#include "tests/editor/skin/DefaultSkinText.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <limits>
#include <optional>
#include <string>

namespace
{
using Size = SkinLayout::Size;
using Point = juce::Point<int>;

// One row of the load table: a skin text, whether readText calls it usable, and what the skin
// holds afterwards. The maps are compared by size first, so a row lists every entry the text gives
// and no more.
struct LoadCase
{
    const char* what;
    const char* text;
    bool usable;
    Size canvas;                                          // as stored (0 = unset)
    std::vector<std::pair<const char*, Point>> positions; // exactly these
    std::vector<std::pair<const char*, Size>> sizes;      // exactly these
    std::vector<std::pair<const char*, juce::uint32>> palette;
};

// Canvas sides snap to 8 with halves away from zero, so 1601 gives 1600 and 1604 gives 1608, while
// 1603.9 is cut to 1603 and then gives 1600. Section values are cut toward zero but not snapped
// (2.9 gives 2), and they are held to the canvas, which is 1600 x 1000 while unset. An entry gives
// nothing if it lacks x or y, if a size side is 0, or if it is not an object. A colour keeps its
// value's low 32 bits, so -2716099 wraps to 0xffd68e3d and 2^40 gives 0.
const LoadCase loadCases[] = {
    { "empty text", "", false, {}, {}, {}, {} },
    { "malformed JSON", R"({"version": 4, "sections": {)", false, {}, {}, {}, {} },
    { "not an object", R"([4, 8])", false, {}, {}, {}, {} },
    { "version 2", R"({"version": 2, "canvasWidth": 800, "canvasHeight": 600, "sections": {"a": {"x": 1, "y": 2}}})", false, {}, {}, {}, {} },
    { "version 5", R"({"version": 5, "canvasWidth": 800, "canvasHeight": 600, "sections": {"a": {"x": 1, "y": 2}}})", false, {}, {}, {}, {} },
    { "version as text", R"({"version": "3", "canvasWidth": 800, "canvasHeight": 600, "sections": {}})", true, { 800, 600 }, {}, {}, {} },
    { "no sections: canvas only, palette not read",
      R"({"version": 4, "canvasWidth": 1601, "canvasHeight": 1604, "palette": {"velocity": 4292251197}})", false,
      { 1600, 1608 }, {}, {}, {} },
    { "negative canvas is unset", R"({"version": 4, "canvasWidth": -1600, "canvasHeight": 3, "sections": {}})", true, { 0, 0 }, {}, {}, {} },
    { "huge canvas is capped", R"({"version": 4, "canvasWidth": 1e12, "canvasHeight": 99999, "sections": {}})", true, { 16384, 16384 }, {}, {}, {} },
    { "fractional canvas truncates before snapping", R"({"version": 4, "canvasWidth": 1603.9, "canvasHeight": 1044.2, "sections": {}})", true,
      { 1600, 1048 }, {}, {}, {} },
    { "non-numeric or non-finite canvas is missing", R"({"version": 4, "canvasWidth": "1600", "canvasHeight": 1e999, "sections": {}})", true,
      { 0, 0 }, {}, {}, {} },
    { "sections",
      R"({"version": 4, "sections": {"a": {"x": 5, "y": 7}, "b": {"width": 0, "height": 50}, "c": {"x": 3},
          "d": {"x": 2.9, "y": -2.9, "width": 10.7, "height": 1}, "e": 5, "f": {"x": 1e20, "y": -1e20, "width": 3e9, "height": 4}}})",
      true, {},
      { { "a", { 5, 7 } }, { "d", { 2, -2 } }, { "f", { 1600, -1000 } } },
      { { "d", { 10, 1 } }, { "f", { 1600, 4 } } }, {} },
    { "positions and sizes within the canvas",
      R"({"version": 4, "canvasWidth": 800, "canvasHeight": 560, "sections": {"max": {"x": 2147483647, "y": 2147483647,
          "width": 2147483647, "height": 2147483647}, "min": {"x": -2147483648, "y": -2147483648, "width": 5, "height": 100000},
          "edge": {"x": -800, "y": 560, "width": 800, "height": 560}}})",
      true, { 800, 560 },
      { { "max", { 800, 560 } }, { "min", { -800, -560 } }, { "edge", { -800, 560 } } },
      { { "max", { 800, 560 } }, { "min", { 5, 560 } }, { "edge", { 800, 560 } } }, {} },
    { "palette: above 2^31, negative, wider than 32 bits, fractional",
      R"({"version": 4, "sections": {}, "palette": {"velocity": 4292251197, "finish": -2716099, "dispersion": 1099511627776.0,
          "resonators": 1103789883136, "synthesis": 4282112511.75}})",
      true, {}, {}, {},
      { { "dispersion", 0x00000000 }, { "finish", 0xffd68e3d }, { "resonators", 0xff00ff00 }, { "synthesis", 0xff3bd9ff },
        { "velocity", 0xffd68e3d } } },
};

class SkinLoad : public testing::TestWithParam<LoadCase> {};

TEST_P (SkinLoad, ReadsWhatTheTextHolds)
{
    const auto& c = GetParam();
    // Starting from the skin of empty text leaves every map empty, so the size checks below count
    // only what this text added.
    auto skin = SkinLayout::fromText ("");
    // The canvas is still read when the text is not usable, as the "no sections" row shows.
    EXPECT_EQ (skin.readText (juce::String::fromUTF8 (c.text)), c.usable);

    EXPECT_EQ (skin.canvasWidth, c.canvas.width);
    EXPECT_EQ (skin.canvasHeight, c.canvas.height);

    ASSERT_EQ (skin.positions.size(), c.positions.size());
    for (const auto& [name, position] : c.positions)
        EXPECT_EQ (skin.positions[name], position) << name;

    ASSERT_EQ (skin.sizes.size(), c.sizes.size());
    for (const auto& [name, size] : c.sizes)
    {
        EXPECT_EQ (skin.sizes[name].width, size.width) << name;
        EXPECT_EQ (skin.sizes[name].height, size.height) << name;
    }

    ASSERT_EQ (skin.palette.size(), c.palette.size());
    for (const auto& [name, argb] : c.palette)
        EXPECT_EQ (skin.palette[name].getARGB(), argb) << name;
}

// gtest names allow only letters, digits and underscores, so cases are named by index rather than
// by their descriptions.
INSTANTIATE_TEST_SUITE_P (Table, SkinLoad, testing::ValuesIn (loadCases),
                          [] (const auto& info) { return "case" + std::to_string (info.index); });

TEST (SkinGrid, SnapsToTheNearestMultipleOfEightWithHalvesAwayFromZero)
{
    // Halves go away from zero: 4 gives 8, -4 gives -8, 12 gives 16 and 20 gives 24. The extremes
    // of int come back unchanged.
    const std::pair<int, int> cases[] = { { 0, 0 },     { 3, 0 },      { 4, 8 },     { 11, 8 },   { 12, 16 }, { 20, 24 },
                                          { -3, 0 },    { -4, -8 },    { -12, -16 }, { -20, -24 }, { 1601, 1600 },
                                          { std::numeric_limits<int>::max(), std::numeric_limits<int>::max() },
                                          { std::numeric_limits<int>::min(), std::numeric_limits<int>::min() } };

    for (const auto& [value, snapped] : cases)
        EXPECT_EQ (SkinLayout::snapToGrid (value), snapped) << value;
}

//==============================================================================
// Files: the user's skin lives under the test's fresh HOME.
class SkinFile : public testing::Test
{
protected:
    void SetUp() override
    {
        file = SkinLayout::getSkinFile();
        ASSERT_NE (file, juce::File());
        // Deleting the whole folder means each test starts with neither the skin file nor its
        // backup.
        file.getParentDirectory().deleteRecursively();
    }

    void TearDown() override { file.getParentDirectory().deleteRecursively(); }

    void writeUserFile (const juce::String& text) const
    {
        ASSERT_TRUE (file.getParentDirectory().createDirectory());
        // No line-ending sequence is given, so the text's bytes are written unchanged, and later
        // comparisons with loadFileAsString are exact.
        ASSERT_TRUE (file.replaceWithText (text, false, false, nullptr));
    }

    // The copy a skin keeps of the file it first writes over.
    juce::File backup() const { return file.getSiblingFile ("ThwomperSkin.json.bak"); }

    juce::File file;
};

TEST_F (SkinFile, LivesInTheMakersFolderOfTheAppDataFolder)
{
    EXPECT_TRUE (file.getFullPathName().endsWith ("/.config/Quillory Audio/Thwomper V2/ThwomperSkin.json"))
        << file.getFullPathName();
}

TEST_F (SkinFile, DefaultSkinLoadsWithoutWritingAndSavesByteEqual)
{
    // With no file present, the constructor gives the embedded default and creates neither the
    // file nor its folder.
    const SkinLayout skin;
    EXPECT_FALSE (file.exists()) << "nothing is written at start-up";
    EXPECT_FALSE (file.getParentDirectory().exists());

    EXPECT_EQ (skin.getCanvasSize(), (Size { 1624, 1040 }));
    EXPECT_EQ (skin.positions.at ("synthesis"), (Point { 208, 56 }));
    EXPECT_EQ (skin.sizes.at ("resonator 2"), (Size { 480, 200 }));
    EXPECT_EQ (skin.positions.at ("waveform/offset"), (Point { -12, 8 }));
    EXPECT_EQ (skin.positions.at ("control/dispersion-power"), (Point { -576, -32 }));
    EXPECT_EQ (skin.sizes.at ("control-size/resonator-3-grid"), (Size { 468, 106 }));
    EXPECT_EQ (skin.positions.at ("filter/anchored"), (Point { 0, 0 }));
    EXPECT_EQ (skin.palette.size(), 5u);
    EXPECT_EQ (skin.palette.at ("velocity").getARGB(), 0xffd68e3du);
    EXPECT_EQ (skin.palette.at ("finish").getARGB(), 0xfffef831u);

    // save is called on a copy because skin is const.
    auto copy = skin;
    copy.save();
    juce::MemoryBlock written;
    ASSERT_TRUE (file.loadFileAsData (written));
    // The embedded text ends in CRLF and the saved file does not, so the pair is appended before
    // the byte comparison.
    written.append ("\r\n", 2);

    const auto embedded = SkinLayout::embeddedDefaultText();
    ASSERT_TRUE (embedded.endsWith ("}}\r\n"));
    EXPECT_EQ (written.toString(), embedded);
    // The prefix fixes the key order save writes: version, grid, canvas, then sections by name.
    EXPECT_TRUE (written.toString().startsWith (R"({"version": 4, "grid": 8, "canvasWidth": 1624, "canvasHeight": 1040, "sections": {"clapper": {"width": 136, "height": 120}, )"));
}

TEST_F (SkinFile, UsableUserFileWithEveryColourIsReadAndLeftAsItIs)
{
    // Every stage placed, as a usable layout needs.
    const juce::String text = R"({"version": 3, "canvasWidth": 1600, "canvasHeight": 1000, "sections": {"velocity": {"x": 5, "y": 7, "width": 100, "height": 300},
        "synthesis": {"x": 120, "y": 8, "width": 1000, "height": 200}, "dispersion": {"x": 120, "y": 216, "width": 1000, "height": 80},
        "resonators": {"x": 8, "y": 320, "width": 1100, "height": 200}, "finish": {"x": 8, "y": 528, "width": 1100, "height": 100}},
        "palette": {"velocity": 1, "synthesis": 2, "dispersion": 3, "resonators": 4, "finish": 5, "extra": 6}})";
    // Version 3 is read as well as 4.
    writeUserFile (text);

    const SkinLayout skin;
    EXPECT_EQ (skin.getCanvasSize(), (Size { 1600, 1000 }));
    EXPECT_EQ (skin.positions.at ("velocity"), (Point { 5, 7 }));
    // The unknown "extra" colour is kept beside the five stage colours.
    EXPECT_EQ (skin.palette.size(), 6u);
    // Reading a usable file does not rewrite it, so no backup appears.
    EXPECT_EQ (file.loadFileAsString(), text);
    EXPECT_FALSE (backup().exists());
}

// A skin's "palette" object of the given colours.
juce::var colours (std::initializer_list<std::pair<const char*, juce::int64>> entries)
{
    // The returned var holds a counted reference to the object, so the caller frees nothing.
    auto* object = new juce::DynamicObject();

    // Values are int64, so one like 0xff102030 keeps its value past int's range.
    for (const auto& [name, argb] : entries)
        object->setProperty (name, argb);

    return juce::var (object);
}

TEST_F (SkinFile, MissingColoursAreAddedWithoutWritingTheFile)
{
    const auto text = defaultSkinTextWith ({ { "palette", colours ({ { "velocity", 1 } }) } });
    writeUserFile (text);

    {
        const SkinLayout skin;
        EXPECT_EQ (skin.palette.at ("velocity").getARGB(), 1u);
        // A colour the file lacks comes from the built-in skin.
        EXPECT_EQ (skin.palette.at ("dispersion").getARGB(), 0xff49d6c5u);
        EXPECT_EQ (file.loadFileAsString(), text) << "no start writes the user's skin";
        EXPECT_FALSE (backup().exists());
    }

    // The first change writes them, and keeps the file it replaces.
    SkinLayout skin;
    // setPosition saves, and this first write of the skin backs up the file first.
    skin.setPosition ("velocity", { 24, 64 });
    EXPECT_EQ (backup().loadFileAsString(), text);
    // The palette is written with its names in order: the four built-in colours beside the file's
    // own velocity.
    EXPECT_TRUE (file.loadFileAsString().contains (R"("palette": {"dispersion": 4283029189, "finish": 4289372406, )"
                                                   R"("resonators": 4287749234, "synthesis": 4282112511, "velocity": 1}})"));
}

// The file a skin found is kept as "ThwomperSkin.json.bak" before the skin
// first writes over it; the skin's later changes leave that copy alone, and
// the next skin (the editor opened again) keeps what the last one wrote.
TEST_F (SkinFile, TheFirstWriteOfASkinKeepsTheFileItFound)
{
    const auto original = defaultSkinTextWith ({ { "canvasWidth", 1600 }, { "canvasHeight", 1000 } });
    writeUserFile (original);

    SkinLayout first;
    first.setPosition ("velocity", { 24, 64 });
    const auto firstWrite = file.loadFileAsString();
    EXPECT_EQ (backup().loadFileAsString(), original);
    first.setPosition ("finish", { 24, 720 });
    EXPECT_EQ (backup().loadFileAsString(), original) << "a later change of the same skin";

    // What first wrote last is what next loads.
    const auto secondWrite = file.loadFileAsString();
    SkinLayout next;
    EXPECT_EQ (next.positions.at ("finish"), (Point { 24, 720 }));
    // The next skin's first change backs up the file as first left it, not the original.
    next.setCanvasSize ({ 1624, 1040 });
    EXPECT_EQ (backup().loadFileAsString(), secondWrite);
    // The writes differ, so the backup check above can tell which one was kept.
    EXPECT_NE (firstWrite, secondWrite);
}

// A file read whole that gives no usable layout (no stage placed, no canvas,
// a canvas no window can show) gives the built-in layout, with the file's own
// colours; nothing is written at start-up.
TEST_F (SkinFile, AFileWithoutAUsableLayoutGivesTheBuiltInLayoutWithItsColours)
{
    const auto builtIn = SkinLayout::fromText (SkinLayout::embeddedDefaultText());
    const struct { const char* what; juce::String text; } cases[] = {
        { "empty sections", defaultSkinTextWith ({ { "sections", juce::var (new juce::DynamicObject()) } }) },
        { "no canvas", defaultSkinTextWith ({ { "canvasWidth", {} }, { "canvasHeight", {} } }) },
        { "a stage without its size", R"({"version": 4, "canvasWidth": 1624, "canvasHeight": 1040, "sections": {"velocity": {"x": 16, "y": 56}, )"
                                      R"("synthesis": {"x": 208, "y": 56, "width": 1368, "height": 264}}})" },
        { "a canvas 16384 x 8", defaultSkinTextWith ({ { "canvasWidth", 16384 }, { "canvasHeight", 8 } }) },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        auto root = juce::JSON::parse (c.text);
        // Every case gets the same palette, including a colour name the built-in skin lacks, and
        // the text is written out again after the change.
        root.getDynamicObject()->setProperty ("palette", colours ({ { "velocity", 0xff102030 }, { "mine", 7 } }));
        const auto text = juce::JSON::toString (root, true);
        // A fresh folder per case, so no file or backup carries over from the case before.
        file.getParentDirectory().deleteRecursively();
        writeUserFile (text);

        // The second start reads the same file, so anything the first start wrote would show here.
        for (int start = 0; start < 2; ++start)
        {
            const SkinLayout skin;
            EXPECT_EQ (skin.getCanvasSize(), builtIn.getCanvasSize());
            EXPECT_EQ (skin.positions, builtIn.positions);
            // Sizes are compared only by count.
            EXPECT_EQ (skin.sizes.size(), builtIn.sizes.size());
            EXPECT_EQ (skin.palette.at ("velocity").getARGB(), 0xff102030u) << "the file's colour";
            EXPECT_EQ (skin.palette.at ("mine").getARGB(), 7u);
            EXPECT_EQ (skin.palette.at ("finish").getARGB(), 0xfffef831u) << "the built-in one where the file has none";
            EXPECT_EQ (file.loadFileAsString(), text);
            EXPECT_FALSE (backup().exists());
        }
    }
}

// Canvas shapes at the bounds: each side from what the main panel's fixed
// parts need (1408 x 664) to what the largest window shows one to one
// (5000 x 4000), a ratio from 1 to 3.
TEST_F (SkinFile, ACanvasIsUsedOnlyInAShapeAWindowCanShow)
{
    // Every side is a multiple of 8, so snapping leaves them as given. 1992 x 2000 is refused for
    // a ratio under 1, 3008 x 1000 for one over 3, and 1400 x 664 and 1200 x 800 for a width under
    // 1408.
    const struct { int width, height; bool used; } canvases[] = {
        { 1408, 664, true },   { 1400, 664, false },  { 1408, 656, false }, { 5000, 4000, true },  { 5008, 4000, false },
        { 4000, 4000, true },  { 4000, 4008, false }, { 2000, 2000, true }, { 1992, 2000, false }, { 3000, 1000, true },
        { 3008, 1000, false }, { 16384, 8, false },   { 8, 16384, false },  { 1600, 1000, true },  { 1200, 800, false },
    };

    for (const auto& c : canvases)
    {
        SCOPED_TRACE (juce::String (c.width) + " x " + juce::String (c.height));
        file.getParentDirectory().deleteRecursively();
        writeUserFile (defaultSkinTextWith ({ { "canvasWidth", c.width }, { "canvasHeight", c.height } }));
        // A refused canvas gives the built-in one, 1624 x 1040.
        EXPECT_EQ (SkinLayout().getCanvasSize(), (c.used ? Size { c.width, c.height } : Size { 1624, 1040 }));
    }
}

// An unusable file gives the built-in skin exactly as no file does, and stays
// on disk untouched until a change is saved: then it is backed up first.
TEST_F (SkinFile, UnusableUserFileGivesTheDefaultSkinAndIsBackedUpWhenReplaced)
{
    // Any unusable file must give exactly this: the built-in skin as toText writes it.
    const auto defaultText = SkinLayout::fromText (SkinLayout::embeddedDefaultText()).toText();
    const auto embedded = SkinLayout::embeddedDefaultText();

    // More distinct names than the reader takes, in a file under the size limit.
    std::string tooManyNames = R"({"version": 4, "sections": {)";

    // 5000 names of about 25 bytes each keep the file small while passing the reader's count of
    // names.
    for (int i = 0; i < 5000; ++i)
        tooManyNames += "\"s" + std::to_string (i) + "\": {\"x\": 8, \"y\": 8}, ";

    tooManyNames += "}}";

    // A usable skin, but larger than any skin needs.
    const auto oversized = embedded.upToLastOccurrenceOf ("}}", false, false) + "}, \"padding\": \""
                           + juce::String::repeatedString ("x", (int) SkinLayout::maximumFileBytes) + "\"}";

    // Unreadable texts come first: a version 5 file, half the embedded text, no sections, too many
    // names and the oversized text.
    const juce::String unusable[] = {
        R"({"version": 5, "canvasWidth": 1200, "canvasHeight": 800, "sections": {"velocity": {"x": 5, "y": 7}}})",
        embedded.substring (0, embedded.length() / 2),
        R"({"version": 4, "canvasWidth": 1200, "canvasHeight": 800, "palette": {"velocity": 1}})",
        juce::String (tooManyNames),
        oversized,
        // Read whole, but without a usable layout: what earlier builds wrote at
        // start-up, sections without a canvas, a canvas no window can show.
        defaultSkinTextWith ({ { "sections", juce::var (new juce::DynamicObject()) } }),
        R"({"version": 4, "sections": {"velocity": [16, 56, 184, 392], "synthesis": [208, 56, 1368, 264]}})",
        defaultSkinTextWith ({ { "canvasWidth", {} }, { "canvasHeight", {} } }),
        defaultSkinTextWith ({ { "canvasWidth", 16384 }, { "canvasHeight", 8 } }),
        defaultSkinTextWith ({ { "canvasWidth", 8 }, { "canvasHeight", 16384 } }),
    };

    for (const auto& text : unusable)
    {
        SCOPED_TRACE (text.substring (0, 80));
        file.getParentDirectory().deleteRecursively();
        writeUserFile (text);

        // Two starts show that the first wrote nothing the second would read.
        for (int start = 0; start < 2; ++start)
        {
            const SkinLayout skin;
            EXPECT_EQ (skin.toText(), defaultText) << "start " << start;
            EXPECT_EQ (file.loadFileAsString(), text) << "nothing is written over it at start-up";
            EXPECT_FALSE (backup().exists());
        }

        SkinLayout skin;
        // The skin's first change backs up the unusable file and then writes the defaults with the
        // change.
        skin.setPosition ("velocity", { 24, 64 });
        EXPECT_EQ (backup().loadFileAsString(), text) << "the original bytes are kept";
        const auto replaced = SkinLayout::fromText (file.loadFileAsString());
        EXPECT_EQ (replaced.positions.at ("velocity"), (Point { 24, 64 }));
        EXPECT_EQ (replaced.sizes.size(), skin.sizes.size()) << "the default sections with the change, never empty ones";
    }
}

TEST_F (SkinFile, SettersSnapClampAndSave)
{
    auto skin = SkinLayout::fromText ("");
    // A size side of 0 or less becomes 1. For positions, 11 snaps to 8 and -4, half a step, goes
    // away from zero to -8.
    skin.setSize ("a", { 0, -5 });
    skin.setPosition ("b", { 11, -4 });
    EXPECT_EQ (skin.sizes.at ("a"), (Size { 1, 1 }));
    EXPECT_EQ (skin.positions.at ("b"), (Point { 8, -8 }));

    // No further than the canvas (1600 x 1000 while unset), either way.
    skin.setSize ("c", { std::numeric_limits<int>::max(), 1001 });
    skin.setPosition ("d", { std::numeric_limits<int>::min(), 99999 });
    EXPECT_EQ (skin.sizes.at ("c"), (Size { 1600, 1000 }));
    EXPECT_EQ (skin.positions.at ("d"), (Point { -1600, 1000 }));
    skin.sizes.erase ("c");
    skin.positions.erase ("d");
    // The canvas is still unset, so 0 x 0 is written, and the erases leave only a and b in the
    // text.
    skin.save();

    EXPECT_EQ (file.loadFileAsString(),
               R"({"version": 4, "grid": 8, "canvasWidth": 0, "canvasHeight": 0, "sections": {"a": {"width": 1, "height": 1}, "b": {"x": 8, "y": -8}}, "palette": {}})");

    // An unset canvas reads as the 1600 x 1000 fallback.
    EXPECT_EQ (skin.getCanvasSize(), (Size { 1600, 1000 }));
    skin.canvasWidth = 1200;
    EXPECT_EQ (skin.getCanvasSize(), (Size { 1600, 1000 })) << "either side unset gives the fallback";

    // Sides are snapped and then held at least 8: 3 snaps to 0 and becomes 8, 12 goes half away to
    // 16, -40 becomes 8, and 1203 and 797 give 1200 and 800.
    const std::pair<Size, Size> canvases[] = { { { 3, 12 }, { 8, 16 } },  { { 0, -40 }, { 8, 8 } },
                                               { { 1203, 797 }, { 1200, 800 } }, { { 1, 11 }, { 8, 8 } } };

    for (const auto& [asked, stored] : canvases)
    {
        // Each call saves, so the stored size shows in the file straight away.
        skin.setCanvasSize (asked);
        EXPECT_EQ (skin.getCanvasSize(), stored);
        EXPECT_TRUE (file.loadFileAsString().contains ("\"canvasWidth\": " + juce::String (stored.width) + ", \"canvasHeight\": "
                                                       + juce::String (stored.height)));
    }
}

TEST_F (SkinFile, SavedSkinReadsBackTheSame)
{
    auto skin = SkinLayout::fromText ("");
    // Fields are set directly, bypassing the setters, so -25 is not snapped and save writes it as
    // given.
    skin.canvasWidth = 1624;
    skin.canvasHeight = 1040;
    skin.positions["resonator 1/offset"] = { -25, 85 };
    skin.sizes["x"] = { 3, 4 };
    // An alpha below ff must survive the trip through the saved integer.
    skin.palette["finish"] = juce::Colour (0x80123456);
    skin.save();

    const auto reread = SkinLayout::fromText (file.loadFileAsString());
    // Whole texts are compared, so every map and the canvas must read back alike.
    EXPECT_EQ (reread.toText(), skin.toText());
    EXPECT_EQ (reread.palette.at ("finish").getARGB(), 0x80123456u);
}
} // namespace

// Hostile skin files met by the real editor, opened twice in a row as two
// starts of the program would: each opens in the time and memory an ordinary
// start takes, lays every control out inside the canvas, and a file that
// cannot give a usable layout (unusable, without sections or a canvas, or a
// canvas of no usable shape) gives the built-in layout and window exactly as
// no file does. No start writes the file.

#include "editor/ThwomperV2AudioProcessorEditor.h"
#include "tests/editor/GuiHarness.h"
#include "tests/editor/skin/DefaultSkinText.h"

#include <sys/resource.h>

#include <functional>
#include <string>

namespace
{
using Rect = juce::Rectangle<int>;

double cpuSeconds()
{
    rusage usage {};
    getrusage (RUSAGE_SELF, &usage);
    return (double) usage.ru_utime.tv_sec + (double) usage.ru_stime.tv_sec
           + ((double) usage.ru_utime.tv_usec + (double) usage.ru_stime.tv_usec) / 1.0e6;
}

// The process's peak resident memory so far. (gcc says it builds with
// AddressSanitizer by a macro, clang by a feature.)
#if defined(__has_feature)
 #if __has_feature(address_sanitizer)
  #define THWOMPER_ADDRESS_SANITIZER 1
 #endif
#endif

#if defined(__SANITIZE_ADDRESS__) || defined(THWOMPER_ADDRESS_SANITIZER)
// AddressSanitizer holds freed memory back (256 MB by default), so each open's
// peak reads higher; a picture of a 100000-pixel grid would still need 38 GB.
constexpr double allowedPeakGrowthMegabytes = 100.0 + 256.0;
#else
constexpr double allowedPeakGrowthMegabytes = 100.0;
#endif

double peakMegabytes()
{
    rusage usage {};
    getrusage (RUSAGE_SELF, &usage);
    return (double) usage.ru_maxrss / 1024.0;
}

// The default skin with every section's entries replaced as given.
juce::String defaultSkinWithEverySection (const std::function<juce::String (const juce::String& name)>& entry)
{
    const auto skin = SkinLayout::fromText (SkinLayout::embeddedDefaultText());
    auto* sections = new juce::DynamicObject();

    for (const auto& name : [&skin]
         {
             juce::StringArray names;

             for (const auto& [key, position] : skin.positions)
                 names.addIfNotAlreadyThere (key);

             for (const auto& [key, size] : skin.sizes)
                 names.addIfNotAlreadyThere (key);

             return names;
         }())
        sections->setProperty (name, juce::JSON::parse (entry (name)));

    auto root = juce::JSON::parse (skin.toText());
    root.getDynamicObject()->setProperty ("sections", juce::var (sections));
    return juce::JSON::toString (root, true);
}

juce::String defaultSkinWith (const juce::String& name, const juce::String& entry)
{
    auto root = juce::JSON::parse (SkinLayout::embeddedDefaultText());
    root["sections"].getDynamicObject()->setProperty (name, juce::JSON::parse (entry));
    return juce::JSON::toString (root, true);
}

// About 3 MB of valid skin: the default's sections and palette, and arrays
// nested as deep as the reader allows, again and again.
juce::String nestedArraysSkin()
{
    constexpr int depth = 30;
    const auto nested = std::string (depth, '[') + "1" + std::string (depth, ']') + ", ";
    std::string padding;

    while (padding.size() < (3u << 20))
        padding += nested;

    const auto embedded = SkinLayout::embeddedDefaultText();
    return embedded.upToLastOccurrenceOf ("}}", false, false) + "}, \"padding\": [" + juce::String (padding) + "1]}";
}

struct HostileSkin
{
    const char* what;
    std::function<juce::String()> text;
    bool givesTheDefaultLayout;
};

const HostileSkin hostileSkins[] = {
    { "resonator grid of 100000 x 100000",
      [] { return defaultSkinWith ("control-size/resonator-1-grid", R"({"width": 100000, "height": 100000})"); }, false },
    { "every section at INT_MAX",
      [] { return defaultSkinWithEverySection ([] (auto&) { return R"({"x": 2147483647, "y": 2147483647, "width": 2147483647, "height": 2147483647})"; }); },
      false },
    { "every section at INT_MIN",
      [] { return defaultSkinWithEverySection ([] (auto&) { return R"({"x": -2147483648, "y": -2147483648, "width": 1, "height": 1})"; }); }, false },
    { "3 MB of nested arrays", nestedArraysSkin, true },
    { "truncated", [] { const auto t = SkinLayout::embeddedDefaultText(); return t.substring (0, t.length() * 2 / 3); }, true },
    // What earlier builds wrote at start-up, and what every user upgrading from them keeps.
    { "the default canvas and palette with empty sections",
      [] { return defaultSkinTextWith ({ { "sections", juce::var (new juce::DynamicObject()) } }); }, true },
    { "sections without a canvas", [] { return defaultSkinTextWith ({ { "canvasWidth", {} }, { "canvasHeight", {} } }); }, true },
    { "sections as lists, no canvas and no palette",
      [] { return R"({"version": 4, "sections": {"velocity": [16, 56, 184, 392], "synthesis": [208, 56, 1368, 264]}})"; }, true },
    { "a canvas 16384 wide and 8 high", [] { return defaultSkinTextWith ({ { "canvasWidth", 16384 }, { "canvasHeight", 8 } }); }, true },
    { "a canvas 8 wide and 16384 high", [] { return defaultSkinTextWith ({ { "canvasWidth", 8 }, { "canvasHeight", 16384 } }); }, true },
};

class HostileSkinFile : public testing::TestWithParam<HostileSkin>
{
protected:
    void SetUp() override { SkinLayout::getSkinFile().getParentDirectory().deleteRecursively(); }
    void TearDown() override { SkinLayout::getSkinFile().getParentDirectory().deleteRecursively(); }

    struct Opened
    {
        std::vector<Rect> controls;   // the sound panel's children, in order
        SkinLayout::Size canvas;
        Rect window;
        juce::Image picture;
        double cpu = 0.0;
    };

    // Opens an editor in a window, lets it paint, and closes it again.
    Opened openEditor()
    {
        Opened opened;
        const auto startCpu = cpuSeconds();
        {
            ThwomperV2AudioProcessorEditor editor (processor);
            gui::DesktopWindow window (editor);
            gui::pumpMessages (100);
            opened.picture = gui::snapshot (editor);
            EXPECT_EQ (opened.picture.getWidth(), editor.getWidth());

            auto& panel = editor.mainPanel.soundPanel;
            const auto canvas = editor.mainPanel.getCanvasSize();
            opened.canvas = canvas;
            opened.window = editor.getLocalBounds();
            // Stages, sub-areas and offsets each stay within the canvas's
            // side, so what they add up to stays within a few canvases.
            const Rect reach { -2 * canvas.width, -2 * canvas.height, 5 * canvas.width, 5 * canvas.height };

            for (auto* child : panel.getChildren())
            {
                opened.controls.push_back (child->getBounds());
                EXPECT_TRUE (reach.contains (child->getBounds())) << child->getBounds().toString();
            }
        }
        opened.cpu = cpuSeconds() - startCpu;
        return opened;
    }

    gui::Initialiser gui;
    ThwomperV2AudioProcessor processor;
};

TEST_P (HostileSkinFile, OpensTwiceAsFastAndSmallAsAnOrdinaryStart)
{
    const auto& c = GetParam();
    const auto ordinary = openEditor();
    const auto ordinaryPeak = peakMegabytes();

    const auto text = c.text();
    const auto file = SkinLayout::getSkinFile();
    ASSERT_TRUE (file.getParentDirectory().createDirectory());
    ASSERT_TRUE (file.replaceWithText (text, false, false, nullptr));

    for (int start = 0; start < 2; ++start)
    {
        SCOPED_TRACE ("start " + std::to_string (start));
        const auto opened = openEditor();

        EXPECT_LT (opened.cpu, 3.0 * ordinary.cpu + 0.5) << "ordinary start: " << ordinary.cpu << " s";
        EXPECT_LT (peakMegabytes() - ordinaryPeak, allowedPeakGrowthMegabytes);

        if (c.givesTheDefaultLayout)
        {
            EXPECT_EQ (opened.controls, ordinary.controls);
            EXPECT_EQ (opened.canvas, ordinary.canvas);
            EXPECT_EQ (opened.window, ordinary.window) << "the window of an ordinary start";
        }

        EXPECT_EQ (file.loadFileAsString(), text) << "no start writes over the user's file";
        EXPECT_FALSE (file.getSiblingFile ("ThwomperSkin.json.bak").exists()) << "nor backs it up";

        if (start == 1)
            gui::writePng (opened.picture, gui::snapshotFile ("hostile-skin-"
                + juce::String (testing::UnitTest::GetInstance()->current_test_info()->name()).fromLastOccurrenceOf ("/", false, false)));
    }
}

INSTANTIATE_TEST_SUITE_P (Table, HostileSkinFile, testing::ValuesIn (hostileSkins),
                          [] (const auto& info) { return "case" + std::to_string (info.index); });
} // namespace

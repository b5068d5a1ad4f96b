// The editor window: its first size, the scaling of the canvas into the
// window, the layout-edit sizing, and what opening it does to the kit.

#include "editor/ThwomperV2AudioProcessorEditor.h"
#include "tests/editor/GuiHarness.h"

#include <optional>

namespace
{
using Size = SkinLayout::Size;
using Stored = std::optional<ThwomperV2AudioProcessor::EditorSize>;

// Each test gets a fresh processor and starts and ends with the skin folder deleted, so an editor
// sees the built-in layout unless the test writes a skin file itself.
class EditorWindow : public testing::Test
{
protected:
    // The whole folder holding the skin file goes, so a file left by another test can't change the
    // canvas, and the tests that expect no skin file can check that it does not exist.
    void SetUp() override { SkinLayout::getSkinFile().getParentDirectory().deleteRecursively(); }

    void TearDown() override { SkinLayout::getSkinFile().getParentDirectory().deleteRecursively(); }

    // Creates the skin folder first, because SetUp has removed it.
    static void writeSkin (const juce::String& text)
    {
        const auto file = SkinLayout::getSkinFile();
        ASSERT_TRUE (file.getParentDirectory().createDirectory());
        ASSERT_TRUE (file.replaceWithText (text, false, false, nullptr));
    }

    static juce::String skinOnDisk() { return SkinLayout::getSkinFile().loadFileAsString(); }

    // The built-in skin on a canvas of 1600 x 1000.
    static void writeSkinOfRatio16To10()
    {
        // Parses the built-in skin text and changes only the canvas, so every other part of the
        // layout stays as shipped.
        auto skin = SkinLayout::fromText (SkinLayout::embeddedDefaultText());
        skin.canvasWidth = 1600;
        skin.canvasHeight = 1000;
        writeSkin (skin.toText());
    }

    // Members are built in declaration order, so the framework's GUI is up before the processor
    // starts its timers and posts its messages.
    gui::Initialiser gui;
    ThwomperV2AudioProcessor processor;
};

TEST_F (EditorWindow, FirstSizeComesFromTheStoredSize)
{
    // Each row pairs a stored size with the first size the editor should take. Sizes with a zero
    // or negative side, and the other stored rows up to the ratio comment, all expect the default
    // of 1600 x 1000.
    const struct { Stored stored; Size size; } cases[] = {
        { std::nullopt, { 1600, 1000 } },
        { ThwomperV2AudioProcessor::EditorSize { 0, 900 }, { 1600, 1000 } },
        { ThwomperV2AudioProcessor::EditorSize { 1300, -2 }, { 1600, 1000 } },
        { ThwomperV2AudioProcessor::EditorSize { 1600, 1350 }, { 1600, 1000 } },
        { ThwomperV2AudioProcessor::EditorSize { 1600, 1100 }, { 1600, 1000 } },
        { ThwomperV2AudioProcessor::EditorSize { 1200, 1100 }, { 1600, 1000 } },
        { ThwomperV2AudioProcessor::EditorSize { 1450, 1100 }, { 1600, 1000 } },
        // A stored size is brought to the canvas's ratio, never larger in either direction...
        { ThwomperV2AudioProcessor::EditorSize { 1600, 1200 }, { 1600, 1000 } },
        { ThwomperV2AudioProcessor::EditorSize { 1200, 750 }, { 1200, 750 } },
        // ... and then raised to hold 1100 x 688.
        { ThwomperV2AudioProcessor::EditorSize { 900, 500 }, { 1101, 688 } },
        { ThwomperV2AudioProcessor::EditorSize { 2400, 600 }, { 1101, 688 } },
    };

    // On a screen that holds them all, with a canvas of ratio 1.6.
    const Size canvas { 1600, 1000 };
    // The screen is large enough that the room kept free never limits these results.
    const juce::Rectangle<int> largeScreen (0, 0, 5120, 2880);

    // The stream part labels a failing case with its stored size, or "none".
    for (const auto& c : cases)
        EXPECT_EQ (ThwomperV2AudioProcessorEditor::initialSize (c.stored, canvas, largeScreen), c.size)
            << (c.stored ? juce::String (c.stored->width) + " x " + juce::String (c.stored->height) : "none");

    // Only a width is set, so the processor reports a size whose height reads as 0, and
    // initialSize treats that like no stored size.
    processor.parameters.state.setProperty ("editorWidth", 1300, nullptr);
    const auto widthOnly = processor.getStoredEditorSize();
    ASSERT_TRUE (widthOnly.has_value());
    EXPECT_EQ (ThwomperV2AudioProcessorEditor::initialSize (widthOnly, canvas, largeScreen), (Size { 1600, 1000 })) << "no stored height reads as 0";
}

TEST_F (EditorWindow, FirstSizeLeavesRoomOnTheScreenAndAStoredSizeTheScreenCannotHoldShrinks)
{
    // The canvas ratio here is 1624 / 1040, about 1.56. For example, with no stored size on a 1920
    // x 1080 screen, 90 % of the screen is 1728 x 972. The height limits, which gives 1517 x 971.
    const Size canvas { 1624, 1040 };
    const struct { Stored stored; juce::Rectangle<int> screen; Size size; } cases[] = {
        // None stored: 1600 wide at the canvas's ratio, within 90 % of the screen.
        { std::nullopt, { 0, 0, 2560, 1440 }, { 1600, 1025 } },
        { std::nullopt, { 0, 0, 1920, 1080 }, { 1517, 971 } },
        { std::nullopt, { 0, 0, 1366, 768 }, { 1079, 690 } },
        { std::nullopt, { 0, 30, 1920, 1050 }, { 1475, 944 } },          // a desktop panel takes 30 rows
        { std::nullopt, { 0, 0, 800, 600 }, { 720, 461 } },
        { std::nullopt, {}, { 1600, 1025 } },                           // no screen known
        // Stored: kept while it leaves the same room free, else the largest at the ratio that does.
        { ThwomperV2AudioProcessor::EditorSize { 1218, 780 }, { 0, 0, 1920, 1080 }, { 1218, 780 } },
        { ThwomperV2AudioProcessor::EditorSize { 1800, 1050 }, { 0, 0, 1920, 1080 }, { 1517, 971 } },
        { ThwomperV2AudioProcessor::EditorSize { 2400, 1400 }, { 0, 0, 1920, 1080 }, { 1517, 971 } },
        { ThwomperV2AudioProcessor::EditorSize { 1600, 1000 }, { 0, 0, 1366, 768 }, { 1079, 690 } },
        { ThwomperV2AudioProcessor::EditorSize { 1079, 691 }, { 0, 0, 1366, 768 }, { 1079, 690 } },    // what the first window stored
        { ThwomperV2AudioProcessor::EditorSize { 1600, 1350 }, { 0, 0, 1366, 768 }, { 1079, 690 } },   // an earlier layout's
    };

    // The stream part labels a failing case with its screen rectangle.
    for (const auto& c : cases)
        EXPECT_EQ (ThwomperV2AudioProcessorEditor::initialSize (c.stored, canvas, c.screen), c.size) << c.screen.toString();
}

TEST_F (EditorWindow, OpensAtTheCanvasRatioStoresItsSizeAndLeavesTheKitUnmodified)
{
    // A new processor starts with no stored size, so this editor takes the default first size.
    ASSERT_FALSE (processor.getStoredEditorSize().has_value());
    {
        ThwomperV2AudioProcessorEditor editor (processor);
        // The panel keeps the canvas's own size, and the window scales it. That is why the bounds
        // stay 1624 x 1040 whatever size the window has.
        EXPECT_EQ (editor.mainPanel.getBounds(), juce::Rectangle<int> (0, 0, 1624, 1040));
        EXPECT_NEAR ((double) editor.getWidth() / editor.getHeight(), 1624.0 / 1040.0, 0.002);
        EXPECT_TRUE (editor.isResizable());

        // Opening the editor writes its size into the processor straight away.
        const auto stored = processor.getStoredEditorSize();
        ASSERT_TRUE (stored.has_value());
        EXPECT_EQ (stored->width, editor.getWidth());
        EXPECT_EQ (stored->height, editor.getHeight());

        // A resize updates the stored size too, yet the kit must not count as modified.
        editor.setSize (1300, 900);
        EXPECT_EQ (processor.getStoredEditorSize()->width, 1300);
        EXPECT_FALSE (processor.presetManager.kitModified.load()) << "the window size is no edit of the kit";
    }

    // The next window opens at the size the last one had, brought to the canvas ratio.
    ThwomperV2AudioProcessorEditor again (processor);
    // The stored 1300 x 900 is not at the canvas ratio, so the next window keeps the width to
    // within a pixel and takes the height from the ratio.
    EXPECT_NEAR (again.getWidth(), 1300, 1);
    EXPECT_NEAR ((double) again.getWidth() / again.getHeight(), 1624.0 / 1040.0, 0.002);
    EXPECT_FALSE (SkinLayout::getSkinFile().exists()) << "opening the editor writes no skin";
}

// The canvas is 1600 x 1000 in a 1000 x 1000 window. The scale is min(1000 / 1600, 1000 / 1000) =
// 0.625, so the panel is 1000 x 625 and leaves (1000 - 625) / 2 = 187.5 rows above and below.
TEST_F (EditorWindow, ScalesTheCanvasIntoTheWindowWithEvenBands)
{
    writeSkinOfRatio16To10();
    ThwomperV2AudioProcessorEditor editor (processor);
    editor.setSize (1000, 1000);

    // The panel keeps the canvas bounds and is placed only by its transform. There is no x offset
    // because the width fills the window.
    const auto transform = editor.mainPanel.getTransform();
    EXPECT_EQ (editor.mainPanel.getBounds(), juce::Rectangle<int> (0, 0, 1600, 1000));
    EXPECT_FLOAT_EQ (transform.mat00, 0.625f);
    EXPECT_FLOAT_EQ (transform.mat11, 0.625f);
    EXPECT_FLOAT_EQ (transform.mat02, 0.0f);
    EXPECT_FLOAT_EQ (transform.mat12, 187.5f);

    // The panel is drawn 1000 x 625 from y 187.5: bands of the editor's own
    // background above and below, the header bar (36 canvas pixels) at its top.
    const auto image = gui::snapshot (editor);
    gui::writePng (image, gui::snapshotFile ("editor-1000x1000"));
    // Row 186 is still in the top band, which ends at 187.5. Row 195 falls inside the header,
    // which runs 36 x 0.625 = 22.5 rows, from 187.5 to 210. Row 900 is below the panel, which ends
    // at 812.5.
    EXPECT_TRUE (gui::pixelIs (image, { 500, 100 }, juce::Colour (0xff101116)));
    EXPECT_TRUE (gui::pixelIs (image, { 500, 186 }, juce::Colour (0xff101116)));
    EXPECT_TRUE (gui::pixelIs (image, { 8, 195 }, juce::Colour (0xff1c1f26)));
    EXPECT_TRUE (gui::pixelIs (image, { 500, 900 }, juce::Colour (0xff101116)));
}

TEST_F (EditorWindow, LayoutEditSizesOneToOneAndTheCanvasFollowsTheWindow)
{
    ThwomperV2AudioProcessorEditor editor (processor);
    editor.setSize (1000, 700);

    // The click reaches the panel through the message loop, so the test pumps messages until
    // layout editing shows as on.
    editor.mainPanel.layoutButton.triggerClick();
    ASSERT_TRUE (gui::pumpUntil ([&] { return editor.mainPanel.soundPanel.layoutEditing; }));
    EXPECT_EQ (editor.getBounds().getWidth(), 1624) << "turning it on sizes the window to the canvas";
    EXPECT_EQ (editor.getHeight(), 1040);
    EXPECT_TRUE (editor.mainPanel.getTransform().isIdentity());
    EXPECT_FALSE (SkinLayout::getSkinFile().exists()) << "without rewriting the canvas";

    // The canvas follows the window in whole steps, as the expected values show: 1203 x 797 gives
    // 1200 x 800, and 3 x 3 gives 8 x 8. Each resize also writes the new canvas into the skin
    // file.
    const struct { Size window, canvas; } resizes[] = { { { 1203, 797 }, { 1200, 800 } }, { { 3, 3 }, { 8, 8 } } };

    for (const auto& r : resizes)
    {
        editor.setSize (r.window.width, r.window.height);
        // While layout editing is on, the panel fills the window exactly, with no scaling.
        EXPECT_EQ (editor.mainPanel.getBounds(), editor.getLocalBounds());
        EXPECT_EQ (editor.mainPanel.getCanvasSize(), r.canvas);
        EXPECT_TRUE (skinOnDisk().contains ("\"canvasWidth\": " + juce::String (r.canvas.width) + ", \"canvasHeight\": "
                                            + juce::String (r.canvas.height)));
    }

    // The window goes back to a size whose canvas is 1200 x 800 before layout editing is turned
    // off, so the ratio and scale checks below have known numbers.
    editor.setSize (1203, 797);
    editor.mainPanel.layoutButton.triggerClick();
    ASSERT_TRUE (gui::pumpUntil ([&] { return ! editor.mainPanel.soundPanel.layoutEditing; }));
    EXPECT_EQ (editor.getWidth(), 1203) << "turning it off does not resize";
    EXPECT_DOUBLE_EQ (editor.getConstrainer()->getFixedAspectRatio(), 1200.0 / 800.0);
    // The scale is min(1203 / 1200, 797 / 800) = 797 / 800, so the height limits.
    EXPECT_FLOAT_EQ (editor.mainPanel.getTransform().mat00, 797.0f / 800.0f);
}

TEST_F (EditorWindow, PaintsTheLastLogMessageInTheBottomBand)
{
    // With the 16 : 10 canvas in a 1000 x 1000 window, the bottom band spans rows 812.5 to 1000.
    writeSkinOfRatio16To10();
    ThwomperV2AudioProcessorEditor editor (processor);
    editor.setSize (1000, 1000);
    const auto image = gui::snapshot (editor);

    // Red text, right-aligned, in the band below the canvas.
    int redPixels = 0;

    // The box covers the right part of the bottom band. Any pixel with strong red and little green
    // counts, so the test needs no font metrics. More than 20 such pixels means text was drawn
    // there.
    for (int y = 960; y < 990; ++y)
        for (int x = 700; x < 990; ++x)
            if (const auto c = image.getPixelAt (x, y); c.getRed() > 150 && c.getGreen() < 60)
                ++redPixels;

    EXPECT_GT (redPixels, 20);
}
} // namespace

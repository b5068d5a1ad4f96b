// The editor's first size on the screen it opens on: run once per screen
// size, each on a virtual display whose screen has that size.

#include "editor/ThwomperV2AudioProcessorEditor.h"
#include "tests/editor/GuiHarness.h"

namespace
{
// The screen this run's display was started with ("1366x768").
juce::Rectangle<int> expectedScreen()
{
    const auto size = juce::SystemStats::getEnvironmentVariable ("THWOMPER_TEST_SCREEN", {});
    return { size.upToFirstOccurrenceOf ("x", false, false).getIntValue(), size.fromFirstOccurrenceOf ("x", false, false).getIntValue() };
}

class EditorFirstSize : public testing::Test
{
protected:
    void SetUp() override
    {
        const auto* display = juce::Desktop::getInstance().getDisplays().getPrimaryDisplay();
        ASSERT_NE (display, nullptr);
        ASSERT_FALSE (expectedScreen().isEmpty()) << "run through ctest, which names the screen";
        ASSERT_EQ (display->totalArea, expectedScreen()) << "the display the test was started on";
        screen = display->userArea;
    }

    // Whether the editor leaves a tenth of the screen free in each
    // direction, for a host's window frame and the desktop's panels.
    testing::AssertionResult fitsWithTheMargin (const juce::Component& editor) const
    {
        const auto roomWidth = (int) (screen.getWidth() * ThwomperV2AudioProcessorEditor::screenShare);
        const auto roomHeight = (int) (screen.getHeight() * ThwomperV2AudioProcessorEditor::screenShare);

        if (editor.getWidth() <= roomWidth && editor.getHeight() <= roomHeight)
            return testing::AssertionSuccess();

        return testing::AssertionFailure() << editor.getWidth() << " x " << editor.getHeight() << " on a screen of "
                                           << screen.getWidth() << " x " << screen.getHeight();
    }

    gui::Initialiser gui;
    ThwomperV2AudioProcessor processor;
    juce::Rectangle<int> screen;
};

TEST_F (EditorFirstSize, FitsTheScreenWithRoomForAWindowFrame)
{
    ThwomperV2AudioProcessorEditor editor (processor);
    const auto canvas = editor.mainPanel.getCanvasSize();

    EXPECT_TRUE (fitsWithTheMargin (editor));
    EXPECT_NEAR ((double) editor.getWidth() / editor.getHeight(), (double) canvas.width / canvas.height, 0.005) << "the canvas's ratio";
    // As large as the room allows, up to the usual 1600 pixels wide.
    EXPECT_GE (editor.getWidth(), juce::jmin (1600, (int) (screen.getHeight() * 0.9 * canvas.width / canvas.height) - 2));

    // The window it opens in lies on the screen whole.
    gui::DesktopWindow window (editor);
    gui::pumpMessages (50);
    EXPECT_TRUE (screen.contains (window.peer().getBounds())) << window.peer().getBounds().toString();
}

// Hosts open the editor again, and hosts built on the framework make it twice
// at once: each later window takes the size the last one stored.
TEST_F (EditorFirstSize, AReopenedEditorHasTheSizeOfTheFirst)
{
    juce::Rectangle<int> first;
    {
        ThwomperV2AudioProcessorEditor editor (processor);
        gui::DesktopWindow window (editor);
        gui::pumpMessages (50);
        first = editor.getLocalBounds();
    }

    for (int opening = 2; opening <= 3; ++opening)
    {
        ThwomperV2AudioProcessorEditor editor (processor);
        gui::DesktopWindow window (editor);
        gui::pumpMessages (50);
        EXPECT_EQ (editor.getLocalBounds(), first) << "opening " << opening;
        EXPECT_TRUE (fitsWithTheMargin (editor)) << "opening " << opening;
    }
}

// A stored size follows the first size's rule: kept, at the canvas's ratio and
// at least 1100 x 688, while it leaves the margin free; else the largest size
// at the ratio that does.
TEST_F (EditorFirstSize, AStoredSizeIsKeptWhileItLeavesTheMarginFree)
{
    const auto roomWidth = (int) (screen.getWidth() * ThwomperV2AudioProcessorEditor::screenShare);
    const auto roomHeight = (int) (screen.getHeight() * ThwomperV2AudioProcessorEditor::screenShare);
    const struct { int width, height; } stored[] = { { 3000, 1921 }, { 1100, 705 }, { 1079, 691 }, { 1000, 640 }, { 1230, 788 } };

    for (const auto& s : stored)
    {
        SCOPED_TRACE (juce::String (s.width) + " x " + juce::String (s.height) + " stored");
        processor.storeEditorSize ({ s.width, s.height });
        ThwomperV2AudioProcessorEditor editor (processor);
        const auto canvas = editor.mainPanel.getCanvasSize();

        EXPECT_TRUE (fitsWithTheMargin (editor));
        EXPECT_NEAR ((double) editor.getWidth() / editor.getHeight(), (double) canvas.width / canvas.height, 0.005) << "the canvas's ratio";

        // The stored sizes lie at the ratio; raised to 1100 x 688 at least.
        const auto ratio = (double) canvas.width / canvas.height;
        const auto wanted = juce::jmax (1100, s.width);

        if (wanted <= roomWidth && juce::roundToInt (wanted / ratio) <= roomHeight)
            EXPECT_NEAR (editor.getWidth(), wanted, 1) << "a size the screen holds is the user's";
        else
            EXPECT_GE (editor.getWidth(), juce::jmin (roomWidth, (int) (roomHeight * ratio)) - 2) << "the largest that leaves the margin";
    }
}
} // namespace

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

TEST_F (EditorFirstSize, AStoredSizeLargerThanTheScreenIsReducedAndASmallerOneKept)
{
    processor.storeEditorSize ({ 3000, 1921 });
    {
        ThwomperV2AudioProcessorEditor editor (processor);
        EXPECT_TRUE (fitsWithTheMargin (editor)) << "stored 3000 x 1921";
    }

    processor.storeEditorSize ({ 1100, 705 });
    ThwomperV2AudioProcessorEditor editor (processor);
    EXPECT_NEAR (editor.getWidth(), 1100, 1) << "a size the screen holds is the user's";
}
} // namespace

// The sequencer view going away while something it started is still open,
// and a drag over a view too narrow for its grid: nothing may touch freed
// memory or convert a non-finite number (run under the sanitizers).

#include "tests/editor/SequencerViewFixture.h"

namespace
{
constexpr int viewWidth = 1600, viewHeight = 880;
const SequencerLayout layout { viewWidth, viewHeight };

void openRowMenu (ScaledSequencerView& sv, int row)
{
    sv.click (25, layout.labelTop (row) + 12);
}

juce::Component* openMenu()
{
    return juce::Component::getCurrentlyModalComponent();
}

TEST (SequencerLifetime, AMenuItemPickedAfterTheViewWasDeletedDoesNothing)
{
    ScaledSequencerView sv (viewWidth, viewHeight);
    openRowMenu (sv, 3);
    auto* menu = openMenu();
    ASSERT_NE (menu, nullptr);
    ASSERT_NE (menu->getPeer(), nullptr) << "the menu is a window of its own";

    sv.close();
    ASSERT_EQ (openMenu(), menu) << "the menu outlives the view";

    // Down to "1/32T" and return, straight to the menu's own window.
    for (int i = 0; i < 6; ++i)
        menu->getPeer()->handleKeyPress (juce::KeyPress (juce::KeyPress::downKey));

    menu->getPeer()->handleKeyPress (juce::KeyPress (juce::KeyPress::returnKey));
    EXPECT_TRUE (gui::pumpUntil ([] { return openMenu() == nullptr; }, 3000));
    gui::pumpMessages (100);
    EXPECT_EQ (sv.processor.rowResolution[3].load(), 2);
}

TEST (SequencerLifetime, ADragOverAViewNarrowerThanItsGridDoesNothing)
{
    ScaledSequencerView sv (viewWidth, viewHeight);
    const auto y = layout.labelTop (0) + 12;
    sv.press (300, y);
    ASSERT_TRUE (sv.processor.isStepOn (0, 0, 0));

    for (const auto width : { 272, 100, 0 })
    {
        sv.view->setSize (width, viewHeight);
        sv.dragTo (248, y);   // 0 / 0 where the grid has no width
        sv.dragTo (2, y + 1);
        sv.dragTo (-5000, y + 2);
    }

    sv.release (0, y);

    EXPECT_TRUE (sv.processor.isStepOn (0, 0, 0));
    EXPECT_EQ (sv.processor.getStepVelocity (0, 0, 0), 1.0f);

    for (int step = 1; step < maxStepsPerBar; ++step)
        EXPECT_FALSE (sv.processor.isStepOn (0, 0, step)) << step;
}
} // namespace

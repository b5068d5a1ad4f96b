// The playhead as the screen shows it: the window's pixels read back from the
// X server after the view's own partial repaints, never a fresh paint.

#include "tests/editor/SequencerViewFixture.h"

namespace
{
constexpr int viewWidth = 1600, viewHeight = 880;
const SequencerLayout layout { viewWidth, viewHeight };

class SequencerPlayhead : public testing::Test
{
protected:
    SequencerPlayhead()
    {
        // The first paints of a new window come from the window system as well.
        gui::pumpUntil ([this] { return sv.view->paints > 0; }, 3000);
        gui::pumpMessages (300);
        stopped = sv.window->screenPixels();
        sv.processor.currentStep = 0;
        sv.processor.playing = true;
    }

    // Runs the message loop until the view painted what is pending, and then
    // until the screen shows it.
    void letItPaint (bool untilOnScreen = true)
    {
        const auto before = sv.view->paints;
        gui::pumpUntil ([&] { return sv.view->paints > before; }, 1000);

        if (untilOnScreen)
            gui::pumpMessages (40);
    }

    // The columns whose grid differs on the screen from the stopped view's.
    std::vector<int> litColumns() const
    {
        const auto screen = sv.window->screenPixels();
        std::vector<int> lit;

        for (int column = 0; column < 16; ++column)
        {
            const auto x = juce::roundToInt (layout.sixteenthX (column) + layout.sixteenthWidth() * 0.4f);
            const auto point = sv.windowPoint (x, layout.labelTop (5) + 2).roundToInt();

            if (! gui::differingPixels (screen.getClippedImage ({ point, point.translated (1, 1) }),
                                        stopped.getClippedImage ({ point, point.translated (1, 1) }), 6)
                      .empty())
                lit.push_back (column);
        }

        return lit;
    }

    ScaledSequencerView sv { viewWidth, viewHeight };
    juce::Image stopped;
};

// The clock moves on between one of the view's ticks and the next, and the
// view is repainted whole meanwhile, as any other change does; the next tick
// comes when the clock has moved again.
TEST_F (SequencerPlayhead, OneColumnWhenTheClockJumpsBetweenTicks)
{
    auto& p = sv.processor;
    int step = 0;

    for (const int jump : { 1, 2, 5, 47 })
    {
        for (int round = 0; round < 4; ++round)
        {
            sv.view->timerCallback();
            letItPaint();

            step = (step + jump) % 16;
            p.currentStep = step;
            sv.view->repaint();
            letItPaint (false);

            step = (step + jump) % 16;
            p.currentStep = step;
            sv.view->timerCallback();
            letItPaint();

            EXPECT_EQ (litColumns().size(), 1u) << "a jump of " << jump << " to step " << step;
        }
    }

    gui::writePng (sv.window->screenPixels(), gui::snapshotFile ("sequencer-playhead-after-jumps"));
}

// The message thread stalls after a tick, with a whole repaint pending, while
// the clock runs on; the paint and the next tick come late.
TEST_F (SequencerPlayhead, OneColumnAfterTheMessageThreadStalls)
{
    auto& p = sv.processor;

    for (int round = 0; round < 6; ++round)
    {
        sv.view->timerCallback();
        sv.view->repaint();

        for (int moved = 0; moved < 5; ++moved)
        {
            p.currentStep = (p.currentStep.load() + 3) % 16;
            juce::Thread::sleep (40);
        }

        letItPaint (false);
        p.currentStep = (p.currentStep.load() + 2) % 16;
        sv.view->timerCallback();
        letItPaint();

        EXPECT_EQ (litColumns().size(), 1u) << "round " << round;
    }
}
} // namespace

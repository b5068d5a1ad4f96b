// The resonator grid under a real mouse: where a press and a drag put the
// nearest comb, which comb a press takes, and grids too small to map.

#include "editor/soundcontrols/ResonatorGrid.h"
#include "tests/editor/GuiHarness.h"

#include <cmath>

namespace
{
// The bank's eight hidden sliders with the ranges of their parameters.
struct CombSliders
{
    // Gives comb k the frequency range 10 Hz to 18 kHz and the feedback range 0 to 0.995, then
    // places it at 430·2^k Hz with feedback 0.8: 430, 860, 1720 and 3440 Hz, the values later
    // tests expect to stay put.
    CombSliders()
    {
        for (size_t k = 0; k < frequency.size(); ++k)
        {
            frequency[k].setNormalisableRange ({ 10.0, 18000.0, 0.0, 0.35 });
            feedback[k].setRange (0.0, 0.995, 0.0);
            set ((int) k, 430.0 * std::pow (2.0, (double) k), 0.8);
        }
    }

    // Writes with dontSendNotification, so no slider listener is called; the tests use this to
    // place combs before a press.
    void set (int comb, double hz, double fb)
    {
        frequency[(size_t) comb].setValue (hz, juce::dontSendNotification);
        feedback[(size_t) comb].setValue (fb, juce::dontSendNotification);
    }

    // The grid keeps pointers to these sliders, so combs is declared before grid in the fixture
    // and is destroyed after it.
    ResonatorGrid::SliderSet frequencies() { return { &frequency[0], &frequency[1], &frequency[2], &frequency[3] }; }
    ResonatorGrid::SliderSet feedbacks() { return { &feedback[0], &feedback[1], &feedback[2], &feedback[3] }; }

    std::array<juce::Slider, 4> frequency, feedback;
};

class GridUnderTheMouse : public testing::Test
{
protected:
    void SetUp() override { gui::initialise(); }

    // Each call makes a new window, so a test showing a second size resets the first window
    // beforehand.
    void show (int width, int height)
    {
        grid.setSize (width, height);
        window = std::make_unique<gui::DesktopWindow> (grid);
    }

    CombSliders combs;
    ResonatorGrid grid { combs.frequencies(), combs.feedbacks() };
    std::unique_ptr<gui::DesktopWindow> window;
};

TEST_F (GridUnderTheMouse, MapsTheCornersAndMidHeight)
{
    show (200, 120);
    // A 200×120 grid leaves an inset of 9 px on each side and 8 px top and bottom: x runs from 9
    // to 191 and y from 8 to 112.
    EXPECT_EQ (grid.getPlotArea(), juce::Rectangle<float> (9.0f, 8.0f, 182.0f, 104.0f));

    struct Case { juce::Point<float> press; double hz, fb; };
    // The left edge is 10 Hz and the right edge 18 kHz; the bottom is feedback 0 and the top
    // 0.995.
    const Case cases[] = {
        { { 9.0f, 112.0f }, 10.0, 0.0 },
        { { 191.0f, 8.0f }, 18000.0, 0.995 },
        { { 9.0f, 60.0f }, 10.0, 0.819 },        // 0.995 * (1 - 0.5^2.5)
        { { 120.81f, 8.0f }, 1000.0, 0.995 },   // the 1 kHz line lies at 0.614 of the width
    };

    for (const auto& c : cases)
    {
        // All four combs on one spot: every press is a tie, which comb 0 takes.
        for (int k = 0; k < 4; ++k)
            combs.set (k, 430.0, 0.8);

        // The press takes comb 0 and moves it to the pressed point; the release clears the drag
        // index back to -1. Frequency is allowed 0.2% error, so 18000 may be off by 36 Hz.
        window->mouseDown (c.press);
        EXPECT_EQ (grid.getDragIndex(), 0) << c.press.toString();
        window->mouseUp (c.press);
        EXPECT_EQ (grid.getDragIndex(), -1);
        EXPECT_NEAR (combs.frequency[0].getValue(), c.hz, c.hz * 0.002) << c.press.toString();
        EXPECT_NEAR (combs.feedback[0].getValue(), c.fb, 0.001) << c.press.toString();
        EXPECT_EQ (combs.frequency[1].getValue(), 430.0);
    }
}

TEST_F (GridUnderTheMouse, PlacesDefaultsWhereTheyBelong)
{
    show (200, 120);
    // The expected numbers fit a logarithmic frequency axis, ln(430/10)/ln(18000/10) = 0.502, and
    // a feedback height of 1 − (1 − 0.8/0.995)^0.4 = 0.479.
    const auto point = grid.positionOf (430.0f, 0.8f);
    EXPECT_NEAR ((point.x - 9.0f) / 182.0f, 0.502f, 0.001f);
    EXPECT_NEAR ((112.0f - point.y) / 104.0f, 0.479f, 0.001f);
}

TEST_F (GridUnderTheMouse, TakesTheNearestPointAndTheLowerCombOnATie)
{
    show (200, 120);
    combs.set (0, 20.0, 0.1);
    combs.set (1, 15000.0, 0.1);
    combs.set (2, 1000.0, 0.5);
    combs.set (3, 1000.0, 0.5);   // on top of comb 2: every press is a tie between them

    const auto shared = grid.positionOf (1000.0f, 0.5f);
    // The press is 3 px right and 2 px down of the shared spot, equally far from combs 2 and 3, so
    // the tie goes to comb 2. The press moves comb 2, and the release at the shared spot does not
    // put it back to exactly 1 kHz.
    window->mouseDown (shared + juce::Point<float> (3.0f, 2.0f));
    EXPECT_EQ (grid.getDragIndex(), 2);
    window->mouseUp (shared);
    EXPECT_EQ (combs.frequency[3].getValue(), 1000.0) << "the later comb of the tie stays";
    EXPECT_NE (combs.frequency[2].getValue(), 1000.0) << "the lower comb jumped to the press";

    // 4 px left of comb 1 is far nearer to it than to comb 0 at 20 Hz or to the pair at 1 kHz.
    const auto nearComb1 = grid.positionOf (15000.0f, 0.1f) + juce::Point<float> (-4.0f, 0.0f);
    window->mouseDown (nearComb1);
    EXPECT_EQ (grid.getDragIndex(), 1);
    window->mouseUp (nearComb1);
}

TEST_F (GridUnderTheMouse, ADragBeyondTheEdgesStaysAtTheLimits)
{
    show (200, 120);
    const auto start = grid.positionOf (430.0f, 0.8f);
    window->mouseDown (start);
    ASSERT_EQ (grid.getDragIndex(), 0);

    // The point above and left of the window clamps to the lowest frequency and the highest
    // feedback; below and right clamps to the opposite limits.
    window->mouseDrag ({ -80.0f, -60.0f });
    EXPECT_DOUBLE_EQ (combs.frequency[0].getValue(), 10.0);
    EXPECT_NEAR (combs.feedback[0].getValue(), 0.995, 1.0e-6);

    window->mouseDrag ({ 500.0f, 400.0f });
    EXPECT_NEAR (combs.frequency[0].getValue(), 18000.0, 0.01);
    EXPECT_DOUBLE_EQ (combs.feedback[0].getValue(), 0.0);
    window->mouseUp ({ 500.0f, 400.0f });

    EXPECT_NEAR (combs.frequency[1].getValue(), 860.0, 1.0e-9) << "only the dragged comb moves";
}

TEST_F (GridUnderTheMouse, AGridWithoutAPlotIgnoresPressesAndDrags)
{
    // A width of 18 or a height of 16 leaves no plot after the insets: 18 − 2·9 = 0 and 16 − 2·8 =
    // 0. Each size is therefore checked against the constructor's values.
    for (const auto& size : { juce::Point<int> (18, 16), juce::Point<int> (18, 100), juce::Point<int> (100, 16) })
    {
        show (size.x, size.y);
        window->mouseDown ({ 5.0f, 5.0f });
        window->mouseDrag ({ 12.0f, 3.0f });
        window->mouseUp ({ 12.0f, 3.0f });

        for (int k = 0; k < 4; ++k)
        {
            EXPECT_TRUE (std::isfinite (combs.frequency[(size_t) k].getValue()));
            EXPECT_NEAR (combs.frequency[(size_t) k].getValue(), 430.0 * std::pow (2.0, k), 1.0e-9) << size.toString();
            EXPECT_NEAR (combs.feedback[(size_t) k].getValue(), 0.8, 1.0e-9) << size.toString();
        }

        window.reset();
    }

    // And a grid with no size at all, with an event handed to it directly.
    grid.setSize (0, 0);
    // A 0×0 component cannot be hit through a window, so the event is built by hand at (0, 0) with
    // the grid as its source.
    const juce::MouseEvent press (juce::Desktop::getInstance().getMainMouseSource(), {}, {}, 1.0f, 0.0f, 0.0f, 0.0f, 0.0f,
                                  &grid, &grid, juce::Time::getCurrentTime(), {}, juce::Time::getCurrentTime(), 1, false);
    grid.mouseDown (press);
    grid.mouseDrag (press);
    EXPECT_NEAR (combs.frequency[0].getValue(), 430.0, 1.0e-9);
    EXPECT_NEAR (combs.feedback[0].getValue(), 0.8, 1.0e-9);
}

TEST_F (GridUnderTheMouse, ItsKeptPictureFollowsTheValuesTheDimmingAndTheSize)
{
    show (200, 120);
    const auto first = gui::snapshot (grid);

    // A host moves a comb: its point leaves its old place.
    const auto oldPlace = grid.positionOf (430.0f, 0.8f).toInt();
    combs.set (0, 40.0, 0.3);
    const auto moved = gui::snapshot (grid);
    // set sends no notification, yet the pixel must change, so the picture must follow the slider
    // values themselves.
    EXPECT_NE (moved.getPixelAt (oldPlace.x, oldPlace.y), first.getPixelAt (oldPlace.x, oldPlace.y));

    combs.set (0, 430.0, 0.8);
    const auto back = gui::snapshot (grid);
    // Restoring the values restores the exact pixel, so nothing of the moved state lingers in the
    // kept picture.
    EXPECT_EQ (back.getPixelAt (oldPlace.x, oldPlace.y), first.getPixelAt (oldPlace.x, oldPlace.y));

    grid.setDimmed (true);
    EXPECT_NE (gui::snapshot (grid).getPixelAt (oldPlace.x, oldPlace.y), first.getPixelAt (oldPlace.x, oldPlace.y));
    grid.setDimmed (false);

    // A wider grid is painted across its new width.
    grid.setSize (300, 120);
    // x = 250 lies beyond the old 200 px width; an opaque pixel there shows the picture was
    // redrawn at the new size.
    EXPECT_EQ (gui::snapshot (grid).getPixelAt (250, 20).getAlpha(), 255);
}
} // namespace

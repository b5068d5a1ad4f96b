// Editing steps with the mouse on the sequencer view: velocity drags, and
// copying a pattern into another.

#include "tests/editor/SequencerModelText.h"
#include "tests/editor/SequencerViewFixture.h"

namespace
{
// The grid starts at x 248 and ends 24 short of the right edge, making it 1328 wide, and 1328 / 16
// gives the 83.
constexpr int viewWidth = 1600, viewHeight = 880;   // rows 60 high, 16 steps 83 wide
const SequencerLayout layout { viewWidth, viewHeight };

// Centre x of a step for a row of stepsPerBar steps: step 47 of 48 gives 248 + round (47.5 * 1328
// / 48) = 248 + 1314 = 1562.
int cellCentre (int step, int stepsPerBar)
{
    return 248 + juce::roundToInt (((float) step + 0.5f) * (float) (viewWidth - 272) / (float) stepsPerBar);
}

// Each test builds a fresh view; changeBy snapshots the model as facts before and after an action
// and returns their difference, which is empty when the action changed nothing.
class SequencerEdit : public testing::Test
{
protected:
    ScaledSequencerView sv { viewWidth, viewHeight };

    std::string changeBy (const std::function<void()>& action)
    {
        const auto before = sequencerFacts (sv.processor);
        action();
        return factDifference (before, sequencerFacts (sv.processor));
    }
};

TEST_F (SequencerEdit, DragLightsTheStepsUnderThePointerInThePressedRowAtThePointersHeight)
{
    const auto top = layout.labelTop (2);   // row 3, 1/16

    // A press lights the step at velocity 1.00 wherever in the cell it lands.
    EXPECT_EQ (changeBy ([&] { sv.press (cellCentre (3, 16), top + 10); }), "+on p0 r2 s3 @1.00");

    struct DragCase
    {
        const char* what;
        int x, y;
        const char* expected;
    };

    // The cases run in order as one drag. Their velocities fit 1 - (y - top) / 24 kept within 0.01
    // and 1: top + 12 gives 0.50 and top + 23 gives 1 / 24, shown as 0.04. x is clamped to the
    // grid, and the row stays the pressed one.
    const DragCase drags[] = {
        { "half way down the cell", cellCentre (5, 16), top + 12, "+on p0 r2 s5 @0.50" },
        { "a pixel above 24 down", cellCentre (6, 16), top + 23, "+on p0 r2 s6 @0.04" },
        { "below the cell", cellCentre (7, 16), top + 40, "+on p0 r2 s7 @0.01" },
        { "above the cell", cellCentre (8, 16), top - 30, "+on p0 r2 s8 @1.00" },
        { "left of the grid: the first step", 100, top + 6, "+on p0 r2 s0 @0.75" },
        { "right of the window: the last step", viewWidth + 40, top + 18, "+on p0 r2 s15 @0.25" },
        { "over another row: still the pressed one", cellCentre (10, 16), layout.labelTop (6), "+on p0 r2 s10 @0.01" },
        { "back over a lit step: its velocity", cellCentre (3, 16), top + 12, "-on p0 r2 s3 @1.00 +on p0 r2 s3 @0.50" },
    };

    for (const auto& drag : drags)
        EXPECT_EQ (changeBy ([&] { sv.dragTo (drag.x, drag.y); }), drag.expected) << drag.what;

    EXPECT_EQ (changeBy ([&] { sv.release (cellCentre (3, 16), top + 12); sv.window->mouseMove (sv.windowPoint (cellCentre (12, 16), top)); }), "")
        << "moving without a button does nothing";
}

TEST_F (SequencerEdit, DragAfterSwitchingAStepOffSwitchesItOnAgainAndFollowsTheRowsResolution)
{
    sv.processor.rowResolution[5] = 5;   // 1/32T: 48 steps
    sv.processor.setStep (0, 5, 10, true, 0.5f);
    const auto top = layout.labelTop (5);

    // Pressing a lit step switches it off; the drag that follows relights it at the pointer's
    // height (top + 6 gives 0.75), and going past the right edge lands on step 47, the last of 48.
    EXPECT_EQ (changeBy ([&] { sv.press (cellCentre (10, 48), top + 10); }), "-on p0 r5 s10 @0.50");
    EXPECT_EQ (changeBy ([&] { sv.dragTo (cellCentre (10, 48), top + 6); }), "+on p0 r5 s10 @0.75");
    EXPECT_EQ (changeBy ([&] { sv.dragTo (viewWidth + 200, top); }), "+on p0 r5 s47 @1.00");
    sv.release (viewWidth + 200, top);
}

TEST_F (SequencerEdit, OnlyAPressOnAStepStartsADragAndTheNextPressEndsIt)
{
    const auto top = layout.labelTop (0);

    // x 200 is left of the grid's 248, so the press toggles row 0's mute and the drag that follows
    // lights no steps.
    EXPECT_EQ (changeBy ([&] { sv.press (200, top + 10); sv.dragTo (cellCentre (4, 16), top + 10); sv.release (cellCentre (4, 16), top + 10); }),
               "-mutes=000000000000 +mutes=100000000000");

    // This click presses and releases on step 1; the later press at x 100 must not restart or
    // continue that step's drag.
    sv.click (cellCentre (1, 16), top + 10);
    EXPECT_EQ (changeBy ([&] { sv.press (100, top + 10); sv.dragTo (cellCentre (6, 16), top + 10); sv.release (cellCentre (6, 16), top + 10); }), "")
        << "a press beside the grid ends the earlier step's drag";
}

TEST_F (SequencerEdit, PasteBeforeAnyCopyChangesNothingAndShowsAnEmptyButton)
{
    sv.processor.setStep (0, 0, 0, true, 0.4f);
    // x 720 is on the Paste button; the pixel at 709 must keep the colour it has before any copy,
    // not the one it takes once a copy exists.
    EXPECT_EQ (changeBy ([&] { sv.click (720, 32); }), "");
    EXPECT_TRUE (gui::pixelIs (sv.picture(), { 709, 32 }, juce::Colour (0xff20242b)));
}

void expectSamePattern (const ThwomperV2AudioProcessor& p, int copy, int original)
{
    for (int row = 0; row < numSequencerRows; ++row)
    {
        for (int step = 0; step < maxStepsPerBar; ++step)
        {
            EXPECT_EQ (p.steps[copy][row][step].load(), p.steps[original][row][step].load()) << "row " << row << " step " << step;
            // A copied velocity is the original's raised to at least 0.01, so a velocity of 0.0
            // arrives as 0.01.
            EXPECT_EQ (p.stepVelocities[copy][row][step].load(), juce::jmax (0.01f, p.stepVelocities[original][row][step].load()))
                << "row " << row << " step " << step;
        }
    }
}

// The setup covers what a copy carries besides plain lit steps: a step beyond the row's 16, a
// velocity below the 0.01 floor, an unlit step's velocity, and a step in pattern 3 that the paste
// replaces; the mute and resolution must stay.
TEST_F (SequencerEdit, CopyAndPasteCarryAWholePatternToAnotherAndNothingElse)
{
    auto& p = sv.processor;
    p.setStep (0, 0, 40, true, 0.3f);          // beyond its row's 16 steps
    p.setStep (0, 5, 2, true, 0.7f);
    p.steps[0][6][1] = true;
    p.stepVelocities[0][6][1] = 0.0f;          // below what setStep would store
    p.setStep (0, 7, 7, false, 0.2f);          // an unlit step keeps its velocity too
    p.setStep (2, 9, 9, true, 1.0f);
    p.rowMuted[3] = true;
    p.rowResolution[4] = 5;

    sv.click (650, 32);                       // Copy
    EXPECT_TRUE (gui::pixelIs (sv.picture(), { 709, 32 }, juce::Colour (0xff303640))) << "Paste shows that a copy exists";
    sv.click (550, 32);                       // pattern 3
    ASSERT_EQ (p.currentPattern.load(), 2);

    const auto before = sequencerFacts (p);
    sv.click (740, 32);                       // Paste

    expectSamePattern (p, 2, 0);
    EXPECT_FLOAT_EQ (p.stepVelocities[2][6][1].load(), 0.01f);
    // Only lit steps become facts, so the unlit step 7 of row 7 shows nothing here; its velocity
    // is checked through expectSamePattern.
    EXPECT_EQ (factDifference (before, sequencerFacts (p)),
               "-on p2 r9 s9 @1.00 +on p2 r0 s40 @0.30 +on p2 r5 s2 @0.70 +on p2 r6 s1 @0.01")
        << "the pasted pattern only: pattern 1, mutes and resolutions stay";

    // The copy is what pattern 1 held when Copy was pressed.
    p.setStep (0, 11, 11, true, 1.0f);
    // Pattern 2 receives the copy taken earlier, without the step lit after Copy was pressed.
    sv.click (500, 32);                       // pattern 2
    sv.click (740, 32);
    EXPECT_FALSE (p.isStepOn (1, 11, 11));
    EXPECT_TRUE (p.isStepOn (1, 0, 40));
}

// Pattern index 7 lies outside the four: Copy from it takes an empty pattern, Paste into it
// changes nothing, and pasting that empty copy into pattern 2 clears its step and leaves velocity
// 1.0.
TEST_F (SequencerEdit, APatternOutsideTheFourIsCopiedAsEmptyAndNeverPastedInto)
{
    auto& p = sv.processor;
    p.setStep (1, 3, 3, true, 0.5f);
    p.currentPattern = 7;

    EXPECT_EQ (changeBy ([&] { sv.click (740, 32); }), "") << "Paste with no copy";
    sv.click (650, 32);
    EXPECT_EQ (changeBy ([&] { sv.click (740, 32); }), "") << "Paste into pattern 8";

    p.currentPattern = 1;
    EXPECT_EQ (changeBy ([&] { sv.click (740, 32); }), "-on p1 r3 s3 @0.50");
    EXPECT_FLOAT_EQ (p.stepVelocities[1][3][3].load(), 1.0f);
}
} // namespace

// What the sequencer view draws, probed pixel by pixel, and when it repaints.

#include "tests/editor/SequencerViewFixture.h"

#include <cmath>

namespace
{
constexpr int viewWidth = 1600, viewHeight = 880;   // rows 60 high; 1/16 cells 83 wide
const SequencerLayout layout { viewWidth, viewHeight };
const juce::Colour background (0xff15181e), accent (0xff34d1ff), idle (0xff303640);

// Lit cells for step colour 0xffd68e3d: its darker shade 0xff8a5b27 blended
// toward it by 0.25 + 0.75 velocity, in bytes of 255.
const juce::Colour stepColour (0xffd68e3d);
// Velocities in the order lightFirstCells uses them for steps 0, 1 and 2, each paired with the
// colour its lit cell should show.
const std::pair<float, juce::Colour> litCells[] = { { 0.01f, juce::Colour (0xff9d682c) },
                                                    { 0.5f, juce::Colour (0xffb97a34) },
                                                    { 1.0f, juce::Colour (0xffd68e3d) } };
const juce::Colour unlitCell (0xff252a32);

// x is 40 into the 83-wide cell of the step, so step 3 gives 248 + 249 + 40 = 537; y is 12 below
// the row's label top.
juce::Point<int> cellCentre (int row, int step)   // 1/16 rows
{
    return { 248 + 83 * step + 40, layout.labelTop (row) + 12 };
}

// A dimmed row's cell over the row's band over the background.
juce::Colour dimmed (juce::Colour cell)
{
    // The band colour is laid over the background at alpha 5 of 255, then the cell at alpha 140,
    // so a dimmed cell keeps about 55 % of its own colour.
    return background.overlaidWith (juce::Colour (0xffb8c0cc).withAlpha ((juce::uint8) 5)).overlaidWith (cell.withAlpha ((juce::uint8) 140));
}

void lightFirstCells (ThwomperV2AudioProcessor& p, int row)
{
    // Steps 0 to 2 are lit at 0.01, 0.5 and 1.0; step 3 stays unlit so its colour can be checked
    // too.
    for (int step = 0; step < 3; ++step)
        p.setStep (0, row, step, true, litCells[step].first);
}

void expectRowCells (const juce::Image& picture, int row, bool isDimmed)
{
    for (int step = 0; step < 3; ++step)
    {
        const auto colour = litCells[step].second;
        // Dimmed colours are blended twice, so they are given the larger allowance of 2.
        EXPECT_TRUE (gui::pixelIs (picture, cellCentre (row, step), isDimmed ? dimmed (colour) : colour, isDimmed ? 2 : 1))
            << "row " << row << ", velocity " << litCells[step].first;
    }

    EXPECT_TRUE (gui::pixelIs (picture, cellCentre (row, 3), isDimmed ? dimmed (unlitCell) : unlitCell, isDimmed ? 2 : 0))
        << "row " << row << ", unlit";
}

// With row 1 muted, only row 1 dims; with row 3 soloed instead, the unsoloed row 0 dims and row 3
// does not. Each picture is also written out as a PNG snapshot.
TEST (SequencerPicture, LitCellsShadeWithVelocityAndDimOnMutedAndUnsoloedRows)
{
    ScaledSequencerView sv (viewWidth, viewHeight);
    auto& p = sv.processor;
    sv.view->stepColour = stepColour;

    for (const auto row : { 0, 1, 3 })
        lightFirstCells (p, row);

    p.rowMuted[1] = true;
    auto picture = sv.picture();
    gui::writePng (picture, gui::snapshotFile ("sequencer-velocities-muted"));
    expectRowCells (picture, 0, false);
    expectRowCells (picture, 1, true);

    p.rowMuted[1] = false;
    p.rowSoloed[3] = true;
    picture = sv.picture();
    gui::writePng (picture, gui::snapshotFile ("sequencer-velocities-soloed"));
    expectRowCells (picture, 0, true);
    expectRowCells (picture, 3, false);
}

TEST (SequencerPicture, TransportPlayheadAndSongPositionInTheAccent)
{
    ScaledSequencerView sv (viewWidth, viewHeight);
    auto& p = sv.processor;
    // column5 and column6 are the centres of steps 5 and 6; chainSlot3 is 10 pixels into the third
    // 24-wide slot from x 780, which puts it at 838.
    const juce::Point<int> play { 20, 32 }, stop { 82, 32 }, column5 { 248 + 5 * 83 + 40, 142 }, column6 { 248 + 6 * 83 + 40, 142 },
        chainSlot3 { 780 + 2 * 24 + 10, 22 };

    auto picture = sv.picture();
    EXPECT_TRUE (gui::pixelIs (picture, play, idle));
    EXPECT_TRUE (gui::pixelIs (picture, stop, accent));
    EXPECT_TRUE (gui::pixelIs (picture, column5, background));
    // x 580 = 248 + 4 * 83, the left edge of step 4, where the second beat starts.
    EXPECT_TRUE (gui::pixelIs (picture, { 580, 142 }, juce::Colour (0xff596575))) << "the line of beat 2";

    p.playing = true;
    p.currentStep = 5;
    p.songMode = true;
    p.songPosition = 2;
    sv.view->timerCallback();   // the playhead shows from the view's next tick
    picture = sv.picture();
    gui::writePng (picture, gui::snapshotFile ("sequencer-playing-song"));
    EXPECT_TRUE (gui::pixelIs (picture, play, accent));
    EXPECT_TRUE (gui::pixelIs (picture, stop, idle));
    // The current column is the accent at alpha 36 over the background and again at alpha 102,
    // within 2 of that blend; the next column stays plain.
    EXPECT_TRUE (gui::pixelIs (picture, column5, background.overlaidWith (accent.withAlpha ((juce::uint8) 36)).overlaidWith (accent.withAlpha ((juce::uint8) 102)), 2));
    EXPECT_TRUE (gui::pixelIs (picture, column6, background));
    // songPosition counts from 0, so position 2 lights the third chain slot.
    EXPECT_TRUE (gui::pixelIs (picture, chainSlot3, accent));
    EXPECT_TRUE (gui::pixelIs (picture, { 290 + 10, 22 }, idle)) << "PATTERN";
    EXPECT_TRUE (gui::pixelIs (picture, { 362 + 10, 22 }, accent)) << "SONG";
}

// Which of the candidates the text in the area is drawn in: the one on whose
// line from the background its most strongly drawn pixel lies; -1 for no text.
int textColourIn (const juce::Image& picture, juce::Rectangle<int> area, const std::vector<juce::Colour>& candidates)
{
    // Antialiased text blends the background with the text colour, so its pixels lie on the line
    // from one to the other. The search first finds the pixel farthest from the background, then
    // matches its offset against each candidate's line.
    const auto channels = [] (juce::Colour c) { return std::array<float, 3> { (float) c.getRed(), (float) c.getGreen(), (float) c.getBlue() }; };
    const auto bg = channels (background);
    std::array<float, 3> strongest {};
    float strongestDistance = 0.0f;

    for (int y = area.getY(); y < area.getBottom(); ++y)
    {
        for (int x = area.getX(); x < area.getRight(); ++x)
        {
            const auto c = channels (picture.getPixelAt (x, y));
            // Distance is the sum of the absolute channel differences from the background.
            const auto distance = std::abs (c[0] - bg[0]) + std::abs (c[1] - bg[1]) + std::abs (c[2] - bg[2]);

            if (distance > strongestDistance)
            {
                strongestDistance = distance;
                strongest = { c[0] - bg[0], c[1] - bg[1], c[2] - bg[2] };
            }
        }
    }

    // A strongest pixel below 150, summed over the three channels, means the area holds no text.
    if (strongestDistance < 150.0f)
        return -1;

    int best = -1;
    float bestResidual = 1.0e9f;

    for (size_t i = 0; i < candidates.size(); ++i)
    {
        const auto c = channels (candidates[i]);
        const std::array<float, 3> direction { c[0] - bg[0], c[1] - bg[1], c[2] - bg[2] };
        // t projects the strongest offset onto the candidate's direction, and the residual is what
        // that projection leaves: a pixel half way from the background to a candidate gives t =
        // 0.5 and residual 0.
        const auto t = (strongest[0] * direction[0] + strongest[1] * direction[1] + strongest[2] * direction[2])
                     / (direction[0] * direction[0] + direction[1] * direction[1] + direction[2] * direction[2]);
        float residual = 0.0f;

        for (size_t k = 0; k < 3; ++k)
            residual += std::abs (strongest[k] - t * direction[k]);

        // The smallest residual wins, and a tie keeps the earlier candidate.
        if (residual < bestResidual)
        {
            bestResidual = residual;
            best = (int) i;
        }
    }

    return best;
}

TEST (SequencerPicture, TheBannerLineShowsTheArmedMode)
{
    ScaledSequencerView sv (viewWidth, viewHeight);
    const std::vector<juce::Colour> banners { juce::Colour (0xffb8c0cc), juce::Colour (0xffffc857), juce::Colour (0xfff47cff) };
    const juce::Rectangle<int> bannerLine (190, 72, 480, 18);

    // The candidates are in the order of armedMode 0, 1 and 2, so the index found must equal the
    // mode that was set.
    for (int armed = 0; armed < 3; ++armed)
    {
        sv.view->armedMode = armed;
        const auto picture = sv.picture();
        gui::writePng (picture, gui::snapshotFile ("sequencer-armed-" + juce::String (armed)));
        EXPECT_EQ (textColourIn (picture, bannerLine, banners), armed);
    }
}

// Counts the view's paints after a change: over three timer ticks when none
// is expected, else until the first (however late it comes) and two ticks more.
class SequencerRepaint : public testing::Test
{
protected:
    // The window's first click brings it to the front, which the window
    // system answers with paints of its own; they are over once 300 ms pass
    // without a paint.
    SequencerRepaint()
    {
        // The loop stops once a 300 ms window passes with no paint, or after 20 rounds, so a
        // window that keeps painting still lets the test run.
        sv.click (150, 60);

        for (int attempt = 0; attempt < 20 && paintsAfter ([] {}, 0, 300) > 0; ++attempt)
        {
        }
    }

    // Zeroes the view's paint count, applies the change, then pumps. When paints are expected it
    // waits up to 3000 ms for the first and 100 ms more, so a second paint close behind is counted
    // too; otherwise it waits the quiet time. Returns the count.
    int paintsAfter (const std::function<void()>& change, int expected, int quietMilliseconds = 150)
    {
        sv.view->paints = 0;
        change();

        if (expected > 0)
        {
            gui::pumpUntil ([this] { return sv.view->paints > 0; }, 3000);
            gui::pumpMessages (100);
        }
        else
        {
            gui::pumpMessages (quietMilliseconds);
        }

        return sv.view->paints;
    }

    ScaledSequencerView sv { viewWidth, viewHeight };
};

TEST_F (SequencerRepaint, OnlyWhenWhatTheViewShowsHasChanged)
{
    auto& p = sv.processor;
    auto& view = *sv.view;

    struct Change
    {
        const char* what;
        std::function<void()> change;
        int paints;
    };

    // Changes apply in order, each on the state left by the ones before: a playhead moved while
    // stopped paints nothing, and setting it to 4 a second time paints nothing either.
    const Change changes[] = {
        { "nothing", [] {}, 0 },
        { "a step of the shown pattern", [&] { p.setStep (0, 0, 0, true, 1.0f); }, 1 },
        { "a step of another pattern", [&] { p.setStep (1, 0, 0, true, 1.0f); }, 0 },
        { "a step beyond its row's 16", [&] { p.setStep (0, 0, 40, true, 1.0f); }, 0 },
        { "the velocity of an unlit step", [&] { p.setStep (0, 0, 5, false, 0.3f); }, 0 },
        { "the velocity of a lit step", [&] { p.setStep (0, 0, 0, true, 0.3f); }, 1 },
        { "the playhead while stopped", [&] { p.currentStep = 3; }, 0 },
        { "the transport", [&] { p.playing = true; }, 1 },
        { "the playhead while playing", [&] { p.currentStep = 4; }, 1 },
        { "the playhead to where it is", [&] { p.currentStep = 4; }, 0 },
        { "the tempo, shown by the slider only", [&] { p.bpm = 90.0f; }, 0 },
        { "a mute", [&] { p.rowMuted[2] = true; }, 1 },
        { "a solo", [&] { p.rowSoloed[2] = true; }, 1 },
        { "a resolution", [&] { p.rowResolution[2] = 4; }, 1 },
        { "the armed mode", [&] { view.armedMode = 2; }, 1 },
        { "the pattern", [&] { p.currentPattern = 1; }, 1 },
        { "the song position outside song mode", [&] { p.songPosition = 3; }, 0 },
        { "a chain slot", [&] { p.songChain[3] = 2; }, 1 },
        { "song mode", [&] { p.songMode = true; }, 1 },
        { "the song position in song mode", [&] { p.songPosition = 4; }, 1 },
        { "the note map", [&] { p.noteMap[0] = 5; }, 1 },
        { "a shown sound's name", [&] { p.renameSound (5, "Boom"); }, 1 },
        { "the step colour", [&] { view.stepColour = juce::Colours::orange; }, 1 },
        { "a click on nothing", [&] { sv.click (150, 100); }, 0 },
        { "a mute clicked", [&] { sv.click (200, layout.labelTop (6) + 12); }, 1 },
        { "a step clicked", [&] { sv.click (300, layout.labelTop (6) + 12); }, 1 },
        { "nothing again", [] {}, 0 },
    };

    // The expected count sets how long paintsAfter waits and is also the count required.
    for (const auto& c : changes)
        EXPECT_EQ (paintsAfter (c.change, c.paints), c.paints) << c.what;
}
} // namespace

namespace
{
TEST_F (SequencerRepaint, APlayheadStepRedrawsItsOldAndNewColumnsOnly)
{
    auto& p = sv.processor;
    p.playing = true;
    p.currentStep = 4;
    ASSERT_EQ (paintsAfter ([] {}, 1), 1);
    EXPECT_EQ (sv.view->lastPaintArea, sv.view->getLocalBounds()) << "starting shows the transport";

    // Columns 4 and 9: x from 248 + 4 * 83 to 248 + 10 * 83, the grid's height.
    ASSERT_EQ (paintsAfter ([&] { p.currentStep = 9; }, 1), 1);
    const auto area = sv.view->lastPaintArea;
    // The bounds may reach 2 pixels past columns 4 to 9 (x 580 to 1078, y 140 to the grid's
    // bottom) and must still cover the inner 581 to 1077 over the grid's height less 2.
    EXPECT_GE (area.getX(), 580 - 2);
    EXPECT_LE (area.getRight(), 1078 + 2);
    EXPECT_GE (area.getY(), 140 - 2);
    EXPECT_LE (area.getBottom(), 140 + layout.gridHeight() + 2);
    EXPECT_TRUE (area.contains (juce::Rectangle<int> (581, 141, 496, layout.gridHeight() - 2))) << area.toString();

    // A playhead move together with a mute change falls back to one paint of the whole view.
    ASSERT_EQ (paintsAfter ([&] { p.currentStep = 10; p.rowMuted[0] = true; }, 1), 1);
    EXPECT_EQ (sv.view->lastPaintArea, sv.view->getLocalBounds()) << "more than the playhead changed";
}
} // namespace

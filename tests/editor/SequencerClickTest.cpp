/*
 * Checks that each press on the sequencer view changes the processor's model as the view draws it.
 * pressCases builds, for one view size, a table of press points, each with an optional setup and
 * the expected difference in model facts. Before each case setBaseModel resets the model and the
 * setup changes it. viewFacts takes the model's facts plus the Paste button's face before and
 * after the click, and factDifference must equal the case's text. The whole table runs at two view
 * sizes.
 */
#include "tests/editor/SequencerModelText.h"
#include "tests/editor/SequencerViewFixture.h"

#include <functional>

namespace
{
using Setup = std::function<void (ThwomperV2AudioProcessor&)>;

// A press at (x, y) of the view and what it changes: facts of the model as
// sequencerFacts names them, and the Paste button's face ("paste=empty" while
// there is no copy, "paste=ready" after one).
struct PressCase
{
    std::string what;
    int x, y;
    std::string expected;
    // Left empty, the case runs on the base model alone.
    Setup setup = nullptr;
    // Presses use the left button unless a case says otherwise; one solo case uses the right
    // button to show that solo reacts to it too.
    juce::ModifierKeys button = juce::ModifierKeys::leftButtonModifier;
};

// A y inside the top bar: the cases put the bar from y 20 (y 19 is above it) to y 43 (y 44 is
// below it).
constexpr int topBarY = 32;

// Rows at resolutions 0..5 twice over, one lit step, a stopped transport whose
// playhead a restart would move.
void setBaseModel (ThwomperV2AudioProcessor& p)
{
    // The transport is stopped with the playhead on step 9, so a Play press shows up as "-step=9
    // +step=0" as well as the playing change.
    p.playing = false;
    p.currentStep = 9;
    p.songMode = false;
    p.currentPattern = 0;
    p.queuedPattern = -1;
    p.songPosition = 0;

    for (auto& slot : p.songChain)
        slot = 0;

    for (int row = 0; row < numSequencerRows; ++row)
    {
        // Gives rows 0..5 resolutions 0..5 and repeats them for rows 6..11, so every resolution
        // appears twice.
        p.rowResolution[(size_t) row] = row % 6;
        p.rowMuted[(size_t) row] = false;
        p.rowSoloed[(size_t) row] = false;
    }

    // Every step of every pattern is cleared at velocity 1.0, so the step lit below is the only
    // one on.
    for (int pattern = 0; pattern < numPatterns; ++pattern)
        for (int row = 0; row < numSequencerRows; ++row)
            for (int step = 0; step < maxStepsPerBar; ++step)
                p.setStep (pattern, row, step, false, 1.0f);

    // Pattern 0, row 1, step 2 at velocity 0.5: "lit step goes off" turns it off, and the Paste
    // cases copy it into other patterns.
    p.setStep (0, 1, 2, true, 0.5f);
}

// A string of count zeros with one digit at index set, e.g. flags (16, 0, '2') is
// "2000000000000000" and flags (12, 3) is "000100000000"; set must be below count.
std::string flags (int count, int set, char digit = '1')
{
    std::string text ((size_t) count, '0');
    text[(size_t) set] = digit;
    return text;
}

// The text factDifference gives when one fact changes, e.g. changed ("song", "0", "1") is "-song=0
// +song=1".
std::string changed (const std::string& name, const std::string& before, const std::string& after)
{
    return "-" + name + "=" + before + " +" + name + "=" + after;
}

// The fact of a step turned on, always in pattern 0, e.g. stepOn (0, 7) is "+on p0 r0 s7 @1.00".
std::string stepOn (int row, int step, const char* velocity = "1.00")
{
    return "+on p0 r" + std::to_string (row) + " s" + std::to_string (step) + " @" + velocity;
}

// Every region the view reacts to, its edges and the gaps between, for a view of the given size.
std::vector<PressCase> pressCases (int width, int height)
{
    const SequencerLayout layout { width, height };
    // The y of a press on the row's label band, 12 below the band's top.
    const auto rowY = [&] (int row) { return layout.labelTop (row) + 12; };
    const auto cellX = [&] (int row, int step)
    {
        const auto n = ThwomperV2AudioProcessor::stepsPerBarForResolution (row % 6);
        // The grid starts at x 248 and spans width - 272, so it ends at width - 24, and this
        // returns the centre of the step's cell. Example: at width 1600, row 1 (resolution 1) step
        // 2 with n steps gives 248 + round (2.5 * 1328 / n).
        return 248 + juce::roundToInt (((float) step + 0.5f) * (float) (width - 272) / (float) n);
    };
    const Setup playing = [] (auto& p) { p.playing = true; };
    const Setup songMode = [] (auto& p) { p.songMode = true; };
    // One digit for each of the 16 chain slots, and below, one for each of the 12 rows' mutes or
    // solos.
    const auto noChain = std::string (16, '0');
    const auto noRows = std::string (12, '0');

    // Zones the cases mark out: play 16..71, stop 78..133, PATTERN 290..361, SONG 362..433, four
    // 48-pixel pattern zones from 438 to 629, Copy 638..697, Paste 698..765, and sixteen 24-pixel
    // chain slots from 780 to 1163. A chain press steps that slot's pattern on and wraps from 4
    // back to 1.
    std::vector<PressCase> cases {
        { "above the top bar", 16, 19, "" },
        { "play, left edge", 16, topBarY, "-playing=0 -step=9 +playing=1 +step=0" },
        { "play, right edge, bottom row", 71, 43, "-playing=0 -step=9 +playing=1 +step=0" },
        { "play while playing restarts", 40, 20, "-step=9 +step=0", playing },
        { "between play and stop", 74, topBarY, "", playing },
        { "stop, left edge", 78, topBarY, changed ("playing", "1", "0"), playing },
        { "stop, right edge", 133, topBarY, changed ("playing", "1", "0"), playing },
        { "PATTERN, left edge", 290, topBarY, changed ("song", "1", "0"), songMode },
        { "PATTERN, last pixel", 361, topBarY, changed ("song", "1", "0"), songMode },
        { "SONG, first pixel", 362, topBarY, changed ("song", "0", "1") },
        { "SONG, right edge", 433, topBarY, changed ("song", "0", "1") },
        { "pattern 1", 438, topBarY, changed ("pattern", "3", "0"), [] (auto& p) { p.currentPattern = 3; } },
        { "pattern 1, last pixel of its zone", 485, topBarY, changed ("pattern", "3", "0"), [] (auto& p) { p.currentPattern = 3; } },
        { "pattern 2", 486, topBarY, changed ("pattern", "0", "1") },
        { "pattern 3 while playing waits for the bar end", 550, topBarY, changed ("queued", "-1", "2"), playing },
        { "pattern 4, right edge", 629, topBarY, changed ("pattern", "0", "3") },
        { "pattern 2 in song mode, stopped: chain slot 1 and the pattern", 500, topBarY,
          "-chain=" + flags (16, 0, '2') + " -pattern=2 +chain=" + flags (16, 0) + " +pattern=1",
          [] (auto& p) { p.songMode = true; p.songChain[0] = 2; p.currentPattern = 2; } },
        { "pattern 3 in song mode, playing slot 16: chain slot 1", 550, topBarY, changed ("chain", noChain, flags (16, 0, '2')),
          [] (auto& p) { p.songMode = true; p.playing = true; p.songPosition = 15; } },
        { "between patterns and Copy", 634, topBarY, "" },
        { "Paste before any Copy", 698, topBarY, "", [] (auto& p) { p.currentPattern = 1; } },
        { "Copy, right edge", 697, topBarY, changed ("paste", "empty", "ready") },
        { "Copy, left edge", 638, topBarY, "", [] (auto& p) { p.setStep (0, 4, 4, true, 0.25f); } },
        { "Paste, left edge", 698, topBarY, "+on p2 r1 s2 @0.50 +on p2 r4 s4 @0.25", [] (auto& p) { p.currentPattern = 2; } },
        { "Paste, right edge", 765, topBarY, "+on p3 r1 s2 @0.50 +on p3 r4 s4 @0.25", [] (auto& p) { p.currentPattern = 3; } },
        { "between Paste and the chain", 772, topBarY, "", [] (auto& p) { p.currentPattern = 1; } },
        { "chain slot 1", 780, topBarY, changed ("chain", noChain, flags (16, 0)) },
        { "chain slot 1, last pixel of its zone", 803, topBarY, changed ("chain", noChain, flags (16, 0)) },
        { "chain slot 2", 804, topBarY, changed ("chain", noChain, flags (16, 1)) },
        { "chain slot 6 wraps from 4 to 1", 905, topBarY, changed ("chain", flags (16, 5, '3'), noChain),
          [] (auto& p) { p.songChain[5] = 3; } },
        { "chain slot 16, right edge", 1163, topBarY, changed ("chain", noChain, flags (16, 15)) },
        { "right of the chain", 1164, topBarY, "" },
        { "below the top bar", 40, 44, "" },
        { "just above the first row", 300, 143, "" },
        { "name of row 1", 100, rowY (0), "" },
        { "mute row 1, top left", 190, 144, changed ("mutes", noRows, flags (12, 0)) },
        { "mute row 1, right edge", 211, rowY (0), changed ("mutes", noRows, flags (12, 0)) },
        { "mute row 2, first pixel of its band", 200, layout.rowTop (1), changed ("mutes", noRows, flags (12, 1)) },
        { "between M and S", 214, rowY (0), "" },
        { "solo row 3", 218, rowY (2), changed ("solos", noRows, flags (12, 2)) },
        { "solo row 3, right edge", 239, rowY (2), changed ("solos", noRows, flags (12, 2)) },
        { "left of the grid", 244, rowY (0), "" },
        { "first step, left edge", 248, rowY (0), stepOn (0, 0) },
        { "last step, right edge (1/8)", width - 25, rowY (0), stepOn (0, 7) },
        { "right of the grid", width - 24, rowY (0), "" },
        { "lit step goes off", cellX (1, 2), rowY (1), "-on p0 r1 s2 @0.50" },
    };

    // Every resolution: a middle step and the last one.
    for (int row = 0; row < 6; ++row)
    {
        const auto n = ThwomperV2AudioProcessor::stepsPerBarForResolution (row);

        // Stops at the first resolution row whose label would not fit inside the view, so a short
        // view tests fewer rows.
        if (layout.labelTop (row) + 22 >= height)
            break;

        // For 8 steps this presses steps 5 and 7.
        for (const auto step : { n / 2 + 1, n - 1 })
            cases.push_back ({ "row " + std::to_string (row + 1) + ", " + std::to_string (n) + " steps, step " + std::to_string (step),
                               cellX (row, step), rowY (row), stepOn (row, step) });
    }

    // The last row the view shows, and below the twelfth row when the view reaches there.
    const auto lastRow = std::min (11, layout.rowAt (height - 1));
    cases.push_back ({ "mute of the last row shown, its last pixel", 200,
                       std::min (height - 1, layout.rowTop (lastRow) + layout.rowHeight() - 1),
                       changed ("mutes", noRows, flags (12, lastRow)) });
    cases.push_back ({ "solo with the right button", 230, rowY (3), changed ("solos", noRows, flags (12, 3)), nullptr,
                       juce::ModifierKeys::rightButtonModifier });

    // Only a view taller than the twelve rows has space below them to press.
    if (layout.rowTop (12) < height)
        cases.push_back ({ "below the twelfth row", 200, layout.rowTop (12), "" });

    return cases;
}

SequencerFacts viewFacts (ScaledSequencerView& sv)
{
    auto facts = sequencerFacts (sv.processor);
    // The Paste face is read from a pixel inside the Paste button; that exact colour there counts
    // as "no copy yet".
    const bool empty = sv.picture().getPixelAt (709, topBarY) == juce::Colour (0xff20242b);
    facts.insert (empty ? "paste=empty" : "paste=ready");
    return facts;
}

struct ViewSize
{
    int width, height;
};

// Each instance takes its view size from the parameter; it adds nothing else.
class SequencerPressTable : public testing::TestWithParam<ViewSize>
{
};

TEST_P (SequencerPressTable, EveryRegionActsAsDrawn)
{
    // One view serves the whole table, and setBaseModel leaves its copy alone, so the order of
    // cases matters. "Paste before any Copy" must come before any Copy press. "Copy, left edge"
    // changes no facts because a copy is already ready, but what it copies (the lit step plus its
    // own r4 s4 step) is what the Paste cases paste.
    ScaledSequencerView sv (GetParam().width, GetParam().height);

    for (const auto& c : pressCases (GetParam().width, GetParam().height))
    {
        setBaseModel (sv.processor);

        if (c.setup)
            c.setup (sv.processor);

        // Taken after the setup, so the difference shows only what the press changed.
        const auto before = viewFacts (sv);
        sv.click (c.x, c.y, c.button);
        EXPECT_EQ (factDifference (before, viewFacts (sv)), c.expected) << c.what << " at (" << c.x << ", " << c.y << ")";
    }
}

// 1600 x 880 is the page of the default canvas (rows 60 high); 1400 x 400 is
// shorter than the grid (rows 30 high, cut off after the ninth).
INSTANTIATE_TEST_SUITE_P (TwoSizes, SequencerPressTable, testing::Values (ViewSize { 1600, 880 }, ViewSize { 1400, 400 }),
                          [] (const auto& info) { return std::to_string (info.param.width) + "x" + std::to_string (info.param.height); });
} // namespace

/*
 * Maps pixels both ways for the sequencer view. Given the view's size, the layout derives row
 * bands, label lines, cells and sixteenth columns from fixed left and top offsets. zoneAt turns a
 * press point into a zone and an index. For the top bar it scans a table of pixel ranges; below
 * it, it finds the row from y and then the mute badge, solo badge or step grid from x.
 * sequencertopbar gives the drawn rectangles that sit inside those pixel ranges.
 */
#include "editor/SequencerLayout.h"

#include <algorithm>

namespace
{
constexpr int numRows = 12;
constexpr int sixteenths = 16;
constexpr int labelLineHeight = 24;
// A drag this many pixels below the label line's top reaches the lowest velocity.
constexpr int velocityDragSpan = 24;

// The top bar's press zones, left to right, edges included. A zone with a
// pitch holds several buttons, one every pitch pixels from its left edge.
struct TopBarZone
{
    int left, right;
    SequencerZone zone;
    int pitch;
};

// Scanned in order with both edges inclusive. An x in a gap between entries hits nothing.
constexpr TopBarZone topBarZones[] = {
    { 16, 71, SequencerZone::play, 0 },
    { 78, 133, SequencerZone::stop, 0 },
    { 290, 361, SequencerZone::patternMode, 0 },
    { 362, 433, SequencerZone::songMode, 0 },
    { 438, 629, SequencerZone::pattern, 48 },
    { 638, 697, SequencerZone::copy, 0 },
    { 698, 765, SequencerZone::paste, 0 },
    { 780, 1163, SequencerZone::chainSlot, 24 },
};

constexpr int muteLeft = 190, soloLeft = 218, badgeWidth = 22;

SequencerHit topBarHit (int x) noexcept
{
    for (const auto& zone : topBarZones)
        if (x >= zone.left && x <= zone.right)
            return { zone.zone, zone.pitch > 0 ? (x - zone.left) / zone.pitch : -1 };

    return {};
}
} // namespace

int SequencerLayout::rowHeight() const noexcept
{
    // A height of 640 gives (640 - 160) / 12 = 40; a height of 400 gives 20, which is raised to
    // 30.
    return std::max (30, (height - 160) / numRows);
}

int SequencerLayout::rowTop (int row) const noexcept
{
    return firstRowTop + row * rowHeight();
}

int SequencerLayout::labelTop (int row) const noexcept
{
    // Centres the 24-pixel label line in the row band, then moves it 2 pixels up. With 40-pixel
    // rows, row 0's line starts at 144 - 2 + 8 = 150.
    return firstRowTop - 2 + (rowHeight() - labelLineHeight) / 2 + row * rowHeight();
}

int SequencerLayout::rowAt (int y) const noexcept
{
    // The explicit test is needed because integer division rounds toward zero: without it, a y
    // just above the first row would give row 0.
    return y < firstRowTop ? -1 : (y - firstRowTop) / rowHeight();
}

float SequencerLayout::gridWidth() const noexcept
{
    // 248 on the left plus a 24-pixel right margin; a view 272 or fewer pixels wide leaves no
    // grid.
    return (float) (width - 272);
}

int SequencerLayout::gridHeight() const noexcept
{
    return numRows * rowHeight() + 8;
}

float SequencerLayout::sixteenthX (int column) const noexcept
{
    return (float) gridLeft + (float) column * gridWidth() / (float) sixteenths;
}

float SequencerLayout::sixteenthWidth() const noexcept
{
    return gridWidth() / (float) sixteenths;
}

float SequencerLayout::cellWidth (int stepsPerBar) const noexcept
{
    return gridWidth() / (float) stepsPerBar;
}

juce::Rectangle<float> SequencerLayout::cell (int row, int step, int stepsPerBar) const noexcept
{
    const auto c = cellWidth (stepsPerBar);
    // 3 pixels narrower than its slot, which leaves a gap between cells, and 20 high from 2 below
    // the label line.
    return { (float) gridLeft + (float) step * c, (float) (labelTop (row) + 2), c - 3.0f, 20.0f };
}

int SequencerLayout::stepAt (int x, int stepsPerBar) const noexcept
{
    // The same right bound as zoneAt's step zone, 25 pixels in from the view's edge.
    if (x < gridLeft || x > width - 25)
        return -1;

    const auto step = (int) ((float) (x - gridLeft) / cellWidth (stepsPerBar));
    // A point at the grid's far right can compute to stepsPerBar itself, which is one past the
    // last step.
    return step < stepsPerBar ? step : -1;
}

int SequencerLayout::dragStepAt (int x, int stepsPerBar) const noexcept
{
    // With no width, cellWidth would be zero or negative and the division meaningless.
    if (gridWidth() <= 0.0f)
        return -1;

    // Clamped while still a float, so a point far outside never overflows the conversion.
    const auto position = (float) (x - gridLeft) / cellWidth (stepsPerBar);
    return (int) juce::jlimit (0.0f, (float) (stepsPerBar - 1), position);
}

float SequencerLayout::dragVelocityAt (int row, int y) const noexcept
{
    const auto depth = (float) (y - labelTop (row)) / (float) velocityDragSpan;
    // For example, 12 pixels below the label line gives depth 0.5 and velocity 0.5. At 24 pixels
    // or lower the result is clamped to the minimum, and above the line it is clamped to 1.
    return juce::jlimit (minimumStepVelocity, 1.0f, 1.0f - depth);
}

SequencerHit zoneAt (const SequencerLayout& layout, int x, int y) noexcept
{
    // The top bar is tested first, so its band never counts as a row.
    if (y >= SequencerLayout::topBarTop && y < SequencerLayout::topBarTop + SequencerLayout::topBarHeight)
        return topBarHit (x);

    const auto row = layout.rowAt (y);

    if (row < 0 || row >= numRows)
        return {};

    if (x >= muteLeft && x < muteLeft + badgeWidth)
        return { SequencerZone::mute, row };

    if (x >= soloLeft && x < soloLeft + badgeWidth)
        return { SequencerZone::solo, row };

    // The same x range that stepAt accepts. A press here is a step press even when stepAt later
    // finds no step.
    if (x >= SequencerLayout::gridLeft && x <= layout.width - 25)
        return { SequencerZone::step, row };

    return {};
}

namespace sequencertopbar
{
// Each rectangle lies inside its zone in topBarZones. For example, the SONG tab spans 362 to 426
// within the song zone's 362 to 433.
juce::Rectangle<float> playButton() noexcept { return { 16.0f, 20.0f, 56.0f, 24.0f }; }
juce::Rectangle<float> stopButton() noexcept { return { 78.0f, 20.0f, 56.0f, 24.0f }; }
juce::Rectangle<float> modeTab (int songTab) noexcept { return { 290.0f + 72.0f * (float) songTab, 20.0f, 64.0f, 24.0f }; }
juce::Rectangle<float> patternTab (int pattern) noexcept { return { 438.0f + 48.0f * (float) pattern, 20.0f, 40.0f, 24.0f }; }
juce::Rectangle<float> clipboardButton (int pasteButton) noexcept { return { 638.0f + 68.0f * (float) pasteButton, 20.0f, 60.0f, 24.0f }; }
juce::Rectangle<float> chainSlot (int slot) noexcept { return { 780.0f + 24.0f * (float) slot, 20.0f, 20.0f, 24.0f }; }
} // namespace sequencertopbar

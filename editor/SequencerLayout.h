#pragma once

#include <juce_graphics/juce_graphics.h>

// The lowest velocity the model stores for a step.
constexpr float minimumStepVelocity = 0.01f;

// Where the sequencer view puts things for a view of a given size, and what a
// mouse press at a point of it means. Pixel positions are the view's own.
struct SequencerLayout
{
    int width = 0;
    int height = 0;

    static constexpr int gridLeft = 248;
    static constexpr int gridTop = 140;
    static constexpr int firstRowTop = 144;
    static constexpr int topBarTop = 20;
    static constexpr int topBarHeight = 24;

    // Rows are at least 30 pixels high, so a short view cuts the grid off
    // at its bottom edge rather than squeezing it.
    int rowHeight() const noexcept;
    // Top of row r's band: the band in which a press hits the row.
    int rowTop (int row) const noexcept;
    // Top of row r's 24-pixel label line; badges, cells and the row's button
    // span from 2 pixels below it to 22 below it.
    int labelTop (int row) const noexcept;
    // Row under y, or -1 above the first row. Rows past the twelfth are
    // returned as they are; the caller ignores them.
    int rowAt (int y) const noexcept;

    float gridWidth() const noexcept;
    int gridHeight() const noexcept;
    // Left edge of sixteenth column k, the unit of the ruler, beat lines and playhead.
    float sixteenthX (int column) const noexcept;
    float sixteenthWidth() const noexcept;
    // Width of one cell of a row that has stepsPerBar cells.
    float cellWidth (int stepsPerBar) const noexcept;
    juce::Rectangle<float> cell (int row, int step, int stepsPerBar) const noexcept;

    // The step of a row of stepsPerBar steps under x, or -1 outside the grid.
    int stepAt (int x, int stepsPerBar) const noexcept;
    // The step a drag at x acts on: beyond either end of the grid, the first
    // or the last. -1 when the grid has no width.
    int dragStepAt (int x, int stepsPerBar) const noexcept;
    // Velocity of a drag at height y in the given row: 1 at the top of the
    // cell and above it, down to the minimum about 24 pixels lower.
    float dragVelocityAt (int row, int y) const noexcept;
};

// The things on the view that act on a mouse press.
enum class SequencerZone
{
    none,
    play,
    stop,
    patternMode,
    songMode,
    pattern,     // index: pattern 0..3
    copy,
    paste,
    chainSlot,   // index: slot 0..15
    mute,        // index: row 0..11
    solo,        // index: row 0..11
    step         // index: row 0..11; the step depends on the row's resolution
};

struct SequencerHit
{
    SequencerZone zone = SequencerZone::none;
    int index = -1;
};

// What a press at (x, y) hits; the first matching zone wins.
SequencerHit zoneAt (const SequencerLayout& layout, int x, int y) noexcept;

// The top bar's buttons, as drawn.
namespace sequencertopbar
{
juce::Rectangle<float> playButton() noexcept;
juce::Rectangle<float> stopButton() noexcept;
juce::Rectangle<float> modeTab (int songTab) noexcept;          // 0 PATTERN, 1 SONG
juce::Rectangle<float> patternTab (int pattern) noexcept;
juce::Rectangle<float> clipboardButton (int pasteButton) noexcept;  // 0 Copy, 1 Paste
juce::Rectangle<float> chainSlot (int slot) noexcept;
} // namespace sequencertopbar

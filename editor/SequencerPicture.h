#pragma once

#include "processor/ThwomperV2AudioProcessor.h"

#include <juce_graphics/juce_graphics.h>
#include <array>

// Everything the sequencer view draws, read once from the processor and the
// view. Two pictures compare equal exactly when they draw the same pixels, so
// the view repaints only when the picture changed.
struct SequencerPicture
{
    struct Row
    {
        juce::String name;
        bool muted = false;
        bool soloed = false;
        int stepsPerBar = 16;
        // Of the row's shown steps only; a cell that is off keeps velocity 0,
        // since an unlit cell does not show its velocity.
        std::array<bool, maxStepsPerBar> lit {};
        std::array<float, maxStepsPerBar> velocity {};

        bool operator== (const Row&) const;
    };

    // What the view itself holds.
    struct ViewState
    {
        int armedMode = 0;
        bool hasCopiedPattern = false;
        juce::Colour stepColour;
    };

    int pattern = 0;
    bool playing = false;
    int playhead = -1;   // the playing sixteenth, -1 while stopped
    bool songMode = false;
    int songPosition = -1;   // the playing chain slot, -1 outside song mode
    std::array<int, numSongSlots> songChain {};
    ViewState view;
    std::array<Row, numSequencerRows> rows;

    bool anySoloed() const;

    bool operator== (const SequencerPicture&) const;
    bool operator!= (const SequencerPicture& other) const { return ! (*this == other); }

    static SequencerPicture capture (const ThwomperV2AudioProcessor& processor, const ViewState& view);
};

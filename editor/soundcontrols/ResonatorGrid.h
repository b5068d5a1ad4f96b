#pragma once

#include "editor/soundcontrols/CachedPicture.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>

// An XY pad for one resonator bank: each of its four comb lines is a point at
// (frequency, 10 Hz to 18 kHz on a log axis; feedback, 0 to 0.995). A press
// takes the nearest point and moves it there; a drag keeps moving it. The grid
// holds no values itself: it moves the panel's hidden frequency and feedback
// sliders, whose attachments carry the values on.
class ResonatorGrid : public juce::Component
{
public:
    static constexpr int combsPerGrid = 4;
    using SliderSet = std::array<juce::Slider*, combsPerGrid>;

    // The sliders of the bank's four combs, in comb order; a comb whose two
    // sliders are not both given is neither drawn nor picked.
    ResonatorGrid (SliderSet frequencySliders, SliderSet feedbackSliders);

    // Repaints when a slider's value moved since the last paint (a host, a
    // preset or the panel's binding moved it); the owner calls it on its timer.
    void repaintIfChanged();

    // Dimmed while the resonator section is bypassed: the points fade, input
    // still works.
    void setDimmed (bool shouldBeDimmed);
    bool isDimmed() const noexcept { return dimmed; }

    // The comb being dragged, 0..3; -1 between drags.
    int getDragIndex() const noexcept { return dragIndex; }

    // The plot area inside the component's bounds (9 px left and right, 8 px
    // top and bottom); empty sides when the grid is too small.
    juce::Rectangle<float> getPlotArea() const noexcept;
    // A point's position for a frequency and a feedback, limited to the plot.
    juce::Point<float> positionOf (float frequency, float feedback) const noexcept;

    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    void paint (juce::Graphics&) override;

private:
    bool hasComb (int comb) const noexcept;
    void moveDraggedPoint (juce::Point<float> position);
    void paintPicture (juce::Graphics&) const;
    void paintComb (juce::Graphics&, int comb) const;
    std::array<float, 2 * combsPerGrid> currentValues() const noexcept;

    SliderSet frequencySliders, feedbackSliders;
    int dragIndex = -1;
    bool dimmed = false;
    // The values last painted.
    std::array<float, 2 * combsPerGrid> paintedValues {};
    CachedPicture picture { false };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ResonatorGrid)
};

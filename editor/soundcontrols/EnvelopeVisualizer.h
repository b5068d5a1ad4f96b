#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <optional>

// An envelope's curve (attack then decay, bent by its shape, on a time axis
// proportional to the two times) with a playhead dot while a hit plays it.
class EnvelopeVisualizer : public juce::Component
{
public:
    EnvelopeVisualizer();

    // Rebuilds the curve and repaints.
    void setEnvelope (float attackSeconds, float decaySeconds, float shape);

    // Moves the playhead (0..1 along the time axis); stores it and repaints
    // only when it moved by more than 0.001.
    void setPlayhead (float position);
    float getPlayhead() const noexcept { return playhead; }

    // Where the playhead dot is drawn, or nothing while the playhead is at
    // either end (0.001 or less, 0.999 or more).
    std::optional<juce::Point<float>> getPlayheadPoint() const;

    const juce::Path& getCurvePath() const noexcept { return curvePath; }

    juce::Colour colour;

    void paint (juce::Graphics&) override;
    void resized() override;

private:
    void rebuildCurve();

    float playhead = 0.0f;
    juce::Path curvePath;
    float attackTime = 0.0f, decayTime = 0.0f, shape = 0.0f;
    float totalTime = 0.0f;
    float attackShare = 0.0f;
    float curveExponent = 1.0f;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (EnvelopeVisualizer)
};

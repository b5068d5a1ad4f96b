#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <vector>

// A trace of a sound's latest output with a read-out of the audio load and
// the number of sounding sounds in its top-left corner.
class Oscilloscope : public juce::Component
{
public:
    Oscilloscope();

    // Repaints only when the trace or the read-out's text changes.
    void setContent (const float* samples, int numSamples, float loadPercent, int activeSounds);

    // "CPU: 12%  S: 3"; the load rounded half away from zero.
    juce::String getReadOut() const;
    // The box the read-out is drawn in: at most 120 x 20 pixels.
    juce::Rectangle<int> getReadOutBounds() const;
    // The trace, empty with fewer than two samples.
    juce::Path getTracePath() const;

    juce::Colour colour;

    void paint (juce::Graphics&) override;

private:
    std::vector<float> scopeSamples;
    float loadPercent = 0.0f;
    int activeSounds = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Oscilloscope)
};

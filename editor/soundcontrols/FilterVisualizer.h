#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <vector>

// A magnitude response from 20 Hz to 20 kHz (log axis) between -48 dB at the
// bottom and +48 dB at the top, 0 dB in the middle.
class FilterVisualizer : public juce::Component
{
public:
    FilterVisualizer();

    // Magnitudes of bins spread linearly over 0..24000 Hz. Rebuilds the curve
    // and repaints; no bins draw nothing.
    void setResponse (const float* magnitudes, int numBins);

    const juce::Path& getResponsePath() const noexcept { return responsePath; }

    juce::Colour colour;

    void paint (juce::Graphics&) override;
    void resized() override;

private:
    void rebuildPath();

    std::vector<float> bins;
    juce::Path responsePath;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (FilterVisualizer)
};

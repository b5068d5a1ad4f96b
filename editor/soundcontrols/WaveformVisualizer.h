#pragma once

#include <juce_audio_basics/juce_audio_basics.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

// The oscillator's waveform, two periods across the width, or the outline of
// the loaded sample. A trace is rebuilt only when what it shows or the size
// changed, so calling either setter every timer tick costs nothing.
class WaveformVisualizer : public juce::Component
{
public:
    WaveformVisualizer();

    // 0 sine, 1 triangle, 2 saw, 3 square, 4 the mean of six squares; any
    // other number draws a flat line.
    void setWaveformShape (int waveformIndex);

    // The outline of channel 0 (min to max per column when there are more
    // samples than columns, else a connected line); nothing or an empty
    // buffer draws a flat line.
    void setSampleOutline (std::shared_ptr<const juce::AudioBuffer<float>> sample);

    const juce::Path& getWaveformPath() const noexcept { return waveformPath; }

    juce::Colour colour;

    void paint (juce::Graphics&) override;
    void resized() override;

private:
    void rebuildPath();
    void traceShape();
    void traceSample();

    bool traced = false;
    bool showsSample = false;
    int waveformIndex = -1;
    std::shared_ptr<const juce::AudioBuffer<float>> sample;
    juce::Path waveformPath;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (WaveformVisualizer)
};

#pragma once

#include "editor/MainPanel.h"
#include "processor/ThwomperV2AudioProcessor.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <optional>

// The plug-in's window. It shows the main panel, laid out on the skin's
// canvas and scaled uniformly into whatever size the window has (centred,
// with even bands where the ratios differ), keeps the canvas's aspect ratio,
// remembers its size in the processor's state, and sizes one to one while the
// layout-edit mode is on. Message thread only.
class ThwomperV2AudioProcessorEditor : public juce::AudioProcessorEditor
{
public:
    explicit ThwomperV2AudioProcessorEditor (ThwomperV2AudioProcessor& processor);
    ~ThwomperV2AudioProcessorEditor() override;

    void paint (juce::Graphics&) override;
    void resized() override;

    // Called by the main panel when the layout-edit mode goes on or off.
    void onLayoutEditChanged (bool on);

    // The size to open at on a screen whose user area is given (empty: not
    // known), from the size stored by an earlier window (none when the state
    // has never held one). Without a usable stored size it is 1600 wide at
    // the canvas's ratio; a stored size is brought to the ratio and raised to
    // 1100 x 688 at least. Either, when larger than screenShare of the screen
    // in a direction, becomes the largest size at the ratio within it, leaving
    // room for a host's window frame. The limits apply afterwards.
    static SkinLayout::Size initialSize (const std::optional<ThwomperV2AudioProcessor::EditorSize>& stored, SkinLayout::Size canvas,
                                         juce::Rectangle<int> screen);
    static constexpr double screenShare = 0.9;

    // The user area of the screen the editor opens on: the one under the
    // mouse pointer (where a host's window is opened from), else the main one.
    static juce::Rectangle<int> screenToOpenOn();

    MainPanel mainPanel;
    juce::TooltipWindow tooltipWindow;

private:
    ThwomperV2AudioProcessor& thwomperProcessor;
    bool resizingFromCode = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ThwomperV2AudioProcessorEditor)
};

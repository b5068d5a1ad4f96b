#pragma once

#include "editor/soundcontrols/SoundControlsComponent.h"
#include "tests/editor/GuiHarness.h"

#include <memory>

// A processor prepared at 48 kHz and its sound panel, bound to sound 0 and
// shown in a window at the size it has in the editor's default canvas.
namespace soundpanel
{
constexpr int panelWidth = 1600, panelHeight = 880;

class PanelTest : public testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Opens the panel's window (the mouse needs it).
    void show();

    juce::RangedAudioParameter& parameter (int soundIndex, const juce::String& name) const;
    float value (int soundIndex, const juce::String& name) const;
    // Sets a parameter in its own units, as a host does, on the message thread.
    void set (int soundIndex, const juce::String& name, float plainValue) const;

    // Renders blocks of the processor, the first with a hit of the sound.
    void hit (int soundIndex, int blocks = 8, int blockSize = 512);

    // The panel's timer ticks, run one after the other.
    void ticks (int count);

    std::unique_ptr<ThwomperV2AudioProcessor> processor;
    std::unique_ptr<SoundControlsComponent> panel;
    std::unique_ptr<gui::DesktopWindow> window;
};

// The centre of a component's bounds in the panel.
juce::Point<float> centreOf (const juce::Component& component);
} // namespace soundpanel

#include "editor/ThwomperV2AudioProcessorEditor.h"
#include "processor/state/DebugLog.h"

ThwomperV2AudioProcessorEditor::ThwomperV2AudioProcessorEditor (ThwomperV2AudioProcessor& processor)
    : juce::AudioProcessorEditor (processor)
{
    setResizable (true, true);
    setResizeLimits (480, 320, 3840, 2560);
    setSize (960, 640);
}

void ThwomperV2AudioProcessorEditor::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0xff1b1d22));
    g.setColour (juce::Colours::white);
    g.setFont (28.0f);
    g.drawText ("Thwomper V2", getLocalBounds(), juce::Justification::centred);
    g.setFont (13.0f);
    g.drawText (getLastLogMessage(), getLocalBounds().reduced (8), juce::Justification::bottomLeft);
}

#include "editor/SequencerComponent.h"

SequencerComponent::SequencerComponent (ThwomperV2AudioProcessor& p) : processor (p) {}

void SequencerComponent::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0xff15181e));

    const auto banner = armedMode == 1 ? std::pair { "MUTE ARMED - press a pad key", juce::Colour (0xffffc857) }
                        : armedMode == 2
                            ? std::pair { "SOLO ARMED - press a pad key", juce::Colour (0xfff47cff) }
                            : std::pair { "Keys: M/S + pad = mute/solo | 1-4 pattern | Space play/stop", juce::Colour (0xffb8c0cc) };
    g.setColour (banner.second);
    g.setFont (12.0f);
    g.drawText (banner.first, juce::Rectangle<float> (190.0f, 72.0f, 480.0f, 18.0f), juce::Justification::centredLeft, true);
}

// The section colours: the skin palette's colour of a section's group, given
// to every registered control and to the displays at each layout pass.

#include "editor/PaletteColours.h"
#include "editor/soundcontrols/SoundControlsComponent.h"

juce::Colour sectionColourIn (const SkinLayout& skin, const juce::String& name)
{
    const auto group = soundcontrols::colourGroupKey (soundcontrols::colourGroupOf (name));

    if (const auto colour = skin.palette.find (group); colour != skin.palette.end())
        return colour->second;

    return SkinLayout::defaultSectionColour (group);
}

juce::Colour SoundControlsComponent::getSectionColour (const juce::String& name) const
{
    return sectionColourIn (skinLayout, name);
}

void SoundControlsComponent::applySectionColours()
{
    for (const auto& [piece, section] : layout.controlSections)
    {
        auto* control = pieceComponents[(size_t) piece];
        const auto colour = getSectionColour (section);

        if (auto* slider = dynamic_cast<juce::Slider*> (control))
        {
            slider->setColour (juce::Slider::rotarySliderFillColourId, colour);
            slider->setColour (juce::Slider::thumbColourId, colour);
            slider->setColour (juce::Slider::rotarySliderOutlineColourId, paletteColours::outline.interpolatedWith (colour, 0.18f));
        }
        else if (auto* box = dynamic_cast<juce::ComboBox*> (control))
        {
            box->setColour (juce::ComboBox::arrowColourId, colour);
            box->setColour (juce::ComboBox::outlineColourId, paletteColours::outline.interpolatedWith (colour, 0.2f));
        }
        else if (auto* button = dynamic_cast<juce::Button*> (control))
        {
            button->setColour (juce::TextButton::buttonOnColourId, colour);
        }
    }

    using soundcontrols::ColourGroup;
    const auto synthesis = getSectionColour (soundcontrols::colourGroupKey (ColourGroup::synthesis));
    const auto finish = getSectionColour (soundcontrols::colourGroupKey (ColourGroup::finish));

    for (auto* display : { oscEnvelopeDisplay.get(), pitchEnvelopeDisplay.get(), noiseEnvelopeDisplay.get() })
        display->colour = synthesis;

    filterDisplay->colour = synthesis;
    waveformDisplay->colour = synthesis;
    eqDisplay->colour = finish;
    oscilloscope->colour = finish;
}

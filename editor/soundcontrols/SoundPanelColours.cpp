// The section colours: the skin palette's colour of a section's group, given
// to every registered control and to the displays at each layout pass.

#include "editor/skin/PaletteColours.h"
#include "editor/soundcontrols/SoundControlsComponent.h"

// Looks the group's key up in the skin's palette and falls back to
// SkinLayout::defaultSectionColour for that same key, so a skin whose palette lacks an entry still
// colours every group.
juce::Colour groupColourIn (const SkinLayout& skin, soundcontrols::ColourGroup group)
{
    const auto key = soundcontrols::colourGroupKey (group);

    if (const auto colour = skin.palette.find (key); colour != skin.palette.end())
        return colour->second;

    return SkinLayout::defaultSectionColour (key);
}

// A section takes the colour of its row's group, so sections of one group always share a colour.
juce::Colour sectionColourIn (const SkinLayout& skin, soundcontrols::Section section)
{
    return groupColourIn (skin, soundcontrols::sectionRow (section).group);
}

// The name is mapped to its colour group first, so this gives the same colour as getGroupColour
// for that group.
juce::Colour SoundControlsComponent::getSectionColour (const juce::String& name) const
{
    return getGroupColour (soundcontrols::colourGroupOf (name));
}

juce::Colour SoundControlsComponent::getSectionColour (soundcontrols::Section section) const
{
    return sectionColourIn (skinLayout, section);
}

juce::Colour SoundControlsComponent::getGroupColour (soundcontrols::ColourGroup group) const
{
    return groupColourIn (skinLayout, group);
}

void SoundControlsComponent::applySectionColours()
{
    for (const auto& [piece, section] : layout.controlSections)
    {
        // Only the pieces the layout listed in controlSections are coloured; each piece index must
        // lie within pieceComponents.
        auto* control = pieceComponents[(size_t) piece];
        const auto colour = getSectionColour (section);

        // The casts are tried as slider, then box, then button; a control of none of these kinds
        // is left as it was.
        if (auto* slider = dynamic_cast<juce::Slider*> (control))
        {
            slider->setColour (juce::Slider::rotarySliderFillColourId, colour);
            slider->setColour (juce::Slider::thumbColourId, colour);
            // The outline stays mostly the palette's neutral outline, moved 18% of the way towards
            // the section colour (20% for the box below).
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
    // The displays take group colours rather than section colours: synthesis for the envelopes,
    // filter and waveform, finish for the equaliser and the scope.
    const auto synthesis = getGroupColour (ColourGroup::synthesis);
    const auto finish = getGroupColour (ColourGroup::finish);

    for (auto* display : { oscEnvelopeDisplay.get(), pitchEnvelopeDisplay.get(), noiseEnvelopeDisplay.get() })
        display->colour = synthesis;

    filterDisplay->colour = synthesis;
    waveformDisplay->colour = synthesis;
    eqDisplay->colour = finish;
    oscilloscope->colour = finish;
}

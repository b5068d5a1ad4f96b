#include "editor/soundcontrols/SoundControlsComponent.h"
#include "editor/PaletteColours.h"

SoundControlsComponent::SoundControlsComponent (ThwomperV2AudioProcessor& p) : processor (p)
{
    setLookAndFeel (&panelLookAndFeel);
}

SoundControlsComponent::~SoundControlsComponent()
{
    setLookAndFeel (nullptr);
}

void SoundControlsComponent::setSound (int index)
{
    if (index < 0 || index >= numSounds)
        return;

    currentSound = index;
    repaint();
}

juce::Colour SoundControlsComponent::getSectionColour (const juce::String& name) const
{
    const auto lower = name.toLowerCase();
    juce::String group = "synthesis";

    if (lower == "velocity" || lower == "dispersion")
        group = lower;
    else if (lower == "resonators" || lower.startsWith ("resonator "))
        group = "resonators";
    else if (lower == "finish" || lower == "dist" || lower == "eq" || lower == "output" || lower == "scope")
        group = "finish";

    if (const auto colour = skinLayout.palette.find (group); colour != skinLayout.palette.end())
        return colour->second;

    return SkinLayout::defaultSectionColour (group);
}

void SoundControlsComponent::applySectionColours()
{
    for (const auto& [control, section] : controlSections)
    {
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
}

void SoundControlsComponent::setLayoutEditMode (bool on)
{
    if (layoutEditing && ! on)
        saveLayoutToSkin();

    layoutEditing = on;
    dragSection = {};

    if (oscilloscope != nullptr)
        oscilloscope->setInterceptsMouseClicks (! on, ! on);

    repaint();
}

int SoundControlsComponent::toCanvas (int pixels) const
{
    return juce::roundToInt ((float) pixels / layoutScale);
}

void SoundControlsComponent::saveLayoutToSkin()
{
    for (const auto& [name, rect] : layoutRects)
    {
        const auto natural = naturalPositions.find (name);

        if (natural == naturalPositions.end())
            continue;

        skinLayout.setSize (name, { juce::jmax (toCanvas (rect.getWidth()), 1), juce::jmax (toCanvas (rect.getHeight()), 1) });

        if (layoutParents.find (name) == layoutParents.end())
        {
            skinLayout.setPosition (name, { SkinLayout::snapToGrid (toCanvas (rect.getX())), SkinLayout::snapToGrid (toCanvas (rect.getY())) });
        }
        else
        {
            skinLayout.positions[name + "/offset"] = { toCanvas (rect.getX() - natural->second.x), toCanvas (rect.getY() - natural->second.y) };
            skinLayout.save();
        }
    }
}

// The panel's side of the layout-edit mode: what the mode may ask of it (a
// new layout pass, a repaint, a colour selector), and its presses, drags and
// releases handed on in the panel's pixels.

#include "editor/soundcontrols/SoundControlsComponent.h"

#include <juce_gui_extra/juce_gui_extra.h>

namespace
{
// The colour selector of a palette swatch. Its changes reach the panel only
// while the panel exists: a host may close the editor while it is open (the
// call-out, a child of the panel, then stops being modal and goes by itself).
class PaletteColourSelector : public juce::ColourSelector, private juce::ChangeListener
{
public:
    explicit PaletteColourSelector (SoundControlsComponent& owner)
        : juce::ColourSelector (showColourAtTop | editableColour | showSliders | showColourspace, 6, 6), panel (&owner)
    {
        addChangeListener (this);
    }

    ~PaletteColourSelector() override { removeChangeListener (this); }

private:
    void changeListenerCallback (juce::ChangeBroadcaster*) override
    {
        if (panel != nullptr)
            panel->layoutEditor.pickColour (getCurrentColour());
    }

    juce::Component::SafePointer<SoundControlsComponent> panel;
};
} // namespace

LayoutEditMode::Requests SoundControlsComponent::layoutEditRequests()
{
    return { [this]
             {
                 resized();
                 repaint();
             },
             [this] { repaint(); },
             [this] (juce::Rectangle<int> swatch, juce::Colour current) { choosePaletteColour (swatch, current); } };
}

void SoundControlsComponent::choosePaletteColour (juce::Rectangle<int> swatch, juce::Colour current)
{
    auto selector = std::make_unique<PaletteColourSelector> (*this);
    selector->setSize (300, 360);
    selector->setCurrentColour (current, juce::dontSendNotification);
    juce::CallOutBox::launchAsynchronously (std::move (selector), swatch, this);
}

void SoundControlsComponent::setLayoutEditMode (bool on)
{
    layoutEditor.setOn (on);
    oscilloscope->setInterceptsMouseClicks (! on, ! on);
}

void SoundControlsComponent::mouseDrag (const juce::MouseEvent& e)
{
    layoutEditor.drag (e.getEventRelativeTo (this).getPosition());
}

void SoundControlsComponent::mouseUp (const juce::MouseEvent&)
{
    layoutEditor.release();
}

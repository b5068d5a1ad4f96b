// The panel's layout pass: the arrangement comes from soundcontrols::layOutPanel;
// here it is applied to the children, their captions and their colours.

#include "editor/soundcontrols/SoundControlsComponent.h"

void SoundControlsComponent::resized()
{
    std::vector<juce::String> captionTexts;

    for (auto* component : pieceComponents)
        captionTexts.push_back (getCaption (component) != nullptr ? getCaption (component)->getText() : juce::String());

    layout = soundcontrols::layOutPanel ({ getWidth(), getHeight() }, skinLayout, captionTexts);
    keepMovedSkinEntries();

    for (size_t piece = 0; piece < pieceComponents.size(); ++piece)
    {
        auto* component = pieceComponents[piece];
        component->setBounds (layout.pieceBounds[piece]);

        // Captions are placed by the layout, no longer following their control.
        if (auto* caption = getCaption (component))
        {
            caption->attachToComponent (nullptr, false);
            caption->setBounds (layout.captionBounds[piece]);
            caption->setJustificationType (layout.captionJustification[piece]);
            caption->setFont (juce::Font (layout.captionFontHeights[piece]));
        }
    }

    // The layout-edit mode hears the presses on every registered control.
    for (const auto& [piece, anchor] : layout.controlAnchors)
        pieceComponents[(size_t) piece]->addMouseListener (this, false);

    applySectionColours();
    updateWaveformDisplay();
    refreshDisplays();
}

// In memory only: the next change writes them (no start writes the user's skin).
void SoundControlsComponent::keepMovedSkinEntries()
{
    for (const auto& [key, position] : layout.movedPositions)
        skinLayout.positions[key] = position;

    for (const auto& [key, size] : layout.movedSizes)
        skinLayout.sizes[key] = size;
}

//==============================================================================
int SoundControlsComponent::pieceIndexOf (const juce::Component* component) const
{
    if (component == nullptr)
        return -1;

    const auto found = std::find (pieceComponents.begin(), pieceComponents.end(), component);
    return found != pieceComponents.end() ? (int) (found - pieceComponents.begin()) : -1;
}

int SoundControlsComponent::getResonatorBankIndex (const juce::Component* component) const
{
    const int piece = pieceIndexOf (component);
    return piece >= 0 ? soundcontrols::panelPieces()[(size_t) piece].bank : -1;
}

juce::String SoundControlsComponent::getControlKey (const juce::Component* component) const
{
    if (const int piece = pieceIndexOf (component); piece >= 0)
        return soundcontrols::controlKeyOf (piece);

    return "control/unknown-" + juce::String (getIndexOfChildComponent (component));
}

juce::String SoundControlsComponent::getControlSizeKey (const juce::Component* component) const
{
    return "control-size/" + getControlKey (component).fromFirstOccurrenceOf ("control/", false, false);
}

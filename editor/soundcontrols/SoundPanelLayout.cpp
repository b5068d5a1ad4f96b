// The panel's layout pass: the arrangement comes from soundcontrols::layOutPanel;
// here it is applied to the children, their captions and their colours.

#include "editor/soundcontrols/SoundControlsComponent.h"

void SoundControlsComponent::resized()
{
    layout = soundcontrols::layOutPanel ({ getWidth(), getHeight() }, skinLayout);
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
        }
    }

    // The layout-edit mode hears the presses on every registered control.
    for (const auto& [piece, anchor] : layout.controlAnchors)
        pieceComponents[(size_t) piece]->addMouseListener (this, false);

    applySectionColours();
    fitCaptionFonts();
    updateWaveformDisplay();
    refreshDisplays();
}

void SoundControlsComponent::keepMovedSkinEntries()
{
    if (layout.movedPositions.empty() && layout.movedSizes.empty())
        return;

    for (const auto& [key, position] : layout.movedPositions)
        skinLayout.positions[key] = position;

    for (const auto& [key, size] : layout.movedSizes)
        skinLayout.sizes[key] = size;

    skinLayout.save();
}

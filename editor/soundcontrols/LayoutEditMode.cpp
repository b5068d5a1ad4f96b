// The layout-edit mode: dragging and resizing stages, sub-sections and
// controls on the 8-pixel grid, picking section colours, and writing every
// change into the skin at once.

#include "editor/soundcontrols/SoundControlsComponent.h"

void SoundControlsComponent::setLayoutEditMode (bool on)
{
    if (layoutEditing && ! on)
        saveLayoutToSkin();

    layoutEditing = on;
    dragSection = {};
    oscilloscope->setInterceptsMouseClicks (! on, ! on);
    repaint();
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

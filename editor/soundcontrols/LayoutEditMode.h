#pragma once

#include "editor/skin/SkinLayout.h"
#include "editor/skin/SoundPanelSections.h"

#include <juce_gui_basics/juce_gui_basics.h>

class SoundControlsComponent;

// The sound panel's developer-only layout editor: while on, stages,
// sub-sections and controls are dragged and resized on the 8-pixel grid,
// section colours are picked from a palette, and every change goes into the
// panel's skin at once. It owns its drag state and paints its overlay; its
// hit targets come from the panel's layout. The panel forwards its mouse
// presses, drags and releases and its painting here.
class LayoutEditMode
{
public:
    explicit LayoutEditMode (SoundControlsComponent& panel);

    // Turns the mode on or off; leaving it first saves the layout.
    void setOn (bool on);
    // Writes every laid-out stage and sub-section into the skin.
    void saveLayoutToSkin();

    // Outside the mode a press is left to the panel: returns false then.
    bool mouseDown (const juce::MouseEvent&);
    void mouseDrag (const juce::MouseEvent&);
    void mouseUp (const juce::MouseEvent&);
    // The grid, frames, tags, banner and palette; nothing while the mode is off.
    void paintOverlay (juce::Graphics&) const;

    // A colour change of the open selector: the edited group takes it.
    void changeListenerCallback (juce::ChangeBroadcaster* source);
    // Gives the other two resonator banks the size and control layout of one.
    void mirrorResonatorBank (int bank);

    // Whether the mode is on; the stage or sub-section being moved or
    // resized, or the control being moved (or the grid resized), with where
    // the drag started; the section group the open colour selector edits.
    bool layoutEditing = false;
    soundcontrols::Section dragSection = soundcontrols::Section::none;
    juce::Point<int> dragStartMouse, dragStartPosition;
    SkinLayout::Size dragStartSize;
    bool dragResizing = false, dragControlResizing = false;
    juce::Component* dragControl = nullptr;
    juce::Rectangle<int> dragControlStartBounds;
    soundcontrols::Section dragControlSection = soundcontrols::Section::none;
    juce::String editingPaletteEntry;

private:
    bool pressPaletteSwatch (juce::Point<int> position);
    bool pressSectionCorner (juce::Point<int> position);
    bool pressControl (const juce::MouseEvent&, juce::Point<int> position);
    bool pressSectionHeader (juce::Point<int> position);
    void dragControlBy (juce::Point<int> distance);
    void dragSectionBy (juce::Point<int> distance);
    // Writes a laid-out stage's or sub-section's size, and its position (a
    // stage's on the grid, a sub-section's as the offset from its natural place).
    void writeSectionSize (soundcontrols::Section, juce::Rectangle<int> rect);
    void writeSectionPosition (soundcontrols::Section, juce::Rectangle<int> rect);
    void copyControlLayout (int fromPiece, int toPiece);

    SoundControlsComponent& panel;

    JUCE_DECLARE_NON_COPYABLE (LayoutEditMode)
};

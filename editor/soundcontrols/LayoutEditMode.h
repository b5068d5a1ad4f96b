#pragma once

#include "editor/skin/SkinLayout.h"
#include "editor/skin/SoundPanelSections.h"
#include "editor/soundcontrols/PanelLayout.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

// The sound panel's developer-only layout editor: while on, stages,
// sub-sections and controls are dragged and resized on the 8-pixel grid,
// section colours are picked from a palette, and every change goes into the
// skin at once. It sees only the skin it writes, the layout it reads its hit
// zones and overlay from (laid out again from the skin on request), and the
// panel's requests; it owns its drag state and paints its overlay. Positions
// are the panel's pixels.
class LayoutEditMode
{
public:
    // What the mode asks of the panel it edits.
    struct Requests
    {
        // The skin changed where things go: lay the panel out again (which
        // renews the layout the mode reads) and repaint it.
        std::function<void()> layOutAgain;
        // Only the overlay or the colours changed: repaint.
        std::function<void()> repaint;
        // A palette swatch was pressed: open a colour chooser for its group,
        // starting at that colour; its picks come back through pickColour.
        std::function<void (juce::Rectangle<int> swatch, juce::Colour current)> chooseColour;
    };

    LayoutEditMode (SkinLayout& skin, const soundcontrols::PanelLayout& layout, Requests requests);

    // Turns the mode on or off; leaving it first saves the layout.
    void setOn (bool on);
    // Writes every laid-out stage and sub-section into the skin.
    void saveLayoutToSkin();

    // A press at a position, on a piece of the panel (-1 for the panel
    // itself). Outside the mode it is left to the panel: returns false then.
    bool press (juce::Point<int> position, int piece);
    void drag (juce::Point<int> position);
    void release();
    // The grid, frames, tags, banner and palette; nothing while the mode is off.
    void paintOverlay (juce::Graphics&) const;

    // A colour picked for the group of the last swatch pressed.
    void pickColour (juce::Colour colour);
    // Gives the other two resonator banks the size and control layout of one.
    void mirrorResonatorBank (int bank);

    // Whether the mode is on; the stage or sub-section being moved or
    // resized, or the piece being moved (or the grid resized), with where
    // the drag started; the section group the open colour selector edits.
    bool layoutEditing = false;
    soundcontrols::Section dragSection = soundcontrols::Section::none;
    juce::Point<int> dragStartMouse, dragStartPosition;
    SkinLayout::Size dragStartSize;
    bool dragResizing = false, dragControlResizing = false;
    int dragPiece = -1;
    juce::Rectangle<int> dragControlStartBounds;
    soundcontrols::Section dragControlSection = soundcontrols::Section::none;
    juce::String editingPaletteEntry;

private:
    bool pressPaletteSwatch (juce::Point<int> position);
    bool pressSectionCorner (juce::Point<int> position);
    bool pressControl (int piece, juce::Point<int> position);
    bool pressSectionHeader (juce::Point<int> position);
    void dragControlBy (juce::Point<int> distance);
    void dragSectionBy (juce::Point<int> distance);
    // Writes a laid-out stage's or sub-section's size, and its position (a
    // stage's on the grid, a sub-section's as the offset from its natural place).
    void writeSectionSize (soundcontrols::Section, juce::Rectangle<int> rect);
    void writeSectionPosition (soundcontrols::Section, juce::Rectangle<int> rect);
    void copyControlLayout (int fromPiece, int toPiece);
    void request (const std::function<void()>& what) const;

    SkinLayout& skin;
    const soundcontrols::PanelLayout& layout;
    Requests requests;

    JUCE_DECLARE_NON_COPYABLE (LayoutEditMode)
};

// The skin palette's colour of a colour group, or the group's default
// colour; and that of the group a stage or sub-section belongs to.
juce::Colour groupColourIn (const SkinLayout& skin, soundcontrols::ColourGroup group);
juce::Colour sectionColourIn (const SkinLayout& skin, soundcontrols::Section section);

#pragma once

#include "editor/skin/SkinLayout.h"
#include "editor/skin/SoundPanelSections.h"
#include "editor/soundcontrols/SoundControlTable.h"

#include <juce_graphics/juce_graphics.h>

#include <map>
#include <vector>

// The sound panel's arrangement as a value: where every stage, sub-area,
// control, caption and display goes for a panel size and a skin, the
// captions' fonts, where the panel paints its titles, labels and backdrops,
// and the layout-edit mode's hit zones and overlay, computed from the section
// table and the control table without any component. The panel applies it in
// `resized`; the painting and the layout-edit mode only read it.
namespace soundcontrols
{
struct PanelLayout
{
    // The panel's size, and canvas units to panel pixels (the editor scales the whole canvas).
    SkinLayout::Size panelSize;
    float layoutScale = 1.0f;

    // The layout registry, by section: where each stage or sub-area would
    // sit and how large it would be without the skin, the smallest size a
    // layout edit may give it, where it finally sits and the section that
    // holds it (stages have none).
    SectionMap<juce::Point<int>> naturalPositions;
    SectionMap<SkinLayout::Size> naturalSizes;
    SectionMap<SkinLayout::Size> layoutMinSizes;
    SectionMap<juce::Rectangle<int>> layoutRects;
    SectionMap<Section> layoutParents;
    // By piece (index in panelPieces()): each registered control's bounds
    // before its skin offset, and its section (the control table's).
    std::map<int, juce::Rectangle<int>> controlAnchors;
    std::map<int, Section> controlSections;

    // By piece: its bounds; a slider's caption bounds and justification.
    std::vector<juce::Rectangle<int>> pieceBounds;
    std::vector<juce::Rectangle<int>> captionBounds;
    std::vector<juce::Justification> captionJustification;
    // By piece: a caption's font height (0 for a piece without one). Captions
    // seen side by side (CaptionRow) share one: the largest, down to the
    // smallest, at which each shows its whole text in its bounds.
    std::vector<float> captionFontHeights;

    // What the panel paints around its stages and sub-areas, by section: the
    // panel itself, its title (a stage's above it, a sub-area's inside its top
    // edge), a stage's accent bar beside its title, and how far the painting
    // reaches (the panel with the title above it).
    struct SectionPaint
    {
        juce::Rectangle<int> panel, title, reach;
        juce::Rectangle<float> accentBar;
    };

    std::map<Section, SectionPaint> sectionPaint;

    // The title strip, and where the sound's name goes in it (indented; a
    // prompt while no sound is bound fills the strip).
    juce::Rectangle<int> titleStrip, soundNameArea;
    // Behind each velocity slider and its caption.
    std::vector<juce::Rectangle<float>> velocityBackdrops;
    // "Choke" and "Out" above their selectors, level with the volume knob's caption.
    juce::Rectangle<int> chokeLabel, outLabel;
    // "LP", "BP", "HP" and "BR" at the filter-type knob's corners (low-pass
    // bottom left, band-pass top left, high-pass top right, band-reject bottom right).
    std::vector<juce::Rectangle<int>> filterLetterBoxes;

    // Where dropped audio files are taken (the oscillator's controls, with
    // room for the knobs' captions, and a margin of 8), and the dispersion
    // response display.
    juce::Rectangle<int> waveformDropArea;
    juce::Rectangle<int> dispersionActivityBounds;

    // The layout-edit mode's palette: one swatch per colour group, pressed
    // to pick the group's colour.
    struct PaletteSwatch
    {
        ColourGroup group;
        juce::String label;
        juce::Rectangle<int> bounds;
    };

    std::vector<PaletteSwatch> paletteSwatches;

    // The rest of the layout-edit mode's overlay: the frame round the swatches
    // with its "PALETTE" title at the left, the banner above it, and for each
    // stage and sub-area (by section) the header zone a press picks it up
    // by, its name tag and its resize grip.
    juce::Rectangle<int> paletteFrame, paletteTitle, editBanner;

    struct EditHandles
    {
        juce::Rectangle<int> header, tag, grip;
    };

    SectionMap<EditHandles> editHandles;
    // Where a stage may be moved: inside the panel below the title strip.
    juce::Rectangle<int> stageRoom;

    // Skin entries stored under older keys, to be kept under their present
    // keys (this layout already reads them there).
    std::map<juce::String, juce::Point<int>> movedPositions;
    std::map<juce::String, SkinLayout::Size> movedSizes;

    juce::Rectangle<int> rectOf (Section) const;
    juce::Rectangle<int> boundsOf (int piece) const;
    juce::Rectangle<int> boundsOf (ControlId) const;

    // The layout-edit mode's hit zones: the smallest stage or sub-area whose
    // corner is within resizeReach of the position, or whose header zone
    // holds it; none when none. Whether a press there resizes a resonator
    // grid instead of moving it.
    static constexpr int resizeReach = 22;
    Section sectionWithCornerNear (juce::Point<int> position) const;
    Section sectionWithHeaderAt (juce::Point<int> position) const;
    bool resizesPieceAt (int piece, juce::Point<int> position) const;

    int toCanvas (int pixels) const;
    int toPixels (int canvasUnits) const;
};

// The panel's top rows, where the sound's name is painted.
constexpr int titleStripHeight = 32;

// Captions are made at this font height and fitted down to the smallest.
constexpr float captionFontHeight = 12.5f, smallestCaptionFontHeight = 9.0f;
// A pixel of room around a caption's text (centred or beside its slider).
constexpr int captionBorder = 1;

// The arrangement of a panel of that size under that skin, its captions'
// fonts fitted to the texts they show, by piece (without them, the control
// table's captions).
PanelLayout layOutPanel (SkinLayout::Size panelSize, const SkinLayout& skin, const std::vector<juce::String>& captionTexts = {});

// Each stage's and sub-area's paint and edit handles (sectionPaint,
// editHandles) from the layout's rectangles: the last step of layOutPanel.
void placeSectionDecorations (PanelLayout&);

// "control/" + the piece's key; a piece without one is known by its child index.
juce::String controlKeyOf (int piece);
juce::String controlSizeKeyOf (int piece);
} // namespace soundcontrols

#pragma once

#include "editor/skin/SkinLayout.h"
#include "editor/skin/SoundPanelSections.h"
#include "editor/soundcontrols/SoundControlTable.h"

#include <juce_graphics/juce_graphics.h>

#include <map>
#include <vector>

// The sound panel's arrangement as a value: where every stage, sub-area,
// control, caption and display goes for a panel size and a skin, computed
// from the section table and the control table without any component. The
// panel applies it in `resized`; the painting and the layout-edit mode read it.
namespace soundcontrols
{
struct PanelLayout
{
    // Canvas units to panel pixels (the editor scales the whole canvas).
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

    // Skin entries stored under older keys, to be kept under their present
    // keys (this layout already reads them there).
    std::map<juce::String, juce::Point<int>> movedPositions;
    std::map<juce::String, SkinLayout::Size> movedSizes;

    juce::Rectangle<int> rectOf (Section) const;
    juce::Rectangle<int> boundsOf (int piece) const;
    juce::Rectangle<int> boundsOf (ControlId) const;

    int toCanvas (int pixels) const;
    int toPixels (int canvasUnits) const;
};

// The panel's top rows, where the sound's name is painted.
constexpr int titleStripHeight = 32;

// The arrangement of a panel of that size under that skin.
PanelLayout layOutPanel (SkinLayout::Size panelSize, const SkinLayout& skin);

// "control/" + the piece's key; a piece without one is known by its child index.
juce::String controlKeyOf (int piece);
juce::String controlSizeKeyOf (int piece);
} // namespace soundcontrols

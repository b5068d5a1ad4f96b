#pragma once

// The sound panel's layout pass, shared by the files that hold its steps
// (PanelLayoutStages.cpp: the natural arrangement of the five stages;
// PanelLayoutRegistry.cpp: sub-areas, the controls' sections and skin
// offsets; PanelLayoutDecorations.cpp: the captions' fonts, what the panel
// paints and the layout-edit mode's overlay). Only soundcontrols::layOutPanel uses it.

#include "editor/soundcontrols/LayoutClamp.h"
#include "editor/soundcontrols/PanelLayout.h"

namespace soundcontrols::layoutpass
{
using Rect = juce::Rectangle<int>;
using Point = juce::Point<int>;
using Size = SkinLayout::Size;

constexpr int knobWidth = 58, knobHeight = 78;
constexpr int displayWidth = 92, displayHeight = 56;
constexpr int secondRow = 124;
constexpr int subAreaMargin = 5;
constexpr int parentInset = layoutclamp::inset;

// One layout pass: the pieces' bounds are worked on in place, as the natural
// arrangement, the sub-areas and the skin offsets move them in turn.
class LayoutPass
{
public:
    LayoutPass (Size panelSize, const SkinLayout& skinToRead, const std::vector<juce::String>& captionTextsToFit)
        : size (panelSize), skin (skinToRead), captionTexts (captionTextsToFit)
    {
        out.panelSize = panelSize;
        out.pieceBounds.resize (pieces.size());
        out.captionBounds.resize (pieces.size());
        out.captionJustification.resize (pieces.size(), juce::Justification::centred);
        out.captionFontHeights.resize (pieces.size(), 0.0f);
    }

    PanelLayout run();

private:
    Size size;
    const SkinLayout& skin;
    const std::vector<juce::String>& captionTexts;
    const std::vector<Piece>& pieces = panelPieces();
    PanelLayout out;

    Rect& bounds (int piece) { return out.pieceBounds[(size_t) piece]; }
    void place (ControlId control, Rect r) { bounds (pieceOf (control)) = r; }
    void place (PieceKind kind, Rect r) { bounds (pieceOfKind (kind)) = r; }
    void knob (ControlId control, int x, int y) { place (control, { x, y, knobWidth, knobHeight }); }

    // Knobs on one row: each control with its distance from the row's left end.
    void knobRow (int left, int y, std::initializer_list<std::pair<ControlId, int>> row)
    {
        for (const auto& [control, x] : row)
            knob (control, left + x, y);
    }

    bool hasCaption (int p) const { return pieces[(size_t) p].kind == PieceKind::slider; }

    void placeCaption (int p, Rect r, juce::Justification justification)
    {
        out.captionBounds[(size_t) p] = r;
        out.captionJustification[(size_t) p] = justification;
    }

    // The skin's entry in panel pixels (entries moved from older keys first), or the default.
    Point skinPosition (const juce::String& name, Point fallback) const;

    Size skinSize (const juce::String& name, Size fallback) const;
    Point skinOffset (const juce::String& key) const { return skinPosition (key, {}); }

    // Records a laid-out stage or sub-area with its parent; its natural size is its smallest.
    void registerRect (Section section, Rect rect);

    // A stage's natural place and size go into the registry before the skin moves it.
    Rect stage (Section section, Point natural, Size naturalSize);

    static juce::Rectangle<int> natural (Section section) { return sectionRow (section).natural; }
    // A natural width of 0 or less reaches that far short of the panel's right edge.
    int panelWidthLess (Section section) const { return size.width + natural (section).getWidth(); }

    // The sound actions at the header's right.
    void placeHeader();

    // A column of sliders, each with its caption above it.
    void placeVelocity();

    // Oscillator and pitch groups on the first row, noise and clapper on the
    // second, the filter between them at the right.
    Rect placeSynthesis();

    // Nine knobs, the bypass switch and the response display.
    Rect placeDispersion (Rect synthesis);

    // The switch, the mix knob and three banks of a grid and four sliders.
    Rect placeResonators (Rect dispersion);

    // Drive, equaliser, output and routing, and the scope.
    void placeFinish (Rect resonators);

    // Knob captions, just above their knob.
    void placeKnobCaptions();

    // Each sub-area inside its parent (placed before it), its controls and
    // their captions moved together from the skin's offset.
    void placeSubArea (Section section, const std::vector<int>& members);

    // The pieces a sub-area holds: those of the control table's column that
    // name it or a sub-area inside it.
    std::vector<int> piecesIn (Section section) const;
    void placeSubAreas();

    // The synthesis stage is at least as large as its sub-areas.
    void limitSynthesisToItsSubAreas (Rect synthesis);

    // Each control's natural bounds and its section (the control table's). A
    // control in no section is not registered.
    void captureControlAnchors();

    // Offsets stored under the control's child index by older versions go
    // under its named key. A control without a name keeps a key of its child
    // index, so copying would carry nothing (and the default skin would be
    // written out at every start for the hidden "Advanced" button).
    void takeOverOlderPosition (int p, const juce::String& key);

    // Grid sizes stored by older versions under the bank's number.
    void takeOverOlderGridSize (int bank, const juce::String& sizeKey);

    // Moves each registered control by its skin offset (a grid also takes
    // its skin size) inside its section's inner area.
    void applyControlOffsets();

    // Each bank's sliders as wide as its grid allows; the bank's smallest size holds them.
    void fitBankSlidersToTheirGrids();

    // The swatches sit in a row at the panel's top right, 62 wide with gaps
    // of 3, within 320 pixels, framed with the palette's title at their left
    // and the mode's banner above.
    void placePaletteSwatches();

    // Each row of captions seen side by side gets one font: see PanelLayout::captionFontHeights.
    void fitCaptionFonts();

    // The title strip, the velocity sliders' backdrops, the selectors'
    // labels and the filter-type letters.
    void placeControlLabels();

    // The room a stage may be moved in.
    void placeStageRoom();

    // The oscillator's controls with room for their captions, and a margin.
    Rect oscillatorDropArea();
};
} // namespace soundcontrols::layoutpass

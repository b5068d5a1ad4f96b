// The layout's value and its entry point; the pass itself is in
// PanelLayoutStages.cpp and PanelLayoutRegistry.cpp.

#include "editor/soundcontrols/PanelLayout.h"
#include "editor/soundcontrols/PanelLayoutPass.h"

namespace soundcontrols
{
juce::Rectangle<int> PanelLayout::rectOf (Section section) const
{
    const auto found = layoutRects.find (section);
    // A section with no rectangle gives an empty rectangle at the origin.
    return found != layoutRects.end() ? found->second : juce::Rectangle<int>();
}

juce::Rectangle<int> PanelLayout::boundsOf (int piece) const
{
    // Any index out of range, including -1 for the panel itself, gives an empty rectangle.
    return piece >= 0 && (size_t) piece < pieceBounds.size() ? pieceBounds[(size_t) piece] : juce::Rectangle<int>();
}

juce::Rectangle<int> PanelLayout::boundsOf (ControlId control) const
{
    return boundsOf (pieceOf (control));
}

namespace
{
// Truncated distance, as the resize grips measure it.
int distanceBetween (juce::Point<int> a, juce::Point<int> b)
{
    // Truncation counts a distance of 21.9 as 21, which is still within resizeReach.
    return (int) a.toDouble().getDistanceFrom (b.toDouble());
}
} // namespace

Section PanelLayout::sectionWithCornerNear (juce::Point<int> position) const
{
    // Every stage or sub-area whose bottom-right corner lies within resizeReach of the position is
    // a candidate, and the smallest of them is returned.
    return layoutclamp::smallestWhere (layoutRects, [position] (juce::Rectangle<int> rect)
                                       { return distanceBetween (rect.getBottomRight(), position) < resizeReach; });
}

Section PanelLayout::sectionWithHeaderAt (juce::Point<int> position) const
{
    // Smallest by the section's area, not its header's.
    SectionMap<juce::Rectangle<int>> holding;

    for (const auto& [section, handles] : editHandles)
        if (handles.header.contains (position))
            holding[section] = layoutRects.at (section);

    return layoutclamp::smallestWhere (holding, [] (juce::Rectangle<int>) { return true; });
}

bool PanelLayout::resizesPieceAt (int piece, juce::Point<int> position) const
{
    // Only a resonator grid piece can be resized; a press on any other piece moves it.
    return piece >= 0 && (size_t) piece < panelPieces().size() && panelPieces()[(size_t) piece].kind == PieceKind::resonatorGrid
        && distanceBetween (boundsOf (piece).getBottomRight(), position) < resizeReach;
}

int PanelLayout::toCanvas (int pixels) const
{
    // Both conversions round, so a round trip need not come back to the same value: at a scale of
    // 3, 10 pixels become 3 canvas units and then 9 pixels.
    return juce::roundToInt ((float) pixels / layoutScale);
}

int PanelLayout::toPixels (int canvasUnits) const
{
    return juce::roundToInt ((float) canvasUnits * layoutScale);
}

PanelLayout layOutPanel (SkinLayout::Size panelSize, const SkinLayout& skin, const std::vector<juce::String>& captionTexts)
{
    // Each call runs a fresh pass, and the whole layout is returned as a value.
    return layoutpass::LayoutPass (panelSize, skin, captionTexts).run();
}

juce::String controlKeyOf (int piece)
{
    const auto& pieces = panelPieces();

    if (piece < 0 || (size_t) piece >= pieces.size())
        return "control/unknown--1";

    const auto& p = pieces[(size_t) piece];
    // A piece with no control is keyed by its child index.
    return p.control != ControlId::none ? "control/" + controlKey (p.control) : "control/unknown-" + juce::String (p.childIndex);
}

juce::String controlSizeKeyOf (int piece)
{
    // The size key swaps the "control/" prefix for "control-size/": "control/x" becomes
    // "control-size/x".
    return "control-size/" + controlKeyOf (piece).fromFirstOccurrenceOf ("control/", false, false);
}
} // namespace soundcontrols

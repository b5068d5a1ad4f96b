// The layout's value and its entry point; the pass itself is in
// PanelLayoutStages.cpp and PanelLayoutRegistry.cpp.

#include "editor/soundcontrols/PanelLayout.h"
#include "editor/soundcontrols/PanelLayoutPass.h"

namespace soundcontrols
{
juce::Rectangle<int> PanelLayout::rectOf (Section section) const
{
    const auto found = layoutRects.find (section);
    return found != layoutRects.end() ? found->second : juce::Rectangle<int>();
}

juce::Rectangle<int> PanelLayout::boundsOf (int piece) const
{
    return piece >= 0 && (size_t) piece < pieceBounds.size() ? pieceBounds[(size_t) piece] : juce::Rectangle<int>();
}

juce::Rectangle<int> PanelLayout::boundsOf (ControlId control) const
{
    return boundsOf (pieceOf (control));
}

int PanelLayout::toCanvas (int pixels) const
{
    return juce::roundToInt ((float) pixels / layoutScale);
}

int PanelLayout::toPixels (int canvasUnits) const
{
    return juce::roundToInt ((float) canvasUnits * layoutScale);
}

PanelLayout layOutPanel (SkinLayout::Size panelSize, const SkinLayout& skin)
{
    return layoutpass::LayoutPass (panelSize, skin).run();
}

juce::String controlKeyOf (int piece)
{
    const auto& pieces = panelPieces();

    if (piece < 0 || (size_t) piece >= pieces.size())
        return "control/unknown--1";

    const auto& p = pieces[(size_t) piece];
    return p.control != ControlId::none ? "control/" + controlKey (p.control) : "control/unknown-" + juce::String (p.childIndex);
}

juce::String controlSizeKeyOf (int piece)
{
    return "control-size/" + controlKeyOf (piece).fromFirstOccurrenceOf ("control/", false, false);
}
} // namespace soundcontrols

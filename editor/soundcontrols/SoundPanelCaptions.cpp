// The captions' fonts: one per row of captions seen side by side, so that a
// row never mixes sizes, and small enough that each caption shows whole.

#include "editor/soundcontrols/SoundControlsComponent.h"

#include <algorithm>
#include <map>

namespace
{
using soundcontrols::CaptionRow;

bool showsWholeAt (juce::Label& caption, const juce::Font& font)
{
    const auto textArea = caption.getLookAndFeel().getLabelBorderSize (caption).subtractedFrom (caption.getLocalBounds());
    return font.getStringWidthFloat (caption.getText().trim()) <= (float) textArea.getWidth();
}
} // namespace

void SoundControlsComponent::fitCaptionFonts()
{
    const auto& rows = soundcontrols::sliderRows();
    std::map<CaptionRow, std::vector<juce::Label*>> captionsOfRow;

    for (size_t i = 0; i < rows.size() && i < sliders.size(); ++i)
        if (auto* caption = getCaption (sliders[i].get()))
            captionsOfRow[soundcontrols::captionRowOf (rows[i])].push_back (caption);

    for (auto& [row, captions] : captionsOfRow)
    {
        auto height = captionFontHeight;
        const auto& rowCaptions = captions;   // C++17 lambdas cannot capture a structured binding
        const auto allWhole = [&rowCaptions] (float h)
        {
            return std::all_of (rowCaptions.begin(), rowCaptions.end(), [h] (juce::Label* c) { return showsWholeAt (*c, juce::Font (h)); });
        };

        while (row != CaptionRow::none && height > smallestCaptionFontHeight && ! allWhole (height))
            height = juce::jmax (height - 0.5f, smallestCaptionFontHeight);

        for (auto* caption : captions)
            caption->setFont (juce::Font (height));
    }
}

// The layout pass's last steps, on the final bounds: the captions' fonts,
// what the panel paints around its stages and controls, and the layout-edit
// mode's hit zones and overlay.

#include "editor/soundcontrols/PanelLayoutPass.h"

#include <algorithm>

namespace soundcontrols::layoutpass
{
// Slider rows are grouped by caption row. Each group's font shrinks from captionFontHeight in
// steps of 0.5 until every member's trimmed text fits, and never goes below
// smallestCaptionFontHeight.
void LayoutPass::fitCaptionFonts()
{
    const auto& rows = sliderRows();
    std::map<CaptionRow, std::vector<size_t>> rowsOfCaptionRow;

    for (size_t i = 0; i < rows.size(); ++i)
        rowsOfCaptionRow[captionRowOf (rows[i])].push_back (i);

    for (const auto& [captionRow, members] : rowsOfCaptionRow)
    {
        const auto& shown = members;   // C++17 lambdas cannot capture a structured binding
        const auto allWhole = [&] (float height)
        {
            return std::all_of (shown.begin(), shown.end(), [&] (size_t i)
            {
                const auto p = (size_t) pieceOfRow (i);
                // Caption texts supplied by piece take precedence. A piece beyond the end of that
                // vector falls back to the control table's caption.
                const auto& text = p < captionTexts.size() ? captionTexts[p] : rows[i].caption;
                // One captionBorder is taken from each side, so a caption 60 wide leaves 58 for
                // the text.
                const int textWidth = out.captionBounds[p].getWidth() - 2 * captionBorder;
                return juce::Font (height).getStringWidthFloat (text.trim()) <= (float) textWidth;
            });
        };

        auto height = captionFontHeight;

        // If the group first fits at 11, the loop tries 12.5, 12, 11.5 and 11, then stops. A group
        // that never fits stops at 9 and overflows. Rows with CaptionRow::none are never measured
        // and keep 12.5.
        while (captionRow != CaptionRow::none && height > smallestCaptionFontHeight && ! allWhole (height))
            height = juce::jmax (height - 0.5f, smallestCaptionFontHeight);

        for (const auto i : members)
            out.captionFontHeights[(size_t) pieceOfRow (i)] = height;
    }
}

void LayoutPass::placeControlLabels()
{
    // The strip is cut to the panel's height for panels shorter than titleStripHeight.
    const int stripHeight = juce::jmin (size.height, titleStripHeight);
    out.titleStrip = { 0, 0, size.width, stripHeight };
    // The name area is indented 10 pixels from each side. Its width is zero on panels narrower
    // than 20.
    out.soundNameArea = { 10, 0, juce::jmax (0, size.width - 20), stripHeight };

    const auto& rows = sliderRows();

    for (size_t i = 0; i < rows.size(); ++i)
    {
        if (rows[i].group != SliderGroup::velocity)
            continue;

        const auto b = bounds (pieceOfRow (i)).toFloat();
        // The backdrop reaches 2 pixels past each side of the slider and 12 above it, to cover its
        // caption.
        out.velocityBackdrops.push_back ({ b.getX() - 2.0f, b.getY() - 12.0f, b.getWidth() + 4.0f, b.getHeight() + 12.0f });
    }

    // The selector labels are 15 tall and start 18 above the volume knob, so they end 3 pixels
    // above its top.
    const int labelTop = bounds (pieceOf (ControlId::outputVolume)).getY() - 18;
    const auto choke = bounds (pieceOfKind (PieceKind::chokeSelector));
    const auto output = bounds (pieceOfKind (PieceKind::outputSelector));
    out.chokeLabel = { choke.getX(), labelTop, choke.getWidth(), 15 };
    out.outLabel = { output.getX(), labelTop, output.getWidth(), 15 };

    // The type knob is always shown.
    const auto b = bounds (pieceOf (ControlId::filterType));
    const int x = b.getX(), y = b.getY(), w = b.getWidth();
    // The boxes' vertical places use the knob's width, so they sit as on a square knob. With w =
    // 58, the lower boxes (low-pass, band-reject) are at y + 50 and the upper ones at y + 4. The
    // list runs low-pass, band-pass, high-pass, band-reject.
    out.filterLetterBoxes = { { x - 4, y + w - 8, 15, 10 }, { x - 4, y + 4, 15, 10 }, { x + w - 11, y + 4, 15, 10 }, { x + w - 11, y + w - 8, 15, 10 } };
}

void LayoutPass::placeStageRoom()
{
    const int margin = 8;
    // The room is the area below the title strip, less a margin of 8 on every side, clamped at
    // zero so a tiny panel gives an empty room.
    out.stageRoom = { margin, titleStripHeight + margin, juce::jmax (size.width - 2 * margin, 0),
                      juce::jmax (juce::jmax (size.height - titleStripHeight, 0) - 2 * margin, 0) };
}
} // namespace soundcontrols::layoutpass

namespace soundcontrols
{
void placeSectionDecorations (PanelLayout& layout)
{
    // Both maps are cleared first, so a section that is no longer laid out keeps no paint or
    // handles from an earlier call.
    layout.sectionPaint.clear();
    layout.editHandles.clear();

    for (const auto& row : sectionRows())
    {
        const auto found = layout.layoutRects.find (row.section);

        // A section with style none, or with no rectangle, gets no paint. It still gets edit
        // handles below if it has a rectangle.
        if (row.style == PanelStyle::none || found == layout.layoutRects.end())
            continue;

        const auto r = found->second;
        auto& paint = layout.sectionPaint[row.section];
        paint.panel = r;

        // A stage's title and accent bar stand above it; a sub-area's title is inside its top edge.
        if (row.style == PanelStyle::framed)
        {
            // A framed stage's title starts 15 above its top edge and is 16 tall, so it overlaps
            // the frame by 1 pixel. Its accent bar sits 10 pixels in from the left.
            paint.title = { r.getX() + 19, r.getY() - 15, r.getWidth() - 28, 16 };
            paint.accentBar = { (float) r.getX() + 10.0f, (float) r.getY() - 12.0f, 3.0f, 11.0f };
        }
        else
        {
            paint.title = { r.getX() + 9, r.getY() + 3, r.getWidth() - 18, 13 };
        }

        if (! r.isEmpty())
            paint.reach = r.withTop (r.getY() - 15);
    }

    // The header zone is 4 pixels wider than the section on each side and runs from 18 above its
    // top to 8 below it. The tag is 108 × 16, starting 8 in from the left. The 10 × 10 grip ends 2
    // pixels inside the bottom-right corner, well within resizeReach of it.
    for (const auto& [section, r] : layout.layoutRects)
        layout.editHandles[section] = { { r.getX() - 4, r.getY() - 18, juce::jmax (r.getWidth() + 8, 0), 26 },
                                     { r.getX() + 8, r.getY() - 11, 108, 16 },
                                     { r.getRight() - 12, r.getBottom() - 12, 10, 10 } };
}
} // namespace soundcontrols

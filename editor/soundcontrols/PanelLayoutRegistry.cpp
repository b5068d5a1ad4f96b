// The layout pass's later steps: the sub-areas placed around the pieces the
// control table puts in them and moved by the skin inside their parents,
// each control's skin offset (taking over offsets stored under older keys), the resonator
// banks' sliders fitted to their grids, the sample drop area and the
// layout-edit palette's swatches.

#include "editor/soundcontrols/PanelLayoutPass.h"

namespace soundcontrols::layoutpass
{
namespace
{
// Treats an empty rectangle as no contribution: if either side is empty the other is returned, so
// a default Rect or a piece with empty bounds never adds area.
Rect unionIgnoringEmpty (Rect a, Rect b)
{
    if (a.isEmpty())
        return b;

    return b.isEmpty() ? a : a.getUnion (b);
}
} // namespace

// Fits a sub-area around its members. The union of their bounds and captions, grown by
// subAreaMargin, is recorded as the natural place and size. The skin's offset under "<key>/offset"
// and its size under the key then give a snapped position, which clampLowWins fits to the parent's
// rectangle less parentInset on each side, with a span never below zero. Members and captions move
// by the same amount, so they keep their places inside the sub-area. For example, a natural x of
// 100 with an offset of 20 asks for 120; if that survives snapping and clamping, every member
// moves right by 20.
void LayoutPass::placeSubArea (Section section, const std::vector<int>& members)
{
    Rect used;

    for (const int p : members)
    {
        used = unionIgnoringEmpty (used, bounds (p));

        if (hasCaption (p))
            used = unionIgnoringEmpty (used, out.captionBounds[(size_t) p]);
    }

    const auto name = sectionKey (section);
    const auto naturalArea = used.expanded (subAreaMargin);
    out.naturalPositions[section] = naturalArea.getPosition();
    out.naturalSizes[section] = { naturalArea.getWidth(), naturalArea.getHeight() };

    const auto offset = skinOffset (name + "/offset");
    const auto sized = skinSize (name, { naturalArea.getWidth(), naturalArea.getHeight() });
    // The parent must already be in layoutRects; run registers every stage before placeSubAreas.
    const auto parentRect = out.layoutRects[sectionRow (section).parent];
    const int x = layoutclamp::clampLowWins (SkinLayout::snapToGrid (naturalArea.getX() + offset.x), parentRect.getX() + parentInset,
                                             juce::jmax (0, parentRect.getWidth() - 2 * parentInset), sized.width);
    const int y = layoutclamp::clampLowWins (SkinLayout::snapToGrid (naturalArea.getY() + offset.y), parentRect.getY() + parentInset,
                                             juce::jmax (0, parentRect.getHeight() - 2 * parentInset), sized.height);
    const int moveX = x - naturalArea.getX(), moveY = y - naturalArea.getY();

    for (const int p : members)
    {
        bounds (p).translate (moveX, moveY);

        if (hasCaption (p))
            out.captionBounds[(size_t) p].translate (moveX, moveY);
    }

    // Registered with the skin size, while registerRect copies the natural size recorded above in
    // as the minimum size.
    registerRect (section, { x, y, sized.width, sized.height });
}

// Collects, in piece order, every piece whose own section, or any section above it along the
// parent links, is the given one, so pieces of nested sub-areas count for their outer sub-areas
// too; the break lists each piece once.
std::vector<int> LayoutPass::piecesIn (Section section) const
{
    std::vector<int> found;

    for (size_t p = 0; p < pieces.size(); ++p)
        for (auto holder = pieces[p].section; holder != Section::none; holder = sectionRow (holder).parent)
            if (holder == section)
            {
                found.push_back ((int) p);
                break;
            }

    return found;
}

// Sub-areas take their natural place from what they hold; the scope, which
// holds no control, has one of its own.
void LayoutPass::placeSubAreas()
{
    // Rows are handled in sectionRows() order and each reads its parent's registered rectangle, so
    // a parent sub-area has to come before the sub-areas inside it.
    for (const auto& row : sectionRows())
        if (row.parent != Section::none && row.natural.isEmpty())
            placeSubArea (row.section, piecesIn (row.section));
}

// Replaces the minimum size of synthesis, first set by registerRect from its natural size. The new
// minimum reaches from its top-left corner to the right and bottom edges of the sub-areas
// registered under it, plus parentInset, never below 120 by 72. Sub-areas reaching x 900 in a
// synthesis at x 40 need a width of 860 plus parentInset.
void LayoutPass::limitSynthesisToItsSubAreas (Rect synthesis)
{
    Rect subAreas;

    for (const auto& [area, parent] : out.layoutParents)
        if (parent == Section::synthesis)
            subAreas = subAreas.isEmpty() ? out.layoutRects[area] : subAreas.getUnion (out.layoutRects[area]);

    if (! subAreas.isEmpty())
        out.layoutMinSizes[Section::synthesis] = { juce::jmax (120, subAreas.getRight() + parentInset - synthesis.getX()),
                                     juce::jmax (72, subAreas.getBottom() + parentInset - synthesis.getY()) };
}

// Records each control's bounds, after the stages and sub-area moves, as its anchor, together with
// its section. applyControlOffsets works only from these anchors. Non-control pieces and pieces
// outside any section get no anchor and so no skin offset.
void LayoutPass::captureControlAnchors()
{
    for (size_t p = 0; p < pieces.size(); ++p)
    {
        if (! pieces[p].isControl || pieces[p].section == Section::none)
            continue;

        out.controlAnchors[(int) p] = bounds ((int) p);
        out.controlSections[(int) p] = pieces[p].section;
    }
}

// When the control's current key has no stored position, copies a position stored under the older
// "control/<childIndex>" key, snapped, into movedPositions under the new key; skinPosition reads
// movedPositions before the stored positions. Keys starting with "control/unknown-" are left
// alone.
void LayoutPass::takeOverOlderPosition (int p, const juce::String& key)
{
    if (key.startsWith ("control/unknown-") || skin.positions.find (key) != skin.positions.end())
        return;

    const auto old = skin.positions.find ("control/" + juce::String (pieces[(size_t) p].childIndex));

    if (old != skin.positions.end())
        out.movedPositions[key] = { SkinLayout::snapToGrid (old->second.x), SkinLayout::snapToGrid (old->second.y) };
}

// A size stored under the new key with a positive width wins. Otherwise a positive size under the
// older per-bank key, numbered from 1 (bank 0 reads "resonator-grid-1"), is copied into movedSizes
// for skinSize to find.
void LayoutPass::takeOverOlderGridSize (int bank, const juce::String& sizeKey)
{
    const auto stored = skin.sizes.find (sizeKey);

    if (stored != skin.sizes.end() && stored->second.width > 0)
        return;

    const auto old = skin.sizes.find ("control-size/resonator-grid-" + juce::String (bank + 1));

    if (old != skin.sizes.end() && old->second.width > 0 && old->second.height > 0)
        out.movedSizes[sizeKey] = { juce::jmax (old->second.width, 1), juce::jmax (old->second.height, 1) };
}

// Moves each anchored control by its skin offset inside the inner area of its section's registered
// rectangle, or of an empty rectangle if the section was never registered. Its caption shifts by
// the distance the control actually moved. Only resonator grids also take a size from the skin;
// every other control keeps its anchor's size.
void LayoutPass::applyControlOffsets()
{
    for (const auto& [p, anchor] : out.controlAnchors)
    {
        const auto sectionRect = out.layoutRects.find (out.controlSections[p]);
        const auto inner = layoutclamp::innerArea (sectionRect != out.layoutRects.end() ? sectionRect->second : Rect());
        const auto key = controlKeyOf (p);
        takeOverOlderPosition (p, key);

        Size controlSize { anchor.getWidth(), anchor.getHeight() };

        if (pieces[(size_t) p].kind == PieceKind::resonatorGrid)
        {
            const auto sizeKey = controlSizeKeyOf (p);
            takeOverOlderGridSize (pieces[(size_t) p].bank, sizeKey);
            controlSize = skinSize (sizeKey, controlSize);
        }

        const auto offset = skinOffset (key);
        const int x = layoutclamp::clampStart (anchor.getX() + offset.x, inner.getX(), inner.getWidth(), controlSize.width);
        const int y = layoutclamp::clampStart (anchor.getY() + offset.y, inner.getY(), inner.getHeight(), controlSize.height);
        bounds (p) = { x, y, controlSize.width, controlSize.height };

        if (hasCaption (p))
            out.captionBounds[(size_t) p].translate (x - anchor.getX(), y - anchor.getY());
    }
}

// Runs after applyControlOffsets, where a grid may have taken a skin size. Each bank's four
// sliders get the grid's width less 38, at least 64: a 214-wide grid gives 176, and a 90-wide one
// gives 64. The bank sub-area's minimum then reaches the grid, the highpass, shift and level
// sliders and the level caption, plus parentInset, never below 160 by 80.
void LayoutPass::fitBankSlidersToTheirGrids()
{
    for (int bank = 0; bank < numBanks; ++bank)
    {
        const auto gridBounds = bounds (bankPiece (bank, BankRole::grid));

        for (auto role : { BankRole::highpass, BankRole::shift, BankRole::level, BankRole::pan })
            bounds (bankPiece (bank, role)).setWidth (juce::jmax (64, gridBounds.getWidth() - 38));

        const auto bankSection = resonatorBankSection (bank);

        if (const auto area = out.layoutRects.find (bankSection); area != out.layoutRects.end())
        {
            const auto level = bankPiece (bank, BankRole::level);
            const auto used = gridBounds.getUnion (bounds (bankPiece (bank, BankRole::highpass)))
                                  .getUnion (bounds (bankPiece (bank, BankRole::shift)))
                                  .getUnion (bounds (level))
                                  .getUnion (out.captionBounds[(size_t) level]);

            out.layoutMinSizes[bankSection] = { juce::jmax (160, used.getRight() + parentInset - area->second.getX()),
                                         juce::jmax (80, used.getBottom() + parentInset - area->second.getY()) };
        }
    }
}

// Lays swatches left to right from size.width - 335 out of a 320-pixel budget. Each swatch takes
// up to 62 and each gap up to 3 from what is left, so once the budget runs out later swatches
// narrow to nothing. With five groups, the first four are 62 wide and the fifth is 60. The frame
// wraps a 56-wide title, a gap, the row and a gap, 382 in all, and the edit banner is
// right-aligned to the frame.
void LayoutPass::placePaletteSwatches()
{
    const auto& groups = colourGroups();
    constexpr int rowWidth = 320, top = 72, height = 26, titleWidth = 56, gap = 3, margin = 4;
    const int rowLeft = size.width - 335;
    int x = rowLeft, left = rowWidth;

    for (size_t i = 0; i < groups.size(); ++i)
    {
        const int swatchWidth = juce::jmin (62, left);
        left -= swatchWidth;
        out.paletteSwatches.push_back ({ groups[i].group, groups[i].label, { x, top, swatchWidth, height } });
        x += swatchWidth;

        if (i + 1 < groups.size())
        {
            const int step = juce::jmin (gap, left);
            left -= step;
            x += step;
        }
    }

    out.paletteFrame = { rowLeft - gap - titleWidth, top - margin, titleWidth + gap + rowWidth + gap, height + 2 * margin };
    out.paletteTitle = out.paletteFrame.withWidth (titleWidth);
    out.editBanner = { out.paletteFrame.getRight() - 278, 40, 278, 24 };
}

// Runs after the offsets and grid fitting, so it wraps the oscillator pieces where they finally
// sit. It takes the decay, shape and FM knobs and the envelope display, lifted 20 for captions,
// adds the waveform box, load button and waveform display, and grows the result by 8 on every
// side.
Rect LayoutPass::oscillatorDropArea()
{
    Rect knobs;

    for (const int p : { pieceOf (ControlId::oscDecay), pieceOf (ControlId::oscShape), pieceOf (ControlId::oscFm),
                         pieceOfKind (PieceKind::oscEnvelopeDisplay) })
        knobs = unionIgnoringEmpty (knobs, bounds (p));

    // Room for the knobs' captions above them.
    if (! knobs.isEmpty())
        knobs = knobs.withTop (knobs.getY() - 20);

    auto area = knobs;

    for (const auto kind : { PieceKind::waveformBox, PieceKind::loadButton, PieceKind::waveformDisplay })
        area = unionIgnoringEmpty (area, bounds (pieceOfKind (kind)));

    return area.expanded (8);
}
} // namespace soundcontrols::layoutpass

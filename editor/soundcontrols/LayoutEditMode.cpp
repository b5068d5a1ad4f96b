// The layout-edit mode's presses, drags and releases: moving and resizing
// stages, sub-sections and controls on the 8-pixel grid, picking section
// colours, and writing every change into the skin at once.

#include "editor/soundcontrols/LayoutEditMode.h"
#include "editor/soundcontrols/LayoutClamp.h"

#include <limits>

namespace
{
using soundcontrols::BankRole;
using soundcontrols::Section;

// Smallest pixel width and height a resized control can take; they also floor the maximum, so the
// maximum is never below the minimum.
constexpr int gridMinimumWidth = 160, gridMinimumHeight = 80;
// Minimum for a section with no stored minimum, in canvas units, converted with toPixels.
constexpr SkinLayout::Size fallbackMinimum { 120, 72 };

// Limits a value to [low, high]; below low gives low, otherwise at most high.
int limit (int value, int low, int high)
{
    // When high < low, low wins only for values under low: limit (5, 10, 8) gives 10, limit (12,
    // 10, 8) gives 8.
    return value < low ? low : juce::jmin (value, high);
}
} // namespace

LayoutEditMode::LayoutEditMode (SkinLayout& skinToEdit, const soundcontrols::PanelLayout& layoutToRead, Requests panelRequests)
    : skin (skinToEdit), layout (layoutToRead), requests (std::move (panelRequests))
{
}

// Requests the panel gave no handler for are skipped.
void LayoutEditMode::request (const std::function<void()>& what) const
{
    if (what != nullptr)
        what();
}

void LayoutEditMode::setOn (bool on)
{
    // Only leaving the mode writes the laid-out rectangles into the skin; turning it on, or off
    // again, writes nothing.
    if (layoutEditing && ! on)
        saveLayoutToSkin();

    layoutEditing = on;
    // Any drag in progress is dropped.
    dragSection = Section::none;
    dragPiece = -1;
    request (requests.repaint);
}

void LayoutEditMode::writeSectionSize (Section section, juce::Rectangle<int> rect)
{
    // Pixels back to canvas units, at least 1 so that a stored size is never zero.
    skin.setSize (soundcontrols::sectionKey (section), { juce::jmax (layout.toCanvas (rect.getWidth()), 1), juce::jmax (layout.toCanvas (rect.getHeight()), 1) });
}

void LayoutEditMode::writeSectionPosition (Section section, juce::Rectangle<int> rect)
{
    const auto name = soundcontrols::sectionKey (section);
    const auto natural = layout.naturalPositions.find (section);

    // A stage without a layout parent stores its absolute canvas position; a sub-section stores an
    // offset from its natural position under its name plus "/offset", written straight into the
    // map and then saved. A sub-section without a natural position writes nothing.
    if (layout.layoutParents.find (section) == layout.layoutParents.end())
    {
        skin.setPosition (name, { layout.toCanvas (rect.getX()), layout.toCanvas (rect.getY()) });
    }
    else if (natural != layout.naturalPositions.end())
    {
        skin.positions[name + "/offset"] = { layout.toCanvas (rect.getX() - natural->second.x), layout.toCanvas (rect.getY() - natural->second.y) };
        skin.save();
    }
}

void LayoutEditMode::saveLayoutToSkin()
{
    // A copy: writing may lay the panel out again.
    const auto rects = layout.layoutRects;

    for (const auto& [section, rect] : rects)
    {
        // Only sections with a natural position are written.
        if (layout.naturalPositions.find (section) == layout.naturalPositions.end())
            continue;

        writeSectionSize (section, rect);
        writeSectionPosition (section, rect);
    }
}

//==============================================================================
bool LayoutEditMode::press (juce::Point<int> position, int piece)
{
    if (! layoutEditing)
        return false;

    // Precedence: palette swatch, then a section's resize corner, then a control, then a section
    // header. In edit mode the press counts as handled even when it hits nothing.
    if (! pressPaletteSwatch (position) && ! pressSectionCorner (position) && ! pressControl (piece, position))
        pressSectionHeader (position);

    return true;
}

bool LayoutEditMode::pressPaletteSwatch (juce::Point<int> position)
{
    for (const auto& swatch : layout.paletteSwatches)
    {
        if (! swatch.bounds.contains (position))
            continue;

        // Remembered so that the colour later passed to pickColour goes into this group's palette
        // entry.
        editingPaletteEntry = soundcontrols::colourGroupKey (swatch.group);

        if (requests.chooseColour != nullptr)
            requests.chooseColour (swatch.bounds, groupColourIn (skin, swatch.group));

        return true;
    }

    return false;
}

bool LayoutEditMode::pressSectionCorner (juce::Point<int> position)
{
    const auto section = layout.sectionWithCornerNear (position);

    if (section == Section::none)
        return false;

    dragSection = section;
    dragResizing = true;
    dragStartMouse = position;

    // A resize starts from the stored canvas size, or else from the natural pixel size converted
    // to canvas units; a section with neither starts from a default Size.
    if (const auto stored = skin.sizes.find (soundcontrols::sectionKey (section)); stored != skin.sizes.end())
    {
        dragStartSize = stored->second;
    }
    else
    {
        const auto natural = layout.naturalSizes.find (section);
        const auto size = natural != layout.naturalSizes.end() ? natural->second : SkinLayout::Size {};
        dragStartSize = { layout.toCanvas (size.width), layout.toCanvas (size.height) };
    }

    request (requests.repaint);
    return true;
}

bool LayoutEditMode::pressControl (int piece, juce::Point<int> position)
{
    if (layout.controlAnchors.find (piece) == layout.controlAnchors.end())
        return false;

    dragPiece = piece;
    dragControlStartBounds = layout.boundsOf (piece);
    // at throws std::out_of_range unless every anchored piece also has a section.
    dragControlSection = layout.controlSections.at (piece);
    dragStartMouse = position;
    // Whether the press hit the control's resize handle decides for the whole drag whether it
    // resizes or moves.
    dragControlResizing = layout.resizesPieceAt (piece, position);
    request (requests.repaint);
    return true;
}

bool LayoutEditMode::pressSectionHeader (juce::Point<int> position)
{
    const auto section = layout.sectionWithHeaderAt (position);

    if (section == Section::none)
        return false;

    dragSection = section;
    dragResizing = false;
    dragStartMouse = position;
    // at throws unless the header's section has a layout rectangle.
    dragStartPosition = layout.layoutRects.at (section).getPosition();
    request (requests.repaint);
    return true;
}

void LayoutEditMode::drag (juce::Point<int> position)
{
    // Nothing moves unless a press picked a control or a section.
    if (! layoutEditing || (dragPiece < 0 && dragSection == Section::none))
        return;

    // Measured from the press, not from the previous drag, so every step is worked out again from
    // the starting bounds.
    const auto distance = position - dragStartMouse;

    // A control drag takes precedence over a section drag.
    if (dragPiece >= 0)
        dragControlBy (distance);
    else
        dragSectionBy (distance);

    // The changes are in the skin; the panel lays itself out again from it.
    request (requests.layOutAgain);
}

void LayoutEditMode::dragControlBy (juce::Point<int> distance)
{
    const int piece = dragPiece;
    const auto section = layout.layoutRects.find (dragControlSection);
    // A control whose section has no rectangle gets an empty inner area.
    const auto inner = layoutclamp::innerArea (section != layout.layoutRects.end() ? section->second : juce::Rectangle<int>());
    const auto start = dragControlStartBounds;

    if (dragControlResizing)
    {
        // The top-left stays put and the bottom-right edge follows the mouse, snapped to the grid;
        // the maximum reaches the inner edge, e.g. start x 40 with inner right 300 allows 260.
        const int maxWidth = juce::jmax (gridMinimumWidth, inner.getRight() - start.getX());
        const int maxHeight = juce::jmax (gridMinimumHeight, inner.getBottom() - start.getY());
        const int w = SkinLayout::snapToGrid (start.getRight() + distance.x) - start.getX();
        const int h = SkinLayout::snapToGrid (start.getBottom() + distance.y) - start.getY();
        skin.setSize (soundcontrols::controlSizeKeyOf (piece),
                                  { limit (w, gridMinimumWidth, maxWidth), limit (h, gridMinimumHeight, maxHeight) });
        return;
    }

    // Moving keeps the control inside its section's inner area; when it is larger than that area,
    // low + room - length wins. Inner x 10, width 100 and a control 40 wide asked for x 90 give
    // 70.
    const int x = layoutclamp::clampStart (start.getX() + distance.x, inner.getX(), inner.getWidth(), start.getWidth());
    const int y = layoutclamp::clampStart (start.getY() + distance.y, inner.getY(), inner.getHeight(), start.getHeight());
    const auto anchor = layout.controlAnchors.find (piece);
    const auto anchorBounds = anchor != layout.controlAnchors.end() ? anchor->second : juce::Rectangle<int>();
    // Stored relative to the control's anchor, in canvas units.
    skin.setPosition (soundcontrols::controlKeyOf (piece),
                                  { layout.toCanvas (x - anchorBounds.getX()), layout.toCanvas (y - anchorBounds.getY()) });
}

void LayoutEditMode::dragSectionBy (juce::Point<int> distance)
{
    const auto& rects = layout.layoutRects;
    const auto found = rects.find (dragSection);
    const auto rect = found != rects.end() ? found->second : juce::Rectangle<int>();
    const auto parent = layout.layoutParents.find (dragSection);
    // A parent counts only when it has a layout rectangle.
    const bool hasParent = parent != layout.layoutParents.end() && rects.count (parent->second) != 0;
    const auto parentRect = hasParent ? rects.at (parent->second) : juce::Rectangle<int>();

    if (dragResizing)
    {
        const auto storedMinimum = layout.layoutMinSizes.find (dragSection);
        const auto minimum = storedMinimum != layout.layoutMinSizes.end() ? storedMinimum->second : fallbackMinimum;
        const int minWidth = layout.toPixels (minimum.width), minHeight = layout.toPixels (minimum.height);
        // A sub-section may grow up to its parent's inner edge; a stage has no upper limit.
        const int maxWidth = hasParent ? juce::jmax (minWidth, layoutclamp::innerArea (parentRect).getRight() - rect.getX())
                                       : std::numeric_limits<int>::max();
        const int maxHeight = hasParent ? juce::jmax (minHeight, layoutclamp::innerArea (parentRect).getBottom() - rect.getY())
                                        : std::numeric_limits<int>::max();
        // The stored size at the press times layoutScale gives pixels, plus the mouse travel; then
        // the right and bottom edges are snapped to the grid.
        const int w = juce::roundToInt ((float) dragStartSize.width * layout.layoutScale + (float) distance.x);
        const int h = juce::roundToInt ((float) dragStartSize.height * layout.layoutScale + (float) distance.y);
        const int snappedWidth = SkinLayout::snapToGrid (rect.getX() + w) - rect.getX();
        const int snappedHeight = SkinLayout::snapToGrid (rect.getY() + h) - rect.getY();
        skin.setSize (soundcontrols::sectionKey (dragSection), { layout.toCanvas (limit (snappedWidth, minWidth, maxWidth)),
                                                 layout.toCanvas (limit (snappedHeight, minHeight, maxHeight)) });
        return;
    }

    int x = dragStartPosition.x + distance.x, y = dragStartPosition.y + distance.y;

    if (hasParent)
    {
        const auto inner = layoutclamp::innerArea (parentRect);
        const int highX = inner.getRight() - rect.getWidth(), highY = inner.getBottom() - rect.getHeight();
        // Limited before snapping so the snap starts inside the allowed range, and again after it
        // in case snapping stepped past an edge.
        x = limit (SkinLayout::snapToGrid (limit (x, inner.getX(), highX)), inner.getX(), highX);
        y = limit (SkinLayout::snapToGrid (limit (y, inner.getY(), highY)), inner.getY(), highY);
        writeSectionPosition (dragSection, rect.withPosition (x, y));
        return;
    }

    // Stages move within stageRoom without snapping.
    const auto room = layout.stageRoom;
    x = limit (x, room.getX(), room.getRight() - rect.getWidth());
    y = limit (y, room.getY(), room.getBottom() - rect.getHeight());
    writeSectionPosition (dragSection, rect.withPosition (x, y));
}

void LayoutEditMode::release()
{
    const auto& pieces = soundcontrols::panelPieces();
    // The bank of the dragged control, or -1 with no control or a piece outside the list.
    const int controlBank = dragPiece >= 0 && (size_t) dragPiece < pieces.size() ? pieces[(size_t) dragPiece].bank : -1;
    dragPiece = -1;
    dragControlSection = Section::none;
    dragControlResizing = false;

    if (controlBank >= 0)
    {
        // The other banks copy the changed bank's control layout, and the panel lays out again.
        mirrorResonatorBank (controlBank);
        request (requests.layOutAgain);
    }

    if (dragSection == Section::none)
        return;

    // The final rectangle is written once more, so the skin matches what is on screen.
    if (const auto rect = layout.layoutRects.find (dragSection); rect != layout.layoutRects.end())
    {
        if (dragResizing)
            writeSectionSize (dragSection, rect->second);
        else
            writeSectionPosition (dragSection, rect->second);
    }

    // Releasing a resonator bank's section mirrors its layout into the other banks.
    if (const int bank = soundcontrols::resonatorBankOf (dragSection); bank >= 0)
    {
        mirrorResonatorBank (bank);
        request (requests.layOutAgain);
    }

    // Cleared only now because resonatorBankOf above needs the dragged section.
    dragSection = Section::none;
    dragResizing = false;
    request (requests.repaint);
}

void LayoutEditMode::mirrorResonatorBank (int bank)
{
    if (bank < 0 || bank >= soundcontrols::numBanks)
        return;

    const auto stored = skin.sizes.find (soundcontrols::sectionKey (soundcontrols::resonatorBankSection (bank)));
    const auto size = stored != skin.sizes.end() ? stored->second : SkinLayout::Size {};

    for (int other = 0; other < soundcontrols::numBanks; ++other)
    {
        if (other == bank)
            continue;

        // The size is copied only when the source bank has a positive stored size; the five
        // control roles are copied either way.
        if (size.width > 0 && size.height > 0)
            skin.setSize (soundcontrols::sectionKey (soundcontrols::resonatorBankSection (other)), size);

        for (auto role : { BankRole::grid, BankRole::level, BankRole::highpass, BankRole::shift, BankRole::pan })
            copyControlLayout (soundcontrols::bankPiece (bank, role), soundcontrols::bankPiece (other, role));
    }
}

void LayoutEditMode::copyControlLayout (int fromPiece, int toPiece)
{

    // Only stored entries are copied; a source without one leaves the target as it was.
    if (const auto position = skin.positions.find (soundcontrols::controlKeyOf (fromPiece)); position != skin.positions.end())
        skin.setPosition (soundcontrols::controlKeyOf (toPiece), position->second);

    if (const auto size = skin.sizes.find (soundcontrols::controlSizeKeyOf (fromPiece));
        size != skin.sizes.end() && size->second.width > 0 && size->second.height > 0)
        skin.setSize (soundcontrols::controlSizeKeyOf (toPiece), size->second);
}

//==============================================================================
void LayoutEditMode::pickColour (juce::Colour colour)
{
    // Ignored until a palette swatch has been pressed.
    if (editingPaletteEntry.isEmpty())
        return;

    // Palette colours are always stored opaque.
    skin.palette[editingPaletteEntry] = colour.withAlpha (1.0f);
    skin.save();
    request (requests.repaint);
}

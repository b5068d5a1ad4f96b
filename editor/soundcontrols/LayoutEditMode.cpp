// The layout-edit mode's presses, drags and releases: moving and resizing
// stages, sub-sections and controls on the 8-pixel grid, picking section
// colours, and writing every change into the skin at once.

#include "editor/soundcontrols/LayoutEditMode.h"
#include "editor/soundcontrols/LayoutClamp.h"
#include "editor/soundcontrols/SoundControlsComponent.h"

#include <juce_gui_extra/juce_gui_extra.h>

#include <limits>

namespace
{
using soundcontrols::BankRole;

constexpr int cornerReach = 22;
constexpr int gridMinimumWidth = 160, gridMinimumHeight = 80;
constexpr SkinLayout::Size fallbackMinimum { 120, 72 };

// The colour selector of a palette swatch. Its changes reach the panel only
// while the panel exists: a host may close the editor while it is open (the
// call-out, a child of the panel, then stops being modal and goes by itself).
class PaletteColourSelector : public juce::ColourSelector, private juce::ChangeListener
{
public:
    explicit PaletteColourSelector (SoundControlsComponent& owner)
        : juce::ColourSelector (showColourAtTop | editableColour | showSliders | showColourspace, 6, 6), panel (&owner)
    {
        addChangeListener (this);
    }

    ~PaletteColourSelector() override { removeChangeListener (this); }

private:
    void changeListenerCallback (juce::ChangeBroadcaster* source) override
    {
        if (panel != nullptr)
            panel->layoutEditor.changeListenerCallback (source);
    }

    juce::Component::SafePointer<SoundControlsComponent> panel;
};

// Truncated distance, as the corner grips measure it.
int distanceBetween (juce::Point<int> a, juce::Point<int> b)
{
    return (int) a.toDouble().getDistanceFrom (b.toDouble());
}

// Limits a value to [low, high]; below low gives low, otherwise at most high.
int limit (int value, int low, int high)
{
    return value < low ? low : juce::jmin (value, high);
}

} // namespace

LayoutEditMode::LayoutEditMode (SoundControlsComponent& owner) : panel (owner)
{
}

void LayoutEditMode::setOn (bool on)
{
    if (layoutEditing && ! on)
        saveLayoutToSkin();

    layoutEditing = on;
    dragSection = soundcontrols::Section::none;
    dragControl = nullptr;
    panel.oscilloscope->setInterceptsMouseClicks (! on, ! on);
    panel.repaint();
}

void LayoutEditMode::writeSectionSize (soundcontrols::Section section, juce::Rectangle<int> rect)
{
    const auto& layout = panel.layout;
    panel.skinLayout.setSize (soundcontrols::sectionKey (section), { juce::jmax (layout.toCanvas (rect.getWidth()), 1), juce::jmax (layout.toCanvas (rect.getHeight()), 1) });
}

void LayoutEditMode::writeSectionPosition (soundcontrols::Section section, juce::Rectangle<int> rect)
{
    const auto& layout = panel.layout;
    auto& skin = panel.skinLayout;
    const auto name = soundcontrols::sectionKey (section);
    const auto natural = layout.naturalPositions.find (section);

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
    const auto rects = panel.layout.layoutRects;

    for (const auto& [name, rect] : rects)
    {
        if (panel.layout.naturalPositions.find (name) == panel.layout.naturalPositions.end())
            continue;

        writeSectionSize (name, rect);
        writeSectionPosition (name, rect);
    }
}

//==============================================================================
bool LayoutEditMode::mouseDown (const juce::MouseEvent& e)
{
    if (! layoutEditing)
        return false;

    const auto position = e.getEventRelativeTo (&panel).getPosition();

    if (! pressPaletteSwatch (position) && ! pressSectionCorner (position) && ! pressControl (e, position))
        pressSectionHeader (position);

    return true;
}

bool LayoutEditMode::pressPaletteSwatch (juce::Point<int> position)
{
    for (const auto& swatch : panel.layout.paletteSwatches)
    {
        if (! swatch.bounds.contains (position))
            continue;

        editingPaletteEntry = soundcontrols::colourGroupKey (swatch.group);

        auto selector = std::make_unique<PaletteColourSelector> (panel);
        selector->setSize (300, 360);
        selector->setCurrentColour (panel.getGroupColour (swatch.group), juce::dontSendNotification);
        juce::CallOutBox::launchAsynchronously (std::move (selector), swatch.bounds, &panel);
        return true;
    }

    return false;
}

bool LayoutEditMode::pressSectionCorner (juce::Point<int> position)
{
    const auto& layout = panel.layout;
    const auto section = layoutclamp::smallestWhere (layout.layoutRects, [position] (juce::Rectangle<int> rect)
                                                     { return distanceBetween (rect.getBottomRight(), position) < cornerReach; });

    if (section == soundcontrols::Section::none)
        return false;

    dragSection = section;
    dragResizing = true;
    dragStartMouse = position;

    if (const auto stored = panel.skinLayout.sizes.find (soundcontrols::sectionKey (section)); stored != panel.skinLayout.sizes.end())
    {
        dragStartSize = stored->second;
    }
    else
    {
        const auto natural = layout.naturalSizes.find (section);
        const auto size = natural != layout.naturalSizes.end() ? natural->second : SkinLayout::Size {};
        dragStartSize = { layout.toCanvas (size.width), layout.toCanvas (size.height) };
    }

    panel.repaint();
    return true;
}

bool LayoutEditMode::pressControl (const juce::MouseEvent& e, juce::Point<int> position)
{
    const int piece = panel.pieceIndexOf (e.originalComponent);
    const auto& layout = panel.layout;

    if (layout.controlAnchors.find (piece) == layout.controlAnchors.end())
        return false;

    auto* control = e.originalComponent;
    dragControl = control;
    dragControlStartBounds = control->getBounds();
    dragControlSection = layout.controlSections.at (piece);
    dragStartMouse = position;
    dragControlResizing = soundcontrols::panelPieces()[(size_t) piece].kind == soundcontrols::PieceKind::resonatorGrid
                       && distanceBetween (dragControlStartBounds.getBottomRight(), position) < cornerReach;
    panel.repaint();
    return true;
}

bool LayoutEditMode::pressSectionHeader (juce::Point<int> position)
{
    const auto section = layoutclamp::smallestWhere (panel.layout.layoutRects, [position] (juce::Rectangle<int> rect)
    {
        return juce::Rectangle<int> (rect.getX() - 4, rect.getY() - 18, juce::jmax (rect.getWidth() + 8, 0), 26).contains (position);
    });

    if (section == soundcontrols::Section::none)
        return false;

    dragSection = section;
    dragResizing = false;
    dragStartMouse = position;
    dragStartPosition = panel.layout.layoutRects.at (section).getPosition();
    panel.repaint();
    return true;
}

void LayoutEditMode::mouseDrag (const juce::MouseEvent& e)
{
    if (! layoutEditing || (dragControl == nullptr && dragSection == soundcontrols::Section::none))
        return;

    const auto distance = e.getEventRelativeTo (&panel).getPosition() - dragStartMouse;

    if (dragControl != nullptr)
        dragControlBy (distance);
    else
        dragSectionBy (distance);

    panel.resized();
    panel.repaint();
}

void LayoutEditMode::dragControlBy (juce::Point<int> distance)
{
    const auto& layout = panel.layout;
    const int piece = panel.pieceIndexOf (dragControl);
    const auto section = layout.layoutRects.find (dragControlSection);
    const auto inner = layoutclamp::innerArea (section != layout.layoutRects.end() ? section->second : juce::Rectangle<int>());
    const auto start = dragControlStartBounds;

    if (dragControlResizing)
    {
        const int maxWidth = juce::jmax (gridMinimumWidth, inner.getRight() - start.getX());
        const int maxHeight = juce::jmax (gridMinimumHeight, inner.getBottom() - start.getY());
        const int w = SkinLayout::snapToGrid (start.getRight() + distance.x) - start.getX();
        const int h = SkinLayout::snapToGrid (start.getBottom() + distance.y) - start.getY();
        panel.skinLayout.setSize (soundcontrols::controlSizeKeyOf (piece),
                                  { limit (w, gridMinimumWidth, maxWidth), limit (h, gridMinimumHeight, maxHeight) });
        return;
    }

    const int x = layoutclamp::clampStart (start.getX() + distance.x, inner.getX(), inner.getWidth(), start.getWidth());
    const int y = layoutclamp::clampStart (start.getY() + distance.y, inner.getY(), inner.getHeight(), start.getHeight());
    const auto anchor = layout.controlAnchors.find (piece);
    const auto anchorBounds = anchor != layout.controlAnchors.end() ? anchor->second : juce::Rectangle<int>();
    panel.skinLayout.setPosition (soundcontrols::controlKeyOf (piece),
                                  { layout.toCanvas (x - anchorBounds.getX()), layout.toCanvas (y - anchorBounds.getY()) });
}

void LayoutEditMode::dragSectionBy (juce::Point<int> distance)
{
    const auto& layout = panel.layout;
    const auto& rects = layout.layoutRects;
    const auto found = rects.find (dragSection);
    const auto rect = found != rects.end() ? found->second : juce::Rectangle<int>();
    const auto parent = layout.layoutParents.find (dragSection);
    const bool hasParent = parent != layout.layoutParents.end() && rects.count (parent->second) != 0;
    const auto parentRect = hasParent ? rects.at (parent->second) : juce::Rectangle<int>();

    if (dragResizing)
    {
        const auto storedMinimum = layout.layoutMinSizes.find (dragSection);
        const auto minimum = storedMinimum != layout.layoutMinSizes.end() ? storedMinimum->second : fallbackMinimum;
        const int minWidth = layout.toPixels (minimum.width), minHeight = layout.toPixels (minimum.height);
        const int maxWidth = hasParent ? juce::jmax (minWidth, layoutclamp::innerArea (parentRect).getRight() - rect.getX())
                                       : std::numeric_limits<int>::max();
        const int maxHeight = hasParent ? juce::jmax (minHeight, layoutclamp::innerArea (parentRect).getBottom() - rect.getY())
                                        : std::numeric_limits<int>::max();
        const int w = juce::roundToInt ((float) dragStartSize.width * layout.layoutScale + (float) distance.x);
        const int h = juce::roundToInt ((float) dragStartSize.height * layout.layoutScale + (float) distance.y);
        const int snappedWidth = SkinLayout::snapToGrid (rect.getX() + w) - rect.getX();
        const int snappedHeight = SkinLayout::snapToGrid (rect.getY() + h) - rect.getY();
        panel.skinLayout.setSize (soundcontrols::sectionKey (dragSection), { layout.toCanvas (limit (snappedWidth, minWidth, maxWidth)),
                                                 layout.toCanvas (limit (snappedHeight, minHeight, maxHeight)) });
        return;
    }

    int x = dragStartPosition.x + distance.x, y = dragStartPosition.y + distance.y;

    if (hasParent)
    {
        const auto inner = layoutclamp::innerArea (parentRect);
        const int highX = inner.getRight() - rect.getWidth(), highY = inner.getBottom() - rect.getHeight();
        x = limit (SkinLayout::snapToGrid (limit (x, inner.getX(), highX)), inner.getX(), highX);
        y = limit (SkinLayout::snapToGrid (limit (y, inner.getY(), highY)), inner.getY(), highY);
        writeSectionPosition (dragSection, rect.withPosition (x, y));
        return;
    }

    // A stage stays inside the panel below the title strip.
    const int strip = soundcontrols::titleStripHeight;
    const int roomWidth = juce::jmax (panel.getWidth() - 16, 0);
    const int roomHeight = juce::jmax (juce::jmax (panel.getHeight() - strip, 0) - 16, 0);
    x = limit (x, 8, 8 + roomWidth - rect.getWidth());
    y = limit (y, strip + 8, strip + 8 + roomHeight - rect.getHeight());
    writeSectionPosition (dragSection, rect.withPosition (x, y));
}

void LayoutEditMode::mouseUp (const juce::MouseEvent&)
{
    const int controlBank = panel.getResonatorBankIndex (dragControl);
    dragControl = nullptr;
    dragControlSection = soundcontrols::Section::none;
    dragControlResizing = false;

    if (controlBank >= 0)
    {
        mirrorResonatorBank (controlBank);
        panel.resized();
    }

    if (dragSection == soundcontrols::Section::none)
        return;

    if (const auto rect = panel.layout.layoutRects.find (dragSection); rect != panel.layout.layoutRects.end())
    {
        if (dragResizing)
            writeSectionSize (dragSection, rect->second);
        else
            writeSectionPosition (dragSection, rect->second);
    }

    if (const int bank = soundcontrols::resonatorBankOf (dragSection); bank >= 0)
    {
        mirrorResonatorBank (bank);
        panel.resized();
    }

    dragSection = soundcontrols::Section::none;
    dragResizing = false;
    panel.repaint();
}

void LayoutEditMode::mirrorResonatorBank (int bank)
{
    if (bank < 0 || bank >= soundcontrols::numBanks)
        return;

    auto& skin = panel.skinLayout;
    const auto stored = skin.sizes.find (soundcontrols::sectionKey (soundcontrols::resonatorBankSection (bank)));
    const auto size = stored != skin.sizes.end() ? stored->second : SkinLayout::Size {};

    for (int other = 0; other < soundcontrols::numBanks; ++other)
    {
        if (other == bank)
            continue;

        if (size.width > 0 && size.height > 0)
            skin.setSize (soundcontrols::sectionKey (soundcontrols::resonatorBankSection (other)), size);

        for (auto role : { BankRole::grid, BankRole::level, BankRole::highpass, BankRole::shift, BankRole::pan })
            copyControlLayout (soundcontrols::bankPiece (bank, role), soundcontrols::bankPiece (other, role));
    }
}

void LayoutEditMode::copyControlLayout (int fromPiece, int toPiece)
{
    auto& skin = panel.skinLayout;

    if (const auto position = skin.positions.find (soundcontrols::controlKeyOf (fromPiece)); position != skin.positions.end())
        skin.setPosition (soundcontrols::controlKeyOf (toPiece), position->second);

    if (const auto size = skin.sizes.find (soundcontrols::controlSizeKeyOf (fromPiece));
        size != skin.sizes.end() && size->second.width > 0 && size->second.height > 0)
        skin.setSize (soundcontrols::controlSizeKeyOf (toPiece), size->second);
}

//==============================================================================
void LayoutEditMode::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    auto* selector = dynamic_cast<juce::ColourSelector*> (source);

    if (editingPaletteEntry.isEmpty() || selector == nullptr)
        return;

    panel.skinLayout.palette[editingPaletteEntry] = selector->getCurrentColour().withAlpha (1.0f);
    panel.skinLayout.save();
    panel.repaint();
}

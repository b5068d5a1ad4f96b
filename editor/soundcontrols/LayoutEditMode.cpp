// The layout-edit mode: dragging and resizing stages, sub-sections and
// controls on the 8-pixel grid, picking section colours, and writing every
// change into the skin at once.

#include "editor/PaletteColours.h"
#include "editor/soundcontrols/LayoutClamp.h"
#include "editor/soundcontrols/SoundControlsComponent.h"

#include <juce_gui_extra/juce_gui_extra.h>

#include <limits>

namespace
{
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
            panel->changeListenerCallback (source);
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

int bankOfArea (const juce::String& name)
{
    for (int bank = 0; bank < soundcontrols::numBanks; ++bank)
        if (name == "resonator " + juce::String (bank + 1))
            return bank;

    return -1;
}
} // namespace

void SoundControlsComponent::setLayoutEditMode (bool on)
{
    if (layoutEditing && ! on)
        saveLayoutToSkin();

    layoutEditing = on;
    dragSection = {};
    dragControl = nullptr;
    oscilloscope->setInterceptsMouseClicks (! on, ! on);
    repaint();
}

void SoundControlsComponent::writeSectionSize (const juce::String& name, juce::Rectangle<int> rect)
{
    skinLayout.setSize (name, { juce::jmax (toCanvas (rect.getWidth()), 1), juce::jmax (toCanvas (rect.getHeight()), 1) });
}

void SoundControlsComponent::writeSectionPosition (const juce::String& name, juce::Rectangle<int> rect)
{
    const auto natural = naturalPositions.find (name);

    if (layoutParents.find (name) == layoutParents.end())
    {
        skinLayout.setPosition (name, { toCanvas (rect.getX()), toCanvas (rect.getY()) });
    }
    else if (natural != naturalPositions.end())
    {
        skinLayout.positions[name + "/offset"] = { toCanvas (rect.getX() - natural->second.x), toCanvas (rect.getY() - natural->second.y) };
        skinLayout.save();
    }
}

void SoundControlsComponent::saveLayoutToSkin()
{
    for (const auto& [name, rect] : layoutRects)
    {
        if (naturalPositions.find (name) == naturalPositions.end())
            continue;

        writeSectionSize (name, rect);
        writeSectionPosition (name, rect);
    }
}

//==============================================================================
void SoundControlsComponent::mouseDown (const juce::MouseEvent& e)
{
    // Outside the mode the rename click of the title strip is the panel's only press.
    if (! layoutEditing)
    {
        handleRenameStripPress (e);
        return;
    }

    const auto position = e.getEventRelativeTo (this).getPosition();

    if (! pressPaletteSwatch (position) && ! pressSectionCorner (position) && ! pressControl (e, position))
        pressSectionHeader (position);
}

bool SoundControlsComponent::pressPaletteSwatch (juce::Point<int> position)
{
    for (const auto& swatch : paletteSwatches)
    {
        if (! swatch.bounds.contains (position))
            continue;

        editingPaletteEntry = swatch.group;

        auto selector = std::make_unique<PaletteColourSelector> (*this);
        selector->setSize (300, 360);
        selector->setCurrentColour (getSectionColour (swatch.group), juce::dontSendNotification);
        juce::CallOutBox::launchAsynchronously (std::move (selector), swatch.bounds, this);
        return true;
    }

    return false;
}

bool SoundControlsComponent::pressSectionCorner (juce::Point<int> position)
{
    const auto name = layoutclamp::smallestWhere (layoutRects, [position] (juce::Rectangle<int> rect)
                                     { return distanceBetween (rect.getBottomRight(), position) < cornerReach; });

    if (name.isEmpty())
        return false;

    dragSection = name;
    dragResizing = true;
    dragStartMouse = position;

    if (const auto stored = skinLayout.sizes.find (name); stored != skinLayout.sizes.end())
        dragStartSize = stored->second;
    else
        dragStartSize = { toCanvas (naturalSizes[name].width), toCanvas (naturalSizes[name].height) };

    repaint();
    return true;
}

bool SoundControlsComponent::pressControl (const juce::MouseEvent& e, juce::Point<int> position)
{
    const auto anchor = controlAnchors.find (e.originalComponent);

    if (anchor == controlAnchors.end())
        return false;

    auto* control = anchor->first;
    dragControl = control;
    dragControlStartBounds = control->getBounds();
    dragControlSection = controlSections[control];
    dragStartMouse = position;
    dragControlResizing = dynamic_cast<ResonatorGrid*> (control) != nullptr
                       && distanceBetween (dragControlStartBounds.getBottomRight(), position) < cornerReach;
    repaint();
    return true;
}

bool SoundControlsComponent::pressSectionHeader (juce::Point<int> position)
{
    const auto name = layoutclamp::smallestWhere (layoutRects, [position] (juce::Rectangle<int> rect)
    {
        return juce::Rectangle<int> (rect.getX() - 4, rect.getY() - 18, juce::jmax (rect.getWidth() + 8, 0), 26).contains (position);
    });

    if (name.isEmpty())
        return false;

    dragSection = name;
    dragResizing = false;
    dragStartMouse = position;
    dragStartPosition = layoutRects[name].getPosition();
    repaint();
    return true;
}

void SoundControlsComponent::mouseDrag (const juce::MouseEvent& e)
{
    if (! layoutEditing || (dragControl == nullptr && dragSection.isEmpty()))
        return;

    const auto distance = e.getEventRelativeTo (this).getPosition() - dragStartMouse;

    if (dragControl != nullptr)
        dragControlBy (distance);
    else
        dragSectionBy (distance);

    resized();
    repaint();
}

void SoundControlsComponent::dragControlBy (juce::Point<int> distance)
{
    const auto section = layoutRects.find (dragControlSection);
    const auto inner = layoutclamp::innerArea (section != layoutRects.end() ? section->second : juce::Rectangle<int>());
    const auto start = dragControlStartBounds;

    if (dragControlResizing)
    {
        const int maxWidth = juce::jmax (gridMinimumWidth, inner.getRight() - start.getX());
        const int maxHeight = juce::jmax (gridMinimumHeight, inner.getBottom() - start.getY());
        const int w = SkinLayout::snapToGrid (start.getRight() + distance.x) - start.getX();
        const int h = SkinLayout::snapToGrid (start.getBottom() + distance.y) - start.getY();
        skinLayout.setSize (getControlSizeKey (dragControl), { limit (w, gridMinimumWidth, maxWidth), limit (h, gridMinimumHeight, maxHeight) });
        return;
    }

    const int x = layoutclamp::clampStart (start.getX() + distance.x, inner.getX(), inner.getWidth(), start.getWidth());
    const int y = layoutclamp::clampStart (start.getY() + distance.y, inner.getY(), inner.getHeight(), start.getHeight());
    const auto anchor = controlAnchors[dragControl];
    skinLayout.setPosition (getControlKey (dragControl), { toCanvas (x - anchor.getX()), toCanvas (y - anchor.getY()) });
}

void SoundControlsComponent::dragSectionBy (juce::Point<int> distance)
{
    const auto rect = layoutRects[dragSection];
    const auto parent = layoutParents.find (dragSection);
    const bool hasParent = parent != layoutParents.end() && layoutRects.count (parent->second) != 0;
    const auto parentRect = hasParent ? layoutRects[parent->second] : juce::Rectangle<int>();

    if (dragResizing)
    {
        const auto storedMinimum = layoutMinSizes.find (dragSection);
        const auto minimum = storedMinimum != layoutMinSizes.end() ? storedMinimum->second : fallbackMinimum;
        const int minWidth = toPixels (minimum.width), minHeight = toPixels (minimum.height);
        const int maxWidth = hasParent ? juce::jmax (minWidth, layoutclamp::innerArea (parentRect).getRight() - rect.getX())
                                       : std::numeric_limits<int>::max();
        const int maxHeight = hasParent ? juce::jmax (minHeight, layoutclamp::innerArea (parentRect).getBottom() - rect.getY())
                                        : std::numeric_limits<int>::max();
        const int w = juce::roundToInt ((float) dragStartSize.width * layoutScale + (float) distance.x);
        const int h = juce::roundToInt ((float) dragStartSize.height * layoutScale + (float) distance.y);
        const int snappedWidth = SkinLayout::snapToGrid (rect.getX() + w) - rect.getX();
        const int snappedHeight = SkinLayout::snapToGrid (rect.getY() + h) - rect.getY();
        skinLayout.setSize (dragSection, { toCanvas (limit (snappedWidth, minWidth, maxWidth)), toCanvas (limit (snappedHeight, minHeight, maxHeight)) });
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
    const int roomWidth = juce::jmax (getWidth() - 16, 0);
    const int roomHeight = juce::jmax (juce::jmax (getHeight() - titleStripHeight, 0) - 16, 0);
    x = limit (x, 8, 8 + roomWidth - rect.getWidth());
    y = limit (y, titleStripHeight + 8, titleStripHeight + 8 + roomHeight - rect.getHeight());
    writeSectionPosition (dragSection, rect.withPosition (x, y));
}

void SoundControlsComponent::mouseUp (const juce::MouseEvent&)
{
    const int controlBank = getResonatorBankIndex (dragControl);
    dragControl = nullptr;
    dragControlSection = {};
    dragControlResizing = false;

    if (controlBank >= 0)
    {
        mirrorResonatorBank (controlBank);
        resized();
    }

    if (dragSection.isEmpty())
        return;

    if (const auto rect = layoutRects.find (dragSection); rect != layoutRects.end())
    {
        if (dragResizing)
            writeSectionSize (dragSection, rect->second);
        else
            writeSectionPosition (dragSection, rect->second);
    }

    if (const int bank = bankOfArea (dragSection); bank >= 0)
    {
        mirrorResonatorBank (bank);
        resized();
    }

    dragSection = {};
    dragResizing = false;
    repaint();
}

void SoundControlsComponent::mirrorResonatorBank (int bank)
{
    if (bank < 0 || bank >= soundcontrols::numBanks)
        return;

    const auto stored = skinLayout.sizes.find ("resonator " + juce::String (bank + 1));
    const auto size = stored != skinLayout.sizes.end() ? stored->second : SkinLayout::Size {};
    const auto from = (size_t) bank;

    for (size_t other = 0; other < resonatorGrids.size(); ++other)
    {
        if (other == from)
            continue;

        if (size.width > 0 && size.height > 0)
            skinLayout.setSize ("resonator " + juce::String (other + 1), size);

        const auto sources = resonatorBankParts (from), targets = resonatorBankParts (other);

        for (size_t part = 0; part < sources.size(); ++part)
            copyControlLayout (sources[part].first, targets[part].first);
    }
}

void SoundControlsComponent::copyControlLayout (const juce::Component* from, const juce::Component* to)
{
    if (const auto position = skinLayout.positions.find (getControlKey (from)); position != skinLayout.positions.end())
        skinLayout.setPosition (getControlKey (to), position->second);

    if (const auto size = skinLayout.sizes.find (getControlSizeKey (from));
        size != skinLayout.sizes.end() && size->second.width > 0 && size->second.height > 0)
        skinLayout.setSize (getControlSizeKey (to), size->second);
}

//==============================================================================
void SoundControlsComponent::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    auto* selector = dynamic_cast<juce::ColourSelector*> (source);

    if (editingPaletteEntry.isEmpty() || selector == nullptr)
        return;

    skinLayout.palette[editingPaletteEntry] = selector->getCurrentColour().withAlpha (1.0f);
    skinLayout.save();
    repaint();
}

//==============================================================================
void SoundControlsComponent::paintLayoutEditOverlay (juce::Graphics& g)
{
    if (! layoutEditing)
        return;

    const int width = getWidth(), height = getHeight();
    const int step = juce::jmax (2, juce::roundToInt (8.0f * layoutScale));

    g.setColour (juce::Colours::black.withAlpha ((juce::uint8) 0x2e));

    if (height > titleStripHeight)
        for (int x = 0; x < width; x += step)
            g.fillRect (x, titleStripHeight, 1, height - titleStripHeight);

    if (width > 0)
        for (int y = titleStripHeight; y < height; y += step)
            g.fillRect (0, y, width, 1);

    const auto dragTag = juce::String::fromUTF8 ("  \xc2\xb7  DRAG");

    for (const auto& [name, rect] : layoutRects)
    {
        const auto colour = getSectionColour (name).withAlpha (name == dragSection ? 0.9f : 0.56f);
        const auto r = rect.toFloat();

        g.setColour (colour);
        g.drawRoundedRectangle (r.getX() + 0.75f, r.getY() + 0.75f, juce::jmax (r.getWidth() - 1.5f, 0.0f), juce::jmax (r.getHeight() - 1.5f, 0.0f),
                                5.5f, 1.5f);

        const juce::Rectangle<float> tag { r.getX() + 8.0f, r.getY() - 11.0f, 108.0f, 16.0f };
        g.fillRoundedRectangle (tag, 3.0f);
        g.setColour (paletteColours::backgroundRaised);
        g.setFont (juce::Font (9.0f, juce::Font::bold));
        g.drawText (name.toUpperCase() + dragTag, tag, juce::Justification::centred, true);
        g.fillRect (r.getRight() - 12.0f, r.getBottom() - 12.0f, 10.0f, 10.0f);
    }

    const auto panelShade = paletteColours::backgroundRaised.withAlpha ((juce::uint8) 0xeb);
    const juce::Rectangle<float> banner { (float) width - 290.0f, 40.0f, 278.0f, 24.0f };
    g.setColour (panelShade);
    g.fillRoundedRectangle (banner, 4.0f);
    g.setColour (paletteColours::accent);
    g.setFont (juce::Font (10.0f, juce::Font::bold));
    g.drawText (juce::String::fromUTF8 ("LAYOUT EDIT \xc2\xb7 8 PX SNAP \xc2\xb7 DRAG STAGE HEADERS"), banner, juce::Justification::centred, true);

    g.setColour (panelShade);
    g.fillRoundedRectangle ((float) width - 394.0f, 68.0f, 382.0f, 34.0f, 4.0f);
    g.setColour (paletteColours::outline.withAlpha ((juce::uint8) 0xcc));
    g.drawRoundedRectangle ((float) width - 393.5f, 68.5f, 381.0f, 33.0f, 4.0f, 1.0f);
    g.setColour (paletteColours::textMuted);
    g.setFont (juce::Font (9.0f, juce::Font::bold));
    g.drawText ("PALETTE", juce::Rectangle<float> ((float) width - 394.0f, 68.0f, 56.0f, 34.0f), juce::Justification::centred, true);

    static const std::pair<const char*, const char*> groups[] = {
        { "velocity", "VEL" }, { "synthesis", "SYN" }, { "dispersion", "DISP" }, { "resonators", "RES" }, { "finish", "FIN" },
    };

    paletteSwatches.clear();
    int x = width - 335, left = 320;

    for (size_t i = 0; i < std::size (groups); ++i)
    {
        const int swatchWidth = juce::jmin (62, left);
        left -= swatchWidth;
        const juce::Rectangle<int> bounds { x, 72, swatchWidth, 26 };
        const auto colour = getSectionColour (groups[i].first);
        paletteSwatches.push_back ({ groups[i].first, groups[i].second, bounds });

        const auto b = bounds.toFloat();
        g.setColour (colour.withAlpha ((juce::uint8) 0x38));
        g.fillRoundedRectangle (b, 3.0f);
        g.setColour (colour.withAlpha ((juce::uint8) 0xe6));
        g.drawRoundedRectangle (b.getX() + 0.5f, 72.5f, juce::jmax (b.getWidth() - 1.0f, 0.0f), 25.0f, 3.0f, 1.0f);
        g.fillEllipse (b.getX() + 6.0f, 81.0f, 8.0f, 8.0f);
        g.setColour (paletteColours::text);
        g.setFont (juce::Font (8.5f, juce::Font::bold));
        g.drawText (groups[i].second, juce::Rectangle<int> (x + 18, 72, juce::jmax (swatchWidth - 18, 0), 26), juce::Justification::centredLeft, true);

        x += swatchWidth;

        if (i + 1 < std::size (groups))
        {
            const int gap = juce::jmin (3, left);
            left -= gap;
            x += gap;
        }
    }
}
